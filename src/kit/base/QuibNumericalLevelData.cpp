/*
 * Adds a remembered level and progress to the bounded amount. Init, a change of configuration and
 * the two hooks of the base class lead to UpdateLevel, which asks the configuration about the
 * current value and stores both results, so reading them costs no calculation.
 */
#include "kit/base/QuibNumericalLevelData.h"

#include <utility>

#include "foundation/log/Debugger.h"

namespace kit {

QuibNumericalLevelData::QuibNumericalLevelData(int32_t amount) {
    // No configuration is set yet, so the level is first worked out when SetLevelConfigData runs.
    QuibNumericalLevelData::Init(amount, 0, kInfinity);
}

QuibNumericalLevelData::QuibNumericalLevelData(
    int32_t amount, std::shared_ptr<const QuibNumericalLevelConfigData> levelConfig)
    : QuibNumericalLevelData(amount) {
    SetLevelConfigData(std::move(levelConfig));
}

void QuibNumericalLevelData::Init(int32_t amount, int32_t min, int32_t max) {
    QuibNumericalData::Init(amount, min, max);
    UpdateLevel();
}

void QuibNumericalLevelData::SetLevelConfigData(
    std::shared_ptr<const QuibNumericalLevelConfigData> levelConfig) {
    m_LevelConfigData = std::move(levelConfig);
    UpdateLevel();
}

void QuibNumericalLevelData::UpdateLevel() {
    if (!m_LevelConfigData) return;
    int32_t level = 0;
    currLevelProgress_ = m_LevelConfigData->GetLevelProgress(Value(), level);
    currLevel_ = level;
}

// Without this override, Clone would build a plain amount that has no level.
std::unique_ptr<QuibNumericalData> QuibNumericalLevelData::Create() const {
    return std::make_unique<QuibNumericalLevelData>();
}

void QuibNumericalLevelData::CloneContent(const QuibNumericalData& source) {
    const auto* level = dynamic_cast<const QuibNumericalLevelData*>(&source);
    foundation::Debugger::Assert(
        level != nullptr, "QuibNumericalLevelData->CloneContent: source is not a level value");
    // The value must be in place before the configuration is set, because setting it computes the
    // level from the value. The source's stored level and progress are then copied over that
    // result.
    QuibNumericalData::CloneContent(source);
    SetLevelConfigData(level->m_LevelConfigData);
    currLevel_ = level->currLevel_;
    currLevelProgress_ = level->currLevelProgress_;
}

void QuibNumericalLevelData::OnIncreased(int32_t) { UpdateLevel(); }

void QuibNumericalLevelData::OnDecreased(int32_t) { UpdateLevel(); }

}  // namespace kit
