/*
 * Fills an alert with texts and checks where its buttons end up. The component is given only the
 * captions, yet it hides and moves the objects that hold them. Whether the second caption is empty
 * decides between one centred button and a pair.
 */
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/test/TestEngine.h"
#include "engine/ui/Graphic.h"
#include "presentation/widgets/GameUIAlertViewContentAdjuster.h"

namespace presentation::test {
namespace {

class GameUIAlertViewContentAdjusterTest : public ::testing::Test {
protected:
    GameUIAlertViewContentAdjusterTest() {
        eng::SceneObject* root = eng::SceneObject::Create("Alert");
        alert = root->AddComponent<GameUIAlertViewContentAdjuster>();
        alert->title = eng::SceneObject::Create("Title", root)->AddComponent<eng::Text>();
        alert->message = eng::SceneObject::Create("Message", root)->AddComponent<eng::Text>();
        one = eng::SceneObject::Create("One", root);
        two = eng::SceneObject::Create("Two", root);
        // An x of 50 matches neither layout, so a button that was not moved would be noticed,
        // while y and z are there to be preserved.
        one->GetTransform().SetLocalPosition({50, -120, 1});
        // The caption has to be a child of its button, because the tests expect the button object
        // itself to move or hide.
        alert->buttonOne = eng::SceneObject::Create("Caption", one)->AddComponent<eng::Text>();
        alert->buttonTwo = eng::SceneObject::Create("Caption", two)->AddComponent<eng::Text>();
    }

    eng::test::TestEngine engine;
    GameUIAlertViewContentAdjuster* alert = nullptr;
    eng::SceneObject* one = nullptr;
    eng::SceneObject* two = nullptr;
};

TEST_F(GameUIAlertViewContentAdjusterTest, AnEmptySecondCaptionCentresTheFirstButton) {
    alert->UpdateContent("Oops", "No network", "OK", "");
    EXPECT_EQ(alert->title->text, "Oops");
    EXPECT_EQ(alert->message->text, "No network");
    EXPECT_EQ(alert->buttonOne->text, "OK");
    EXPECT_FALSE(two->ActiveSelf());
    EXPECT_EQ(one->GetTransform().LocalPosition(), (eng::Vector3{0, -120, 1}));
}

TEST_F(GameUIAlertViewContentAdjusterTest, TwoButtonsSitTheOffsetEitherSideOfTheCentre) {
    alert->UpdateContent("Quit?", "Progress is saved", "Yes", "No");
    EXPECT_EQ(alert->buttonTwo->text, "No");
    EXPECT_TRUE(two->ActiveSelf());
    EXPECT_EQ(one->GetTransform().LocalPosition(), (eng::Vector3{-112, -120, 1}));
    // This button was given no position in the setup, so its y of -120 and z of 1 are taken from
    // the first button; only x is mirrored.
    EXPECT_EQ(two->GetTransform().LocalPosition(), (eng::Vector3{112, -120, 1}));
}

}  // namespace
}  // namespace presentation::test
