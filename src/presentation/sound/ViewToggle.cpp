/*
 * Switches between panels by hiding the remembered active one before showing the next.
 */
#include "presentation/sound/ViewToggle.h"

#include <string>

#include "engine/Console.h"

namespace presentation {

void ViewToggle::OnCreated() {
    for (const auto& view : views) {
        if (eng::SceneObject* object = view.Get()) object->SetActive(false);
    }
    _activeView = nullptr;
}

void ViewToggle::OpenView(int viewIndex) {
    if (viewIndex < 0 || viewIndex >= static_cast<int>(views.size())) {
        eng::Console::LogWarning("ViewToggle: no view " + std::to_string(viewIndex) + " among " +
                                 std::to_string(views.size()));
        return;
    }
    // An empty slot passes null here, which hides the active panel and leaves none shown.
    ToggleView(views[static_cast<size_t>(viewIndex)].Get());
}

void ViewToggle::ToggleView(eng::SceneObject* screen) {
    // Hiding comes first, so opening the panel that is already active leaves it shown.
    if (eng::SceneObject* active = _activeView.Get()) active->SetActive(false);
    _activeView = screen;
    if (screen) screen->SetActive(true);
}

}  // namespace presentation
