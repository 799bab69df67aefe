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

}  // namespace
