/*
 * Flips the skip flag of the first-time unit reached through gldControl. The flag lives in that
 * unit, so OnRegister and OnClick both end in UpdateDebugStatus, which reads it back rather than
 * keeping a copy.
 */
#include "devtools/buttons/GameSkipFirstFlowButton.h"

#include "engine/SceneObject.h"
#include "game/core/rules/GLDFTUEUnit.h"
#include "kit/base/QuibEnumNames.h"
#include "kit/records/QuibDebugSettingsData.h"

namespace devtools {

void GameSkipFirstFlowButton::OnRegister() {
    QuibUINormalButton::OnRegister();
    if (!kit::QuibDebugSettingsData::Instance().IsGodModeEnabled()) Owner()->SetActive(false);
    // Runs even when the button has just been hidden, so gldControl must be injected by now.
    UpdateDebugStatus();
}

void GameSkipFirstFlowButton::OnClick() {
    QuibUINormalButton::OnClick();
    game::GLDFTUEUnit& ftue = gldControl->FTUEUnit();
    ftue.SetIsSkiped(!ftue.IsSkiped());
    UpdateDebugStatus();
}

void GameSkipFirstFlowButton::UpdateDebugStatus() {
    game::GLDFTUEUnit& ftue = gldControl->FTUEUnit();
    if (_buttonText)
        _buttonText->text = std::string("Skip FTUE: ") + (ftue.IsSkiped() ? "True" : "False");
    if (_ftueStatusText) _ftueStatusText->text = kit::FlagsName(ftue.AllStepState());
}

}  // namespace devtools
