/*
 * Checks how rects get their place and size: from anchors, pivot and size delta, from the screen
 * height through the canvas scale, and from a grid or row that arranges its children. Setters
 * change the inputs and canvas->Layout() computes poses and rects from them, so the tests run a
 * layout, directly or through a helper or pointer query, before they read a pose or rect.
 * LayoutCount shows whether a pass recomputed a rect or left it alone. The y axis points up, so
 * places below a top edge are negative.
 */
#include <cmath>
#include <limits>
#include <string>

#include "engine/ui/GridLayout.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/UiFixture.h"

namespace {

using eng::Rect;
using eng::Vector2;
using eng::Vector3;

class UiLayoutTest : public ui_test::UiFixture {};

// The canvas is 1024 x 768 around its centre, so its rect runs from (-512, -384).
TEST_F(UiLayoutTest, PlacesRectsByAnchorsPivotAndSizeDelta) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot;
        Vector3 position;
        // Added to the size of the area between the anchors: 1024 - 20 = 1004 wide when stretched,
        // the plain size when the anchors coincide.
        Vector2 sizeDelta;
        // The pivot's place, measured from the canvas centre: the bottom left case gives -512 + 10
        // = -502 and -384 + 20 = -364.
        Vector3 localPosition;
        // Measured from the element's own pivot, so moving the element leaves it unchanged; a
        // pivot of 1, 1 gives a rect that starts at -width, -height.
        Rect rect;
    };
    const Case cases[] = {
        {"centred",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {},
         {100, 50},
         {0, 0, 0},
         {-50, -25, 100, 50}},
        {"moved, depth kept",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {10, -20, 3},
         {100, 50},
         {10, -20, 3},
         {-50, -25, 100, 50}},
        {"bottom left, pivot at its corner",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20, 0},
         {100, 50},
         {-502, -364, 0},
         {0, 0, 100, 50}},
        {"top right, pivot at its corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {},
         {100, 50},
         {512, 384, 0},
         {-100, -50, 100, 50}},
        {"stretched with a margin",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {},
         {-20, -40},
         {0, 0, 0},
         {-502, -364, 1004, 728}},
        {"stretched across the bottom half",
         {0, 0},
         {1, .5f},
         {.5f, 0},
         {},
         {0, 0},
         {0, -384, 0},
         {-512, 0, 1024, 384}},
    };
    eng::Canvas* canvas = ui_test::MakeCanvas("Canvas");
    for (const Case& c : cases) {
        eng::UiRect* rect = ui_test::MakeElement(c.what, canvas->Owner());
        rect->SetAnchorMin(c.anchorMin);
        rect->SetAnchorMax(c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetAnchoredPosition3D(c.position);
        rect->SetSizeDelta(c.sizeDelta);
        canvas->Layout();
        const Vector3 p = rect->GetTransform().LocalPosition();
        EXPECT_EQ(p, c.localPosition) << c.what << " at " << p.x << ", " << p.y << ", " << p.z;
        EXPECT_EQ(rect->GetRect(), c.rect) << c.what;
    }
}

// The canvas is 768 units high at either size, and its width follows the screen: 1080 / 768 =
// 1.40625 and 1920 / 1.40625 = 1365.333.
TEST_F(UiLayoutTest, ScalesTheCanvasByScreenHeight) {
    struct Case {
        const char* what;
        int width, height;
        float scale;
        Vector2 size;
    };
    const Case cases[] = {
        {"1920 x 1080", 1920, 1080, 1.40625f, {1365.333f, 768}},
        {"1024 x 768", 1024, 768, 1, {1024, 768}},
    };
    eng::Canvas* canvas = ui_test::MakeCanvas("Canvas");
    eng::UiRect* corner = ui_test::MakeElement("Corner", canvas->Owner(), {}, {10, 10});
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    for (const Case& c : cases) {
        eng::Screen::SetSize(c.width, c.height);
        canvas->Layout();
        EXPECT_FLOAT_EQ(canvas->ScaleFactor(), c.scale) << c.what;
        const Rect r = canvas->GetComponent<eng::UiRect>()->GetRect();
        EXPECT_NEAR(r.width, c.size.x, 1e-3f) << c.what;
        EXPECT_NEAR(r.height, c.size.y, 1e-3f) << c.what;
        // The top right corner of the canvas lands on the screen's.
        const Vector3 world = corner->GetTransform().Position();
        // On this overlay canvas world units equal screen pixels with the origin at the bottom
        // left, so the corner's position is the screen size itself.
        EXPECT_NEAR(world.x, static_cast<float>(c.width), 1e-2f) << c.what;
        EXPECT_NEAR(world.y, static_cast<float>(c.height), 1e-2f) << c.what;
    }
}

// A rect is computed again when its own inputs or its parent's rect change. Moving Parent changes
// its pose but not its rect, so Child stays at 1; widening Parent from 100 to 200 takes Child to
// 2, although its own inputs are the same.
TEST_F(UiLayoutTest, RecomputesOnlyWhatChanged) {
    eng::Canvas* canvas = ui_test::MakeCanvas("Canvas");
    eng::UiRect* parent = ui_test::MakeElement("Parent", canvas->Owner());
    eng::UiRect* child = ui_test::MakeElement("Child", parent->Owner(), {}, {10, 10});
    canvas->Layout();
    canvas->Layout();
    EXPECT_EQ(child->LayoutCount(), 1);
    child->SetSizeDelta({10, 10});  // the same value is no change
    canvas->Layout();
    EXPECT_EQ(child->LayoutCount(), 1);
    parent->SetAnchoredPosition({5, 5});
    canvas->Layout();
    EXPECT_EQ(parent->LayoutCount(), 2);
    EXPECT_EQ(child->LayoutCount(), 1) << "the parent moved but kept its rect";
    parent->SetSizeDelta({200, 100});
    canvas->Layout();
    EXPECT_EQ(child->LayoutCount(), 2);
}

// The offsets are the rect's corners measured from the anchors: 10 - 50 = -40 and 10 + 50 = 60 on
// x. Setting one has to change both size and position to hold the other corner: with the left side
// at -60 and the right at 60, the width is 120 and the centre moves to 0.
TEST_F(UiLayoutTest, OffsetsMoveOneCornerAndKeepTheOther) {
    eng::Canvas* canvas = ui_test::MakeCanvas("Canvas");
    eng::UiRect* rect = ui_test::MakeElement("Rect", canvas->Owner(), {10, 0}, {100, 50});
    EXPECT_EQ(rect->OffsetMin(), (Vector2{-40, -25}));
    EXPECT_EQ(rect->OffsetMax(), (Vector2{60, 25}));
    rect->SetOffsetMin({-60, -25});
    EXPECT_EQ(rect->OffsetMax(), (Vector2{60, 25}));
    EXPECT_EQ(rect->SizeDelta(), (Vector2{120, 50}));
    rect->SetOffsetMax({100, 50});
    EXPECT_EQ(rect->OffsetMin(), (Vector2{-60, -25}));
    EXPECT_EQ(rect->SizeDelta(), (Vector2{160, 75}));
}

// A width of -10 makes Parent's rect invalid, and Child is skipped and keeps its initial pose and
// a count of 0. Once Parent has a valid size the next pass places Child, so being skipped must not
// mark it as up to date.
TEST_F(UiLayoutTest, ARectOfBadSizeLaysOutNothingUnderIt) {
    eng::Canvas* canvas = ui_test::MakeCanvas("Canvas");
    eng::UiRect* parent = ui_test::MakeElement("Parent", canvas->Owner(), {}, {-10, 100});
    eng::UiRect* child = ui_test::MakeElement("Child", parent->Owner(), {7, 7});
    canvas->Layout();
    EXPECT_FALSE(parent->HasValidRect());
    EXPECT_EQ(child->LayoutCount(), 0);
    EXPECT_EQ(child->GetTransform().LocalPosition(), Vector3{});
    parent->SetSizeDelta({10, 100});
    canvas->Layout();
    EXPECT_EQ(child->GetTransform().LocalPosition(), (Vector3{7, 7, 0}));
}

// A grid 330 wide: cells of 100 x 50, spacing 10 x 5, padding left 5, right 5, top 7. Each
// child's top left corner is given from the grid's top left.
class GridTest : public UiLayoutTest {
protected:
    // Inside the padding 330 - 5 - 5 = 320 is left, just enough for 3 * 100 + 2 * 10. Columns
    // start at 5, 115 and 225; rows start at -7 and, 50 + 5 lower, at -62.
    GridTest() {
        canvas = ui_test::MakeCanvas("Canvas");
        auto* object = eng::SceneObject::Create("Grid", canvas->Owner());
        object->AddComponent<eng::UiRect>()->SetSizeDelta({330, 200});
        grid = object->AddComponent<eng::GridLayout>();
        grid->SetCellSize({100, 50});
        grid->SetSpacing({10, 5});
        grid->SetPadding({5, 5, 7, 0});
    }

    eng::UiRect* AddItem(const std::string& name) {
        return ui_test::MakeElement(name, grid->Owner(), {}, {1, 1});
    }

    // "x,y" of every active child, joined by spaces.
    std::string Corners() {
        canvas->Layout();
        const eng::Transform& g = grid->GetTransform();
        const Rect area = grid->GetComponent<eng::UiRect>()->GetRect();
        // Corners are compared in world space, which matches reference units because the canvas
        // scale is 1 here. Taking the corner from the rect makes the result independent of the
        // child's pivot.
        const Vector3 origin = g.TransformPoint({area.x, area.YMax(), 0});
        std::string text;
        for (const eng::Transform* child : g.Children()) {
            if (!child->Owner()->ActiveSelf()) continue;
            const Rect r = child->Owner()->GetComponent<eng::UiRect>()->GetRect();
            const Vector3 p = child->TransformPoint({r.x, r.YMax(), 0}) - origin;
            text += (text.empty() ? "" : " ") + std::to_string(static_cast<int>(std::lround(p.x))) +
                    "," + std::to_string(static_cast<int>(std::lround(p.y)));
        }
        return text;
    }

    eng::Canvas* canvas = nullptr;
    eng::GridLayout* grid = nullptr;
};

TEST_F(GridTest, PlacesActiveChildrenInCells) {
    struct Case {
        const char* what;
        eng::GridConstraint constraint;
        int count;  // constraint count
        int items;
        int inactive;  // index of an inactive item, or -1
        Vector2 pivot;
        const char* expected;
    };
    const Case cases[] = {
        {"two fixed columns",
         eng::GridConstraint::FixedColumnCount,
         2,
         3,
         -1,
         {.5f, .5f},
         "5,-7 115,-7 5,-62"},
        {"flexible: three fit the width exactly",
         eng::GridConstraint::Flexible,
         0,
         4,
         -1,
         {.5f, .5f},
         "5,-7 115,-7 225,-7 5,-62"},
        {"an inactive child takes no cell",
         eng::GridConstraint::FixedColumnCount,
         2,
         3,
         1,
         {.5f, .5f},
         "5,-7 115,-7"},
        {"a child's pivot is kept",
         eng::GridConstraint::FixedColumnCount,
         1,
         2,
         -1,
         {0, 0},
         "5,-7 5,-62"},
        {"a fixed count below one is one column",
         eng::GridConstraint::FixedColumnCount,
         0,
         2,
         -1,
         {.5f, .5f},
         "5,-7 5,-62"},
    };
    for (const Case& c : cases) {
        // Items left over from the last case would take the first cells, so they are destroyed and
        // a frame is run before new ones are added.
        for (eng::Transform* child : grid->GetTransform().Children())
            eng::SceneObject::Destroy(child->Owner());
        engine.RunFrames(1);
        grid->SetConstraint(c.constraint);
        grid->SetConstraintCount(c.count);
        for (int i = 0; i < c.items; ++i) {
            eng::UiRect* item = AddItem("Item" + std::to_string(i));
            item->SetPivot(c.pivot);
            if (i == c.inactive) item->Owner()->SetActive(false);
        }
        EXPECT_EQ(Corners(), c.expected) << c.what;
    }
}

TEST_F(GridTest, PlacesChildrenAnewWhenTheyChangeAndOnlyThen) {
    grid->SetConstraint(eng::GridConstraint::FixedColumnCount);
    eng::UiRect* first = AddItem("First");
    eng::UiRect* second = AddItem("Second");
    EXPECT_EQ(Corners(), "5,-7 115,-7");
    const int layouts = second->LayoutCount();
    EXPECT_EQ(Corners(), "5,-7 115,-7");
    EXPECT_EQ(second->LayoutCount(), layouts) << "nothing changed, nothing is laid out";
    first->Owner()->SetActive(false);
    EXPECT_EQ(Corners(), "5,-7");
    first->Owner()->SetActive(true);
    // Now Second comes first. The string reads as before because it lists places, not names, so
    // the check on the step of 110 between the two tells them apart.
    first->GetTransform().SetAsLastSibling();
    EXPECT_EQ(Corners(), "5,-7 115,-7");
    EXPECT_EQ(second->GetTransform().LocalPosition().x,
              first->GetTransform().LocalPosition().x - 110);
    // Off, it leaves new children where they are; on again, it places them.
    grid->SetEnabled(false);
    // The 1 x 1 item's top left corner is at 400, 400 from the grid's centre, and the grid's own
    // is at -165, 100, which gives 565 and 300.
    AddItem("Third")->SetAnchoredPosition({400.5f, 399.5f});
    EXPECT_EQ(Corners(), "5,-7 115,-7 565,300");
    grid->SetEnabled(true);
    EXPECT_EQ(Corners(), "5,-7 115,-7 5,-62");
    // A pointer query lays out too: the grid follows a child switched off before it.
    second->Owner()->SetActive(false);
    (void)eng::UiEventSystem::HitAll({0, 0});
    // Second keeps its old place in the first cell while inactive; equal x means First has moved
    // into that cell during the query.
    EXPECT_EQ(first->GetTransform().LocalPosition().x, second->GetTransform().LocalPosition().x);
}

TEST_F(GridTest, NonFiniteSettingsPlaceNothing) {
    grid->SetConstraint(eng::GridConstraint::Flexible);
    eng::UiRect* item = AddItem("Item");
    item->SetAnchoredPosition({3, 4});
    grid->SetCellSize({std::numeric_limits<float>::infinity(), 50});
    canvas->Layout();
    EXPECT_EQ(item->AnchoredPosition(), (Vector2{3, 4}));
    // Cell plus spacing is now 0, so the number of columns that fit cannot come from dividing the
    // width by it.
    grid->SetCellSize({0, 0});
    grid->SetSpacing({0, 0});
    EXPECT_EQ(Corners(), "5,-7") << "a zero cell is one row";
}

// A row 400 wide, off the canvas centre: a word, a number in a frame of its own (as a flipping
// number has), an icon without text and an inactive child. The row reads as one centred line.
TEST_F(UiLayoutTest, ARowCentresItsChildrenEachAsWideAsItsText) {
    eng::Canvas* canvas = ui_test::MakeCanvas("Canvas");
    auto* row = eng::SceneObject::Create("Row", canvas->Owner());
    auto* rowRect = row->AddComponent<eng::UiRect>();
    rowRect->SetSizeDelta({400, 60});
    rowRect->SetAnchoredPosition({30, 100});
    row->AddComponent<eng::RowLayout>()->SetSpacing(10);
    const auto makeText = [](const std::string& name, eng::SceneObject* parent, float size) {
        auto* object = eng::SceneObject::Create(name, parent);
        // This width is not the text's own, so a row that kept 220 would fail the edge checks.
        object->AddComponent<eng::UiRect>()->SetSizeDelta({220, 60});
        auto* text = object->AddComponent<eng::Text>();
        text->fontSize = size;
        return text;
    };
    eng::Text* word = makeText("Word", row, 40);
    word->text = "Season";
    word->GetComponent<eng::UiRect>()->SetAnchoredPosition({-115, 5});
    // The frame has no text component itself; the row has to take its width from the text in its
    // child.
    auto* frame = eng::SceneObject::Create("Frame", row);
    frame->AddComponent<eng::UiRect>()->SetSizeDelta({200, 60});
    eng::Text* number = makeText("Number", frame, 40);
    number->text = "1";
    ui_test::MakeElement("Icon", row, {}, {30, 30});
    ui_test::MakeElement("Hidden", row)->Owner()->SetActive(false);

    // Each active child's left and right edge in the row, joined by spaces.
    const auto edges = [&] {
        canvas->Layout();
        std::vector<float> found;
        for (const eng::Transform* child : row->GetTransform().Children()) {
            if (!child->Owner()->ActiveSelf()) continue;
            const Rect r = child->Owner()->GetComponent<eng::UiRect>()->GetRect();
            // Positions are relative to the row's centre, where its pivot lies, so a centred line
            // has outer edges of equal size and opposite sign.
            found.push_back(child->LocalPosition().x + r.x);
            found.push_back(child->LocalPosition().x + r.XMax());
        }
        return found;
    };
    // The second round changes the number on a row already laid out, so the frame's width has to
    // follow and the line be centred anew.
    for (const char* shown : {"1", "10"}) {
        SCOPED_TRACE(shown);
        // With a width of 0 the comparisons below could hold without any text being measured.
        ASSERT_GT(word->PreferredWidth(), 40) << "the word is measured in its font";
        number->text = shown;
        const std::vector<float> e = edges();
        ASSERT_EQ(e.size(), 6u);
        EXPECT_NEAR(e[1] - e[0], word->PreferredWidth(), 1e-3);
        EXPECT_NEAR(e[3] - e[2], number->PreferredWidth(), 1e-3);
        EXPECT_NEAR(e[5] - e[4], 30, 1e-3);
        EXPECT_NEAR(e[2] - e[1], 10, 1e-3);
        EXPECT_NEAR(e[4] - e[3], 10, 1e-3);
        EXPECT_NEAR(e[0], -e[5], 1e-3) << "the row is centred";
    }
    EXPECT_EQ(word->GetComponent<eng::UiRect>()->AnchoredPosition().y, 5) << "its height is kept";
}

}  // namespace
