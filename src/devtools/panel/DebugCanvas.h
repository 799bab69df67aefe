#pragma once
// The debug overlay's root, made once by the start sequence and kept across scene loads: it
// carries the toggle button and the framework's debug panel, which starts hidden.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/TextInput.h"

namespace devtools {

class DebugCanvas : public eng::Behaviour {
public:
    eng::Ref<eng::SceneObject> debugPanel;
    eng::Ref<eng::TextInput> playerIdInput;

    template <class V>
    void Fields(V& v) {
        v("debugPanel", debugPanel);
        v("playerIdInput", playerIdInput);
    }

    void OnStarted() override;
    void ToggleDebugPanel();
    // Trims the entered player id in place and logs it.
    void SelectPlayerId();
};

}  // namespace devtools
