/*
 * A click fills the stars through the styling unit and then reads the count back from it, so the
 * label shows what the unit reports.
 */
#include "devtools/buttons/TestFillContestStarButton.h"

#include "engine/SceneObject.h"
#include "game/core/rules/GLDStylingUnit.h"
#include "kit/records/QuibDebugSettingsData.h"

namespace devtools {

void TestFillContestStarButton::OnStarted() {
    QuibUINormalButton::OnStarted();
    if (kit::QuibDebugSettingsData::Instance().IsGodModeEnabled()) {
        UpdateStarText();
    } else {
        // This takes away the whole object, not just the button component.
        eng::SceneObject::Destroy(Owner());
    }
}

void TestFillContestStarButton::UpdateStarText() {
    if (_starText)
        _starText->text = "stars : " + std::to_string(gldControl->StylingUnit().FinalStarCount());
}

void TestFillContestStarButton::OnClick() {
    gldControl->StylingUnit().FillFullFinalStar();
    UpdateStarText();
}

}  // namespace devtools
