/*
 * Hides the button at start while the intro step is open, and pauses click handling after each
 * click.
 */
#include "game/core/title/IntroEntranceButton.h"

#include "engine/SceneObject.h"
#include "game/core/rules/GLDFTUEUnit.h"
#include "meta/Json.h"
#include "platform/tween/Tweener.h"

namespace game {

void IntroEntranceButton::OnStarted() {
    QuibUINormalButton::OnStarted();
    if (gldControl && !gldControl->FTUEUnit().IsStepCompleted(GLDFTUEStepId::Intro))
        Owner()->SetActive(false);
}

void IntroEntranceButton::OnClick() {
    const eng::Ref<IntroEntranceButton> self = this;
    QuibUINormalButton::OnClick();
    // The base click may lead to this button's destruction, so the Ref is checked before any
    // member is touched.
    if (!self) return;
    handleClick = false;
    tween::Tweener::Current().DelayedCall(*Owner(), kClickPauseSeconds, [self] {
        if (self) self->handleClick = true;
    });
}

}  // namespace game
