#pragma once
// A world with a UI event system on a 1024 x 768 screen (canvas scale 1), and helpers that build
// canvases and elements.
#include <gtest/gtest.h>

#include <string>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/gfx/Screen.h"
#include "engine/test/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiRect.h"

namespace ui_test {

inline eng::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    auto* object = eng::SceneObject::Create(name);
    object->AddComponent<eng::UiRect>();
    auto* canvas = object->AddComponent<eng::Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

// An element with an image, centred on its parent at `position`, of `size`.
inline eng::UiRect* MakeElement(const std::string& name, eng::SceneObject* parent,
                                eng::Vector2 position = {}, eng::Vector2 size = {100, 100}) {
    auto* object = eng::SceneObject::Create(name, parent);
    auto* rect = object->AddComponent<eng::UiRect>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    object->AddComponent<eng::Image>();
    return rect;
}

inline std::string TopNames(eng::Vector2 point) {
    std::string names;
    for (eng::Graphic* g : eng::UiEventSystem::HitAll(point)) {
        names += (names.empty() ? "" : " ") + g->Owner()->Name();
    }
    return names;
}

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        eng::Screen::SetSize(1024, 768);
        events = eng::SceneObject::Create("EventSystem")->AddComponent<eng::UiEventSystem>();
    }
    ~UiFixture() override { eng::Screen::SetSize(1280, 720); }

    eng::test::TestEngine engine;
    eng::UiEventSystem* events = nullptr;
};

}  // namespace ui_test
