#pragma once
// A UI canvas on a scene object, and the group that decides whether a canvas (with everything
// under it) takes touches: a group that is not interactable or does not block ray casts lets them
// through to nothing.
//
// A canvas lays out the UI rects under it. Its units are reference pixels: it is scaled by the
// screen's height over `referenceHeight`. An overlay canvas covers the screen (its world units
// are screen pixels, z 0); a camera canvas fills its camera's view at `planeDistance` in front of
// it (without a camera it acts as an overlay); a world canvas stays where its object is and is
// seen through its camera (the main camera when it has none).
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace eng {

class Camera;
class UiRect;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Behaviour {
public:
    Canvas();
    ~Canvas() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100;
    // Higher orders are drawn later, so in front.
    int sortingOrder = 0;
    float referenceHeight = 768;

    template <class V>
    void Fields(V& v) {
        v("renderMode", renderMode);
        v("worldCamera", worldCamera);
        v("planeDistance", planeDistance);
        v("sortingOrder", sortingOrder);
        v("referenceHeight", referenceHeight);
    }

    // Screen height over the reference height (1 when either is not positive).
    [[nodiscard]] float ScaleFactor() const;
    // The camera the canvas is seen through, or null for an overlay.
    // Owned by the world, as a component of the camera object.
    [[nodiscard]] Camera* EventCamera() const;
    // A ray in world space through a screen point, as the canvas is seen.
    [[nodiscard]] Ray ScreenPointToRay(Vector2 screen) const;
    [[nodiscard]] Vector2 WorldToScreenPoint(Vector3 world) const;

    // Places a screen-space canvas and lays out the rects under it that changed.
    void Layout();
    // The outermost canvas above or on the object, or null.
    // Owned by the world, as a component of its object.
    static Canvas* RootOf(const SceneObject& object);
    // Active, enabled canvases that have no canvas above them, back-most first.
    static std::vector<Canvas*> RootsInDrawOrder();

    void OnActivated() override;
    void OnDeactivated() override;
};

class CanvasGroup final : public Component {
public:
    CanvasGroup();
    ~CanvasGroup() override;

    bool interactable = true;
    bool blocksRaycasts = true;
    float alpha = 1;

    template <class V>
    void Fields(V& v) {
        v("interactable", interactable);
        v("blocksRaycasts", blocksRaycasts);
        v("alpha", alpha);
    }

    // Whether no group at or above the object switches interaction off.
    static bool AllowsInteraction(const SceneObject& object);
};

}  // namespace eng
