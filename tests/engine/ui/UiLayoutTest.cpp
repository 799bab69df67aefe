#include <cmath>
#include <limits>
#include <string>

#include "engine/ui/GridLayout.h"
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
        Vector2 sizeDelta;
        Vector3 localPosition;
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
        EXPECT_NEAR(world.x, static_cast<float>(c.width), 1e-2f) << c.what;
        EXPECT_NEAR(world.y, static_cast<float>(c.height), 1e-2f) << c.what;
    }
}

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
    first->GetTransform().SetAsLastSibling();
    EXPECT_EQ(Corners(), "5,-7 115,-7");
    EXPECT_EQ(second->GetTransform().LocalPosition().x,
              first->GetTransform().LocalPosition().x - 110);
    // Off, it leaves new children where they are; on again, it places them.
    grid->SetEnabled(false);
    AddItem("Third")->SetAnchoredPosition({400.5f, 399.5f});
    EXPECT_EQ(Corners(), "5,-7 115,-7 565,300");
    grid->SetEnabled(true);
    EXPECT_EQ(Corners(), "5,-7 115,-7 5,-62");
    // A pointer query lays out too: the grid follows a child switched off before it.
    second->Owner()->SetActive(false);
    (void)eng::UiEventSystem::HitAll({0, 0});
    EXPECT_EQ(first->GetTransform().LocalPosition().x, second->GetTransform().LocalPosition().x);
}

TEST_F(GridTest, NonFiniteSettingsPlaceNothing) {
    grid->SetConstraint(eng::GridConstraint::Flexible);
    eng::UiRect* item = AddItem("Item");
    item->SetAnchoredPosition({3, 4});
    grid->SetCellSize({std::numeric_limits<float>::infinity(), 50});
    canvas->Layout();
    EXPECT_EQ(item->AnchoredPosition(), (Vector2{3, 4}));
    grid->SetCellSize({0, 0});
    grid->SetSpacing({0, 0});
    EXPECT_EQ(Corners(), "5,-7") << "a zero cell is one row";
}

}  // namespace
