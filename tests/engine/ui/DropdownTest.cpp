/*
 * Drives a dropdown through its setters and option changes, and checks three things after each
 * step: the chosen value, the caption text and the values told to listeners. The fixture's
 * listener appends to a shared list, which tests clear before a step so that it holds just that
 * step's notifications.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/test/TestEngine.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"

namespace {

class DropdownTest : public ::testing::Test {
protected:
    DropdownTest() {
        eng::SceneObject* object = eng::SceneObject::Create("Dropdown");
        dropdown = object->AddComponent<eng::Dropdown>();
        caption = eng::SceneObject::Create("Caption", object)->AddComponent<eng::Text>();
        dropdown->captionText = caption;
        dropdown->onValueChanged.AddListener([this](int value) { told.push_back(value); });
    }

    eng::test::TestEngine engine;
    eng::Dropdown* dropdown = nullptr;
    eng::Text* caption = nullptr;
    std::vector<int> told;
};

TEST_F(DropdownTest, TheValueStaysAmongTheOptionsAndOnlyAChangeIsTold) {
    dropdown->AddOptions({"None", "Dressup", "Makeup"});
    EXPECT_EQ(caption->text, "None");
    struct Case {
        const char* what;
        int set;
        int value;
        std::vector<int> told;
    };
    // The cases run in order on one dropdown, each starting from the value the last one left: 0
    // goes to 2 and is told, 7 is held to 2 and so is no change, -1 is held to 0 and is told
    // again.
    const Case cases[] = {
        {"a new option", 2, 2, {2}},
        {"the same option again", 2, 2, {}},
        {"past the last", 7, 2, {}},
        {"below the first", -1, 0, {0}},
    };
    for (const Case& c : cases) {
        told.clear();
        dropdown->SetValue(c.set);
        EXPECT_EQ(dropdown->Value(), c.value) << c.what;
        EXPECT_EQ(caption->text, dropdown->Options()[static_cast<size_t>(c.value)]) << c.what;
        EXPECT_EQ(told, c.told) << c.what;
    }
    told.clear();
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(caption->text, "Dressup");
    EXPECT_TRUE(told.empty());
}

TEST_F(DropdownTest, ReplacedOptionsStartAtTheFirst) {
    dropdown->AddOptions({"a", "b"});
    dropdown->SetValue(1);
    // Drops the 1 told by the line above, so the final check covers clearing and refilling alone.
    told.clear();
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(caption->text, "");
    dropdown->SetValue(3);
    EXPECT_EQ(dropdown->Value(), 0) << "nothing to choose";
    dropdown->AddOptions({"None", "Hair"});
    EXPECT_EQ(caption->text, "None");
    EXPECT_TRUE(told.empty()) << "replacing the options tells no one";
}

}  // namespace
