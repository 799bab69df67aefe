/*
 * Checks which UI event the two click sound components listen to: the button's if their object has
 * one, otherwise the trigger's pointer click. A recorder derived from each component notes the
 * calls in place of its click methods, and one typed test runs for both kinds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/test/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEventTrigger.h"
#include "presentation/sound/ButtonClickBasicSound.h"
#include "presentation/sound/ButtonClickSound.h"

namespace presentation::test {
namespace {

// Shared by all recorders, which are created by the engine and so get no list handed in; the
// fixture empties it before each test.
std::vector<std::string> heard;

template <class Base>
class Recorder : public Base {
public:
    void OnClickButton() override { heard.push_back("button"); }
    void OnClickTrigger(const eng::PointerEvent&) override { heard.push_back("trigger"); }
};

template <class T>
class ButtonClickSoundTest : public ::testing::Test {
protected:
    ButtonClickSoundTest() { heard.clear(); }
    eng::test::TestEngine engine;
};

using Kinds = ::testing::Types<ButtonClickBasicSound, ButtonClickSound>;
TYPED_TEST_SUITE(ButtonClickSoundTest, Kinds);

TYPED_TEST(ButtonClickSoundTest, HooksTheButtonElseTheTriggersPointerClick) {
    eng::SceneObject* withButton = eng::SceneObject::Create("WithButton");
    auto* button = withButton->AddComponent<eng::Button>();
    // Present beside the button to show that the button wins: the click on this trigger below adds
    // nothing.
    withButton->AddComponent<eng::UiEventTrigger>();
    withButton->AddComponent<Recorder<TypeParam>>();
    eng::SceneObject* withTrigger = eng::SceneObject::Create("WithTrigger");
    auto* trigger = withTrigger->AddComponent<eng::UiEventTrigger>();
    withTrigger->AddComponent<Recorder<TypeParam>>();
    // An object with neither button nor trigger must accept the component as well.
    eng::SceneObject::Create("Bare")->AddComponent<Recorder<TypeParam>>();

    button->onClick.Invoke();
    withButton->GetComponent<eng::UiEventTrigger>()->OnPointerClick({});
    // Pointer down is not hooked, so of the four calls two are recorded.
    trigger->OnPointerDown({});
    trigger->OnPointerClick({});
    EXPECT_EQ(heard, (std::vector<std::string>{"button", "trigger"}));
}

}  // namespace
}  // namespace presentation::test
