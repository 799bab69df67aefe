/*
 * Drives a text field through simulated taps, touches and typing, and checks when it takes
 * characters, when it loses focus and what it reports. A tap focuses the field, typed text then
 * goes into the field and on to its label, and losing the focus calls onEndEdit with the text. A
 * test has to tap the field before what it types can arrive.
 */
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiFixture.h"

namespace {

using eng::Vector2;

// A text field with a label at the screen centre and a button beside it.
class UiTextInputTest : public ui_test::UiFixture {
protected:
    UiTextInputTest() {
        eng::Canvas* canvas = ui_test::MakeCanvas("Canvas");
        eng::UiRect* field = ui_test::MakeElement("Field", canvas->Owner(), {}, {300, 60});
        input = field->Owner()->AddComponent<eng::TextInput>();
        input->textComponent = ui_test::MakeElement("Label", field->Owner(), {}, {280, 40})
                                   ->Owner()
                                   ->AddComponent<eng::Text>();
        ui_test::MakeElement("Other", canvas->Owner(), {300, 0})
            ->Owner()
            ->AddComponent<eng::Button>();
    }

    eng::TextInput* input = nullptr;
};

TEST_F(UiTextInputTest, TakesTypedTextWhileFocusedByAClick) {
    engine.Type("lost");
    EXPECT_EQ(input->GetText(), "") << "unfocused, it takes nothing";
    ASSERT_TRUE(engine.TapObject("Canvas/Field/Label"));
    EXPECT_TRUE(input->IsFocused()) << "a click on its label focuses it";
    engine.Type("hé");
    // The é takes two bytes in UTF-8, so deleting one byte would leave a broken character behind
    // the h. The line break at the end is dropped.
    engine.Type("\bllo!\n");
    EXPECT_EQ(input->GetText(), "hllo!") << "a backspace takes a whole character, no line break";
    EXPECT_EQ(input->textComponent->text, "hllo!");
    input->SetText("set");
    EXPECT_EQ(input->textComponent->text, "set");
}

TEST_F(UiTextInputTest, APressElsewhereEndsTheFocus) {
    struct Case {
        const char* what;
        Vector2 press;
        bool focused;
    };
    const Case cases[] = {
        {"a press on itself keeps it", {512, 384}, true},
        {"a press on another control ends it", {812, 384}, false},
        {"a press on nothing ends it", {5, 5}, false},
    };
    for (const Case& c : cases) {
        // Two of the cases end the focus, so each round taps the field again. The check runs while
        // the finger is still down: the press decides, not the lift.
        ASSERT_TRUE(engine.TapObject("Canvas/Field"));
        engine.Touch(0, eng::TouchPhase::Began, c.press);
        engine.RunFrames(1);
        EXPECT_EQ(input->IsFocused(), c.focused) << c.what;
        engine.Touch(0, eng::TouchPhase::Ended, c.press);
        engine.RunFrames(1);
    }
    input->interactable = false;
    ASSERT_TRUE(engine.TapObject("Canvas/Field"));
    EXPECT_FALSE(input->IsFocused()) << "not interactable, a click does not focus it";
}

TEST_F(UiTextInputTest, EndingTheFocusTellsTheTextOnce) {
    std::vector<std::string> ended;
    input->onEndEdit.AddListener([&](std::string text) { ended.push_back(text); });
    ASSERT_TRUE(engine.TapObject("Canvas/Field"));
    engine.Type("42");
    EXPECT_TRUE(ended.empty()) << "typing does not end the edit";
    ASSERT_TRUE(engine.TapObject("Canvas/Other"));
    ASSERT_TRUE(engine.TapObject("Canvas/Other"));
    EXPECT_EQ(ended, (std::vector<std::string>{"42"})) << "unfocused, a press ends nothing more";
    ASSERT_TRUE(engine.TapObject("Canvas/Field"));
    // The text is reported again although it did not change since the second tap on the field, and
    // before another frame is run here.
    input->Owner()->SetActive(false);
    EXPECT_EQ(ended, (std::vector<std::string>{"42", "42"})) << "hiding a focused field ends it";
}

TEST_F(UiTextInputTest, ACharacterLimitDropsWhatIsTypedBeyondIt) {
    input->characterLimit = 3;
    ASSERT_TRUE(engine.TapObject("Canvas/Field"));
    // The kept a, é and x are three characters in four bytes, so the limit cannot be a byte count.
    engine.Type("aéxyz");
    EXPECT_EQ(input->GetText(), "aéx") << "a two-byte character counts once; the rest is dropped";
    engine.Type("\bü");
    EXPECT_EQ(input->GetText(), "aéü") << "a backspace makes room again";
}

}  // namespace
