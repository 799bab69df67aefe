/*
 * Fits the panel to the screen by anchors, which are fractions of the parent rectangle, so no
 * pixel sizes are needed.
 */
#include "online/social/SocialNotConnectedCanvas.h"

#include <string>

#include "engine/Console.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Screen.h"

namespace online {

void SocialNotConnectedCanvas::OnStarted() {
    const eng::ScreenOrientation orientation = eng::Screen::Orientation();
    // Both upright orientations count as portrait; whatever else the screen reports is treated as
    // landscape.
    const bool portrait = orientation == eng::ScreenOrientation::Portrait ||
                          orientation == eng::ScreenOrientation::PortraitUpsideDown;
    eng::Console::Log(std::string("SocialNotConnectedCanvas::Start: screen orientation is ") +
                      (portrait ? "Portrait" : "Landscape"));
    eng::UiRect* panel = mainPanelRectTransform.Get();
    if (!panel) return;
    panel->SetAnchorMin(portrait ? eng::Vector2{0.1f, 0.3f} : eng::Vector2{0.2f, 0.2f});
    panel->SetAnchorMax(portrait ? eng::Vector2{0.9f, 0.7f} : eng::Vector2{0.8f, 0.8f});
    // Zero offsets put the panel's edges exactly on its anchors.
    panel->SetOffsetMin({0, 0});
    panel->SetOffsetMax({0, 0});
}

// Removes the whole owning object, not just this behaviour.
void SocialNotConnectedCanvas::OnClickClose() { eng::SceneObject::Destroy(Owner()); }

}  // namespace online
