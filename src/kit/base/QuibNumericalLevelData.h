#pragma once
// A bounded amount with a level: a level configuration (shared, possibly by several values and
// their clones) maps the amount to the current level and the progress within it. Without a
// configuration the level stays 0 with progress 0.
#include <memory>

#include "kit/base/QuibNumericalData.h"
#include "kit/base/QuibNumericalLevelConfigData.h"

namespace kit {

class QuibNumericalLevelData : public QuibNumericalData {
public:
    QuibNumericalLevelData() = default;
    explicit QuibNumericalLevelData(int32_t amount);
    QuibNumericalLevelData(int32_t amount,
                           std::shared_ptr<const QuibNumericalLevelConfigData> levelConfig);

    void Init(int32_t amount, int32_t min, int32_t max) override;

    const std::shared_ptr<const QuibNumericalLevelConfigData>& LevelConfigData() const {
        return m_LevelConfigData;
    }
    void SetLevelConfigData(std::shared_ptr<const QuibNumericalLevelConfigData> levelConfig);

    int32_t CurrLevel() const { return currLevel_; }
    float CurrLevelProgress() const { return currLevelProgress_; }
    void UpdateLevel();

    std::unique_ptr<QuibNumericalData> Create() const override;
    // The source must be a level value (anything else is a programming error); takes its value,
    // bounds, the same configuration, its level and progress.
    void CloneContent(const QuibNumericalData& source) override;

protected:
    void OnIncreased(int32_t amount) override;
    void OnDecreased(int32_t amount) override;

private:
    std::shared_ptr<const QuibNumericalLevelConfigData> m_LevelConfigData;
    int32_t currLevel_ = 0;
    float currLevelProgress_ = 0;
};

}  // namespace kit
