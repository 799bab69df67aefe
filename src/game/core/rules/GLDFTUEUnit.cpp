/*
 * Reads and sets the first-time steps through the statistics unit, so no progress is kept here.
 * Changes to a step or to the skip switch end in UpdateGlobalOverState, which works out the
 * overall result afresh and hands it to the global record.
 */
#include "game/core/rules/GLDFTUEUnit.h"

#include "game/core/rules/GLDControl.h"
#include "game/core/rules/GLDStatisticsUnit.h"
#include "kit/core/QuibRoot.h"
#include "kit/records/QuibGlobalRecordModel.h"

namespace game {

namespace {
// The step bits are the statistics flag bits.
GLDStatisticsFlagType AsFlag(GLDFTUEStepId stepId) {
    return static_cast<GLDStatisticsFlagType>(Bits(stepId));
}
}  // namespace

void GLDFTUEUnit::InitConfig() {
    // Types absent from this map read as completed, and completing them does nothing.
    _stylingStepIds = {{GLDStylingType::Dressup, GLDFTUEStepId::Dressup}};
}

int32_t GLDFTUEUnit::Flags() const { return Owner->StatisticsUnit().FlagTypes(); }

bool GLDFTUEUnit::IsSkiped() const {
    return Owner->StatisticsUnit().IsFlagCompleted(GLDStatisticsFlagType::Skip);
}

void GLDFTUEUnit::SetIsSkiped(bool value) {
    GLDStatisticsUnit& statistics = Owner->StatisticsUnit();
    if (value) {
        statistics.CompleteFlag(GLDStatisticsFlagType::Skip);
    } else {
        statistics.CleanFlag(GLDStatisticsFlagType::Skip);
    }
    UpdateGlobalOverState();
}

bool GLDFTUEUnit::IsStepCompleted(GLDFTUEStepId stepId) const {
    // Compared with the whole mask, not with zero: for mask 6 and flags 2 the result is 2, so a
    // half-done set is not complete.
    return IsSkiped() || (Flags() & Bits(stepId)) == Bits(stepId);
}

GLDFTUEStepId GLDFTUEUnit::AllStepState() const {
    // The skip switch is not consulted, so this can show steps missing that IsStepCompleted
    // reports as done.
    return static_cast<GLDFTUEStepId>(Flags() & Bits(GLDFTUEStepId::All));
}

void GLDFTUEUnit::CompleteStep(GLDFTUEStepId stepId) {
    Owner->StatisticsUnit().CompleteFlag(AsFlag(stepId));
    SaveState();
    UpdateGlobalOverState();
}

bool GLDFTUEUnit::IsStylingStepCompleted(GLDStylingType stylingType) const {
    const auto it = _stylingStepIds.find(stylingType);
    return it == _stylingStepIds.end() || IsStepCompleted(it->second);
}

void GLDFTUEUnit::CompleteStylingStep(GLDStylingType stylingType) {
    const auto it = _stylingStepIds.find(stylingType);
    if (it != _stylingStepIds.end()) CompleteStep(it->second);
}

void GLDFTUEUnit::UpdateGlobalOverState() {
    if (!_globalRecordModel)
        _globalRecordModel = kit::QuibRoot::GetInstance<kit::QuibGlobalRecordModel>();
    // Without a global record the update is dropped; the pointer stays null, so the next change
    // looks it up again.
    if (!_globalRecordModel) return;
    const bool over =
        (Flags() & Bits(GLDFTUEStepId::All)) == Bits(GLDFTUEStepId::All) || IsSkiped();
    // Written only on a difference, so completing a step twice leaves the global record alone.
    if (_globalRecordModel->FirstTimeFlowOver() != over)
        _globalRecordModel->SetFirstTimeFlowOver(over);
}

}  // namespace game
