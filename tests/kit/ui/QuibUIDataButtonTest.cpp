// A button with a value: the normal click first, then the action with the button itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineJson.h"
#include "kit/ui/ButtonFixture.h"
#include "kit/ui/QuibUIDataButton.h"
#include "meta/TypeBuilder.h"

namespace kit::test {
namespace {

// The class passes itself as the first template argument, which is why its action receives a
// `ColorButton*` and can read the string value without a cast.
class ColorButton : public QuibUIDataButton<ColorButton, std::string> {};

class DataButtons : public ButtonFixture {
protected:
    DataButtons() {
        // Registers the button type with its base before a test makes one.
        meta::Registry::Global().Type<ColorButton>("test::ColorButton").Base<QuibUINormalButton>();
    }
};

TEST_F(DataButtons, TheActionRunsAfterTheNormalClickWithTheButton) {
    auto* button = Make<ColorButton>();
    button->SetButtonData("red");
    button->OnClick();
    EXPECT_EQ(clicked.size(), 1u) << "without an action it clicks like a normal button";

    std::vector<std::string> order;
    button->AddClickHandler([&](QuibUINormalButton&) { order.push_back("click event"); });
    button->OnClickAction = [&](ColorButton* self) {
        // The first click already left one entry, so a count of 2 here shows that this click's
        // signal was recorded before the action ran.
        EXPECT_EQ(clicked.size(), 2u) << "the click signal went first";
        ASSERT_EQ(self, button);
        order.push_back("action " + self->ButtonData());
    };
    button->OnClick();
    EXPECT_EQ(order, (std::vector<std::string>{"click event", "action red"}));
}

}  // namespace
}  // namespace kit::test
