/*
 * Tests a debug list that stacks text rows in a scrolling panel and can slide out of view. One
 * test checks that the static calls create nothing while the kit switch is off; the others
 * instantiate the list's template themselves and so bypass that switch. Row positions are checked
 * through the list's own constants rather than fixed numbers.
 */
#include <gtest/gtest.h>

#include <string>

#include "devtools/console/DebugInfoItem.h"
#include "devtools/console/QBDebug.h"
#include "engine/Instantiate.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/test/TestEngine.h"

namespace {

using devtools::QBDebug;

// The statics are reset at both ends so that no test sees another's list. The engine is alive both
// times: as a member it is built before the constructor's body and destroyed after the
// destructor's.
class QBDebugTest : public ::testing::Test {
protected:
    QBDebugTest() { QBDebug::ResetStatics(); }
    ~QBDebugTest() override { QBDebug::ResetStatics(); }

    // Given the content directory because two tests load the list's template from it.
    eng::test::TestEngine engine{GLIMMER_CONTENT_DIR};
};

TEST_F(QBDebugTest, WithTheKitSwitchOffNoLineMakesAnything) {
    // The dialog canvas is there, so only the switch keeps the list away.
    eng::SceneObject* dialogs = eng::SceneObject::Create("Dialogs");
    eng::SceneObject::Create("DialogCanvas Camera")
        ->GetTransform()
        .SetParent(&dialogs->GetTransform());
    eng::SceneObject::Create("DialogCanvas")->GetTransform().SetParent(&dialogs->GetTransform());
    // Several lines, a clear and one more line, so that none of these calls is the one that
    // creates the list.
    for (int i = 0; i < 5; ++i) QBDebug::Log("line");
    QBDebug::Clear();
    QBDebug::Log("after the clear");
    engine.RunFrames(1);
    EXPECT_EQ(eng::World::Current().FindObjectOfType<QBDebug>(true), nullptr);
    EXPECT_EQ(eng::World::Current().FindObjectOfType<devtools::DebugInfoItem>(true), nullptr);
}

TEST_F(QBDebugTest, RowsStackAndTheNewestComeIntoView) {
    const auto layer = eng::Resources::Load<eng::ObjectTemplate>(QBDebug::kTemplate);
    ASSERT_TRUE(layer);
    QBDebug* list = eng::Instantiate(*layer)->GetComponent<QBDebug>();
    ASSERT_NE(list, nullptr);
    engine.RunFrames(1);
    eng::Transform& holder = list->m_ItemRoot->GetTransform();
    // Rows are appended, so the last child of the holder is the newest. It must not be called
    // after the clear, when there are no children.
    const auto newest = [&] {
        return holder.Children().back()->Owner()->GetComponent<devtools::DebugInfoItem>();
    };
    float rowHeight = 0;  // the text's height and a margin of 10
    for (int row = 1; row <= 12; ++row) {
        list->AddInfo("row " + std::to_string(row));
        // Measured once and used for all twelve rows, which are short texts of the same height.
        if (row == 1) rowHeight = newest()->Height();
        // The content starts at 10 and grows by a row and a gap each time: three rows give 10 + 3
        // * (height + gap). The holder stays at 0 while that fits the view and then moves up by
        // the excess, which keeps the newest row visible.
        const float root = 10 + (rowHeight + QBDebug::kRowGap) * static_cast<float>(row);
        EXPECT_FLOAT_EQ(list->m_RootHeight, root) << row;
        EXPECT_EQ(list->m_ItemRoot->SizeDelta().y, list->m_RootHeight) << row;
        EXPECT_FLOAT_EQ(holder.LocalPosition().y,
                        root > QBDebug::kViewHeight ? root - QBDebug::kViewHeight : 0)
            << row;
    }
    // Makes sure the loop went past the view's height; otherwise it would have tested nothing but
    // the case without scrolling.
    EXPECT_GT(list->m_RootHeight, QBDebug::kViewHeight) << "the newest rows came into view";
    EXPECT_TRUE(list->m_ScrollRect->Enabled()) << "the scroll area is back on";
    auto* last = newest();
    EXPECT_FLOAT_EQ(last->Height(), last->m_TextInfo->PreferredHeight() + 10);
    EXPECT_EQ(last->m_TextInfo->text, "row 12");

    list->ButtonClear();
    // The frame lets the cleared rows leave the holder before its children are counted. The height
    // returns to 10, its value with no rows.
    engine.RunFrames(1);
    EXPECT_TRUE(holder.Children().empty());
    EXPECT_EQ(list->m_RootHeight, 10);
    EXPECT_EQ(holder.LocalPosition().y, 0);
}

TEST_F(QBDebugTest, CloseSlidesThePanelOutAndShowBringsItBack) {
    const auto layer = eng::Resources::Load<eng::ObjectTemplate>(QBDebug::kTemplate);
    ASSERT_TRUE(layer);
    QBDebug* list = eng::Instantiate(*layer)->GetComponent<QBDebug>();
    engine.RunFrames(1);
    // Goes through the button's event, so the wiring in the template is covered too.
    list->m_ButtonClose->onClick.Invoke();
    // One second is enough for the slide to finish, which is why the position can be compared
    // exactly.
    engine.RunSeconds(1);
    EXPECT_FALSE(list->m_Inshow);
    EXPECT_EQ(list->m_MoveRoot->GetTransform().LocalPosition().x, QBDebug::kHiddenX);
    EXPECT_TRUE(list->m_ButtonShow->Owner()->ActiveSelf());
    list->m_ButtonShow->onClick.Invoke();
    engine.RunSeconds(1);
    EXPECT_TRUE(list->m_Inshow);
    EXPECT_EQ(list->m_MoveRoot->GetTransform().LocalPosition().x, 0);
    EXPECT_FALSE(list->m_ButtonShow->Owner()->ActiveSelf());
}

}  // namespace
