/*
 * Checks that a line of underscores is fitted to the width of another text and that its rectangle
 * is stretched over the parent. The work is done within the first frame, so everything is wired
 * before that frame runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/SceneObject.h"
#include "engine/test/TestEngine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"
#include "presentation/widgets/TextUnderLine.h"

namespace presentation::test {
namespace {

TEST(TextUnderLineTest, UnderscoresToTheNearestWholeWidthPlusOne) {
    struct Case {
        const char* what;
        const char* origin;  // at font size 4: each underscore half the width of one at 8
        int underscoreFont;
        size_t underscores;
    };
    // An origin underscore is half as wide as one in the line, so five of them measure 2.5, which
    // rounds to 2 and gives 3 with the extra one. Seven measure 3.5, round to 4 and give 5. Ties
    // go to the even number. A font size of 0 has no width to divide by and still gives one
    // underscore.
    const Case cases[] = {
        {"2.5 underscores wide rounds down to the even 2", "_____", 8, 3},
        {"3.5 underscores wide rounds up to the even 4", "_______", 8, 5},
        {"exactly 3 wide", "______", 8, 4},
        {"an empty text", "", 8, 1},
        {"an underscore of no width", "___", 0, 1},
    };
    for (const Case& c : cases) {
        eng::test::TestEngine engine;
        eng::SceneObject* object = eng::SceneObject::Create("Title");
        auto* origin = object->AddComponent<eng::Text>();
        origin->text = c.origin;
        origin->fontSize = 4;
        auto* underlineObject = eng::SceneObject::Create("Line", object);
        auto* rect = underlineObject->AddComponent<eng::UiRect>();
        // An offset that the component must reset to zero.
        rect->SetAnchoredPosition({5, 5});
        auto* underline = underlineObject->AddComponent<eng::Text>();
        underline->fontSize = c.underscoreFont;
        object->AddComponent<TextUnderLine>()->underlineText = underline;
        engine.RunFrames(1);

        EXPECT_EQ(underline->text, std::string(c.underscores, '_')) << c.what;
        EXPECT_EQ(rect->AnchorMin(), (eng::Vector2{0, 0})) << c.what;
        EXPECT_EQ(rect->AnchorMax(), (eng::Vector2{1, 1})) << c.what;
        EXPECT_EQ(rect->AnchoredPosition(), (eng::Vector2{0, 0})) << c.what;
        EXPECT_EQ(rect->SizeDelta(), (eng::Vector2{0, 0})) << c.what;
    }
}

}  // namespace
}  // namespace presentation::test
