#pragma once
// The debug canvas's toggle button. With a game debug canvas ("Debug/GameDebugCanvas", the
// game's to supply) its presses cycle: nothing, the game canvas, the framework panel, nothing;
// without one they show and hide the panel.
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "presentation/views/GameView.h"

namespace devtools {

class DebugButton : public presentation::GameView {
public:
    static constexpr const char* kGameDebugCanvas = "Debug/GameDebugCanvas";

    eng::Ref<eng::SceneObject> debugPanel;

    template <class V>
    void Fields(V& v) {
        v("debugPanel", debugPanel);
    }

    void ToggleOnClick();
    // Owned by the world; null once gone.
    eng::SceneObject* GameDebugView() const { return _gameDebugView.Get(); }

protected:
    void OnRegister() override;

private:
    eng::Ref<eng::SceneObject> _gameDebugView;
};

}  // namespace devtools
