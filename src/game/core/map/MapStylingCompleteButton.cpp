/*
 * Shows or hides the button together with its effect and its tap hint.
 */
#include "game/core/map/MapStylingCompleteButton.h"

#include "game/core/rules/GLDFTUEUnit.h"
#include "kit/audio/QuibAudio.h"

namespace game {

void MapStylingCompleteButton::Show() {
    // The hint waits for the entity's show callback; without an entity it is not shown.
    if (_entity) _entity->Show([this] { ShowPrompt(); });
    if (_effect) _effect->Play();
    kit::QuibAudio::PlaySound("button_click_09");
}

void MapStylingCompleteButton::Hide() {
    HidePrompt();
    if (_effect) _effect->Stop();
    if (_entity) _entity->Hide();
}

void MapStylingCompleteButton::ShowPrompt() {
    if (m_GLDControl && m_GLDControl->FTUEUnit().IsAllStepCompleted()) return;
    if (SimpleClickGuide* guide = Guide()) guide->Show(kPromptDelay);
}

void MapStylingCompleteButton::HidePrompt() {
    if (SimpleClickGuide* guide = Guide()) guide->Hide();
}

SimpleClickGuide* MapStylingCompleteButton::Guide() {
    // Made again if the earlier guide is gone, which also means that Hide can create one.
    if (!_guide) _guide = SimpleClickGuide::Create(Owner());
    return _guide.Get();
}

}  // namespace game
