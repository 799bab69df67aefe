#include "devtools/panel/DebugButton.h"

#include "engine/Instantiate.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"

namespace devtools {

void DebugButton::OnRegister() {
    GameView::OnRegister();
    // The game canvas is optional: without one the button drives the panel alone.
    const auto gameCanvas = eng::Resources::Load<eng::ObjectTemplate>(kGameDebugCanvas);
    if (!gameCanvas) return;
    _gameDebugView = eng::Instantiate(*gameCanvas);
    _gameDebugView->DontDestroyOnLoad();
    // Made (and so set up) at once, but shown only by the button, as the panel is.
    _gameDebugView->SetActive(false);
    if (logger) logger->Log(Tag(), "Loaded game debug canvas...");
}

void DebugButton::ToggleOnClick() {
    if (!debugPanel) return;
    if (!_gameDebugView) {
        debugPanel->SetActive(!debugPanel->ActiveSelf());
        return;
    }
    const bool gameShown = _gameDebugView->ActiveSelf();
    const bool panelShown = debugPanel->ActiveSelf();
    debugPanel->SetActive(gameShown);
    _gameDebugView->SetActive(!gameShown && !panelShown);
}

}  // namespace devtools
