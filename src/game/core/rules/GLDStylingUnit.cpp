/*
 * Runs the styling activities' progress on top of the configuration, the saved styling record and
 * the first-time unit. Completing an activity updates all three of its traces together: the
 * pending list in memory, the record's star count and bits, and the first-time step. The star
 * count given to callers is computed from the current maximum plus the pending list, so emptying
 * that list lowers it.
 */
#include "game/core/rules/GLDStylingUnit.h"

#include "game/core/rules/GLDConfig.h"
#include "game/core/rules/GLDConfigRows.h"
#include "game/core/rules/GLDControl.h"
#include "game/core/rules/GLDFTUEUnit.h"
#include "game/core/rules/GLDStateModel.h"

namespace game {

void GLDStylingUnit::InitConfig() {
    _configData = LoadGLDConfig<GLDStylingConfigData>(StateKey(), ConfigPath);
    GLDConfigRows{StateKey(), ConfigPath}.Check(_configData);
}

void GLDStylingUnit::InitState() { Record() = {}; }

GLDStylingRecordData& GLDStylingUnit::Record() const { return StateModel().StylingData(); }

const GLDStylingStepConfigData* GLDStylingUnit::GetStepConfigData(
    GLDStylingType stylingType) const {
    // An open first-time step without a variant of its own falls through to the normal entry.
    if (!Owner->FTUEUnit().IsStylingStepCompleted(stylingType)) {
        if (const GLDStylingStepConfigData* first = _configData.GetFTUEStepConfigData(stylingType))
            return first;
    }
    return _configData.GetStepConfigData(stylingType);
}

void GLDStylingUnit::CompleteProgress(GLDStylingType stylingType) {
    Owner->SaveMultiStateBegin();
    _willAddStylingTypes.push_back(stylingType);
    GLDStylingRecordData& record = Record();
    record.ProgressFinalStarCount = GLDIncrement(record.ProgressFinalStarCount);
    // The type's number is a bit position here, not a mask: number 3 sets 8. Repeating an activity
    // leaves the bit as it is but adds another pending star.
    record.ProgressCompletedFlags |= 1 << Bits(stylingType);
    Owner->FTUEUnit().CompleteStylingStep(stylingType);
    Owner->SaveMultiStateEnd();
}

int32_t GLDStylingUnit::FinalStarMaxCount() const {
    return Owner->FTUEUnit().IsStepCompleted(GLDFTUEStepId::Contest) ? _configData.FinalStarMaxCount
                                                                     : 1;
}

int64_t GLDStylingUnit::WideFinalStarCount() const {
    // With a maximum of 3 and two pending stars this is 5; adding in 64 bits keeps a very large
    // configured maximum from overflowing.
    return int64_t{FinalStarMaxCount()} + static_cast<int64_t>(_willAddStylingTypes.size());
}

int32_t GLDStylingUnit::FinalStarCount() const { return GLDSaturate(WideFinalStarCount()); }

// Takes the pending stars off again, as they have yet to arrive: 5 with two pending compares 3
// against the maximum.
bool GLDStylingUnit::IsFinalStarDisplayFull() const {
    // From the unsaturated count, which stays true for a maximum at the 32-bit bound too.
    return WideFinalStarCount() - static_cast<int64_t>(_willAddStylingTypes.size()) >=
           FinalStarMaxCount();
}

void GLDStylingUnit::FillFullFinalStar() {
    const int32_t max = FinalStarMaxCount();
    if (FinalStarCount() >= max) return;
    Record().ProgressFinalStarCount = max;
    SaveState();
}

void GLDStylingUnit::CleanProgress() {
    GLDStylingRecordData& record = Record();
    bool changed = false;
    // One call takes one branch: a saved count of 5 with a maximum of 3 becomes 3 and the pending
    // list is emptied, while the completed bits stay as they are.
    if (record.ProgressFinalStarCount > 0) {
        record.ProgressFinalStarCount = FinalStarMaxCount();
        _willAddStylingTypes.clear();
        changed = true;
    } else if (record.ProgressCompletedFlags != 0) {
        record.ProgressCompletedFlags = 0;
        changed = true;
    }
    if (changed) SaveState();
}

}  // namespace game
