#pragma once
// A position as a camera sees it: a world position, or a local one that follows a transform;
// given back in world or screen terms, or where another camera shows the same spot.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Camera.h"

namespace game {

class QuibInCameraPos {
public:
    QuibInCameraPos() = default;
    // A null transform makes pos a world position; a null camera means the main camera.
    QuibInCameraPos(eng::Vector3 pos, eng::Camera* camera, eng::Transform* trans);

    eng::Vector3 Pos() const { return m_Pos; }
    // Null when none was given or its object is gone.
    // Part of an object the world owns.
    eng::Transform* Trans() const;
    // The given camera, else the main camera (null when there is neither).
    // Owned by the world, as a component of the camera's object.
    eng::Camera* InCamera() const;
    eng::Vector3 WorldPos() const;
    // The camera's screen point of WorldPos; the zero vector without a camera.
    eng::Vector3 ScreenPos() const;
    // Where camera shows what InCamera shows at WorldPos; WorldPos when either camera is missing.
    eng::Vector3 GetPosByCamera(const eng::Camera* camera) const;

private:
    eng::Vector3 m_Pos;
    eng::Ref<eng::SceneObject> m_Trans;  // the transform's object: a transform dies with it
    eng::Ref<eng::Camera> m_InCamera;
};

}  // namespace game
