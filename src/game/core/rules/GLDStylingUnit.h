#pragma once
// The styling activities' progress bars and the contest-entry ("final") stars: a completed
// activity gives a star that the map's star bar shows arriving. The stars never run out: the
// count is always at least the number a contest needs, so the contest entrance is always open.
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/core/GameTypes.h"
#include "game/core/rules/GLDControlUnitBase.h"
#include "game/core/rules/GLDRecords.h"
#include "game/core/rules/GLDStylingConfigData.h"

namespace game {

class GLDStylingUnit : public GLDControlUnitBase {
public:
    static constexpr std::string_view ConfigPath = "gld/styling_config";

    std::string_view StateKey() const override { return "GLDStylingUnit"; }

    // The first-time variant while the activity's first-time step is open and a variant exists,
    // else the normal entry; null when neither exists.
    // Owned by this unit's configuration, which is read once at start.
    const GLDStylingStepConfigData* GetStepConfigData(GLDStylingType stylingType) const;
    // In one save batch: a pending star, the activity's completed bit, its first-time step.
    void CompleteProgress(GLDStylingType stylingType);
    // The configured number once the first contest is done (or the first-time flow skipped), 1
    // before.
    int32_t FinalStarMaxCount() const;
    int32_t FinalStarCount() const;
    bool IsFinalStarFull() const { return FinalStarCount() >= FinalStarMaxCount(); }
    bool IsFinalStarDisplayFull() const;
    void FillFullFinalStar();
    const std::vector<GLDStylingType>& WillAddStylingTypes() const { return _willAddStylingTypes; }
    void CleanWillAddStylingTypes() { _willAddStylingTypes.clear(); }
    // After every finished show: the stars back to the maximum, or else the completed bits
    // cleared.
    void CleanProgress();

protected:
    void InitConfig() override;
    void InitState() override;

private:
    GLDStylingRecordData& Record() const;
    // FinalStarCount before it is held to 32 bits.
    int64_t WideFinalStarCount() const;

    GLDStylingConfigData _configData;
    std::vector<GLDStylingType> _willAddStylingTypes;
};

}  // namespace game
