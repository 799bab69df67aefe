#pragma once
// Keeps the camera on its object in front of a background, at the distance at which a view of
// `orthographicSize` world units in height (and the camera's aspect in width) just fills the
// camera's field of view. The camera's rotation is left alone.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "presentation/views/GameView.h"

namespace eng {
class Camera;
}

namespace presentation {

class SceneCamera : public GameView {
public:
    eng::Ref<eng::SceneObject> background;
    float orthographicSize = 0;
    // From the camera towards the background, in the background's own frame.
    eng::Vector3 normal{0, 0, 1};

    template <class V>
    void Fields(V& v) {
        v("background", background);
        v("orthographicSize", orthographicSize);
        v("normal", normal);
    }

    void Tick() override { UpdateCamera(); }
    void UpdateCamera();

    // The distance at which a view of that height fits a vertical field of view (whole angle, in
    // degrees). The view's width is the camera's aspect times its height, so it fits the
    // horizontal angle at the same distance.
    [[nodiscard]] static float FittingDistance(float height, float fieldOfView);
};

}  // namespace presentation
