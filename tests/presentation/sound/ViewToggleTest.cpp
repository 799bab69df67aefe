/*
 * Checks a component that keeps at most one of its listed panels active. Panels can be opened by
 * index or by object, and both ways must agree on which one is current. An index outside the list
 * leaves the current panel alone and logs a warning.
 */
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "presentation/sound/ViewToggle.h"

namespace presentation::test {
namespace {

class ViewToggleTest : public ::testing::Test {
protected:
    // The views are listed inside the load batch, so the component has both panels by the time the
    // batch ends; the first test relies on this when it expects them hidden from the start.
    ViewToggleTest() {
        eng::World::Current().BeginLoadBatch();
        eng::SceneObject* root = eng::SceneObject::Create("Panels");
        toggle = root->AddComponent<ViewToggle>();
        for (const char* name : {"A", "B"}) {
            panels.push_back(eng::SceneObject::Create(name, root));
            toggle->views.emplace_back(panels.back());
        }
        eng::World::Current().EndLoadBatch();
    }

    eng::test::ConsoleCapture console;
    // Declared after the console capture and so destroyed before it, which keeps the capture in
    // place while the engine shuts down.
    eng::test::TestEngine engine;
    ViewToggle* toggle = nullptr;
    std::vector<eng::SceneObject*> panels;
};

TEST_F(ViewToggleTest, ShowsOnePanelAtATime) {
    EXPECT_FALSE(panels[0]->ActiveSelf());
    EXPECT_FALSE(panels[1]->ActiveSelf());
    EXPECT_EQ(toggle->ActiveView(), nullptr);

    toggle->OpenView(0);
    EXPECT_TRUE(panels[0]->ActiveSelf());
    toggle->OpenView(panels[1]);
    EXPECT_FALSE(panels[0]->ActiveSelf());
    EXPECT_TRUE(panels[1]->ActiveSelf());
    toggle->ToggleView(panels[1]);  // the active one is hidden and shown again
    EXPECT_TRUE(panels[1]->ActiveSelf());
    EXPECT_EQ(toggle->ActiveView(), panels[1]);
}

TEST_F(ViewToggleTest, AnIndexOutsideTheViewsIsIgnoredWithAWarning) {
    toggle->OpenView(1);
    // The nearest invalid values on each side of the valid indexes 0 and 1.
    for (int index : {-1, 2}) {
        toggle->OpenView(index);
        EXPECT_TRUE(console.Contains("ViewToggle: no view " + std::to_string(index))) << index;
        EXPECT_EQ(toggle->ActiveView(), panels[1]) << index;
        EXPECT_TRUE(panels[1]->ActiveSelf()) << index;
    }
}

}  // namespace
}  // namespace presentation::test
