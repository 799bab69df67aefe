#pragma once
// An engine in virtual time with helpers to place cameras and colliders.
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"
#include "engine/test/TestEngine.h"

namespace kit::test {

class KitSceneFixture : public ::testing::Test {
protected:
    void TearDown() override { eng::Screen::SetSize(1920, 1080); }

    // A camera at `position` looking along +z; tagged as the main camera when asked.
    eng::Camera* PlaceCamera(const char* name, eng::Vector3 position, bool main = true) {
        auto* object = eng::SceneObject::Create(name);
        object->GetTransform().SetPosition(position);
        if (main) object->SetTag("MainCamera");
        return object->AddComponent<eng::Camera>();
    }
    template <class T>
    T* Place(const char* name, eng::Vector3 position) {
        auto* object = eng::SceneObject::Create(name);
        object->GetTransform().SetPosition(position);
        return object->AddComponent<T>();
    }

    eng::test::TestEngine engine_;
};

}  // namespace kit::test
