/*
 * Checks which elements a screen point hits and in what order, on overlay, camera and world
 * canvases. A query through TopNames turns the hit list into a string of names, front-most first,
 * so a wrong order shows as plainly as a wrong set. The first test builds a new scene for each
 * case, while the last keeps a single scene and lets its changes pile up, to catch answers kept
 * from before a change.
 */
#include <cmath>
#include <functional>
#include <limits>

#include "engine/gfx/Camera.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiFixture.h"

namespace {

using eng::Vector2;

class UiHitTest : public ui_test::UiFixture {};

using ui_test::MakeCanvas;
using ui_test::MakeElement;
using ui_test::TopNames;

// This test does without the fixture because it needs a new engine for each case, and the fixture
// holds one for a whole test. Low holds Back (400 x 400) and Front (100 x 100), High holds Top
// (100 x 100), all centred at 512, 384. High sorts at 10 against 0, so Top comes first; within Low
// the later sibling Front comes before Back.
TEST(UiHitOrderTest, OrdersHitsFrontMostFirst) {
    struct Scene {
        eng::Canvas* low;
        eng::Canvas* high;
        eng::UiRect* back;
        eng::UiRect* front;
        eng::UiRect* top;
    };
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
        Vector2 point;
        // Hit names from front to back with a space between them; empty when nothing is hit.
        const char* expected;
    };
    const Case cases[] = {
        {"all, higher sorting first, then the later sibling",
         [](Scene&) {},
         {512, 384},
         "Top Front Back"},
        {"sorting below the other canvas",
         [](Scene& s) { s.high->sortingOrder = -1; },
         {512, 384},
         "Front Back Top"},
        {"sibling order swapped",
         [](Scene& s) { s.front->Owner()->GetTransform().SetAsFirstSibling(); },
         {512, 384},
         "Top Back Front"},
        {"raycast target off",
         [](Scene& s) { s.front->GetComponent<eng::Image>()->raycastTarget = false; },
         {512, 384},
         "Top Back"},
        {"inactive object",
         [](Scene& s) { s.top->Owner()->SetActive(false); },
         {512, 384},
         "Front Back"},
        {"disabled image",
         [](Scene& s) { s.front->GetComponent<eng::Image>()->SetEnabled(false); },
         {512, 384},
         "Top Back"},
        {"disabled canvas", [](Scene& s) { s.high->SetEnabled(false); }, {512, 384}, "Front Back"},
        {"group not blocking raycasts",
         [](Scene& s) {
             s.high->Owner()->AddComponent<eng::CanvasGroup>()->blocksRaycasts = false;
         },
         {512, 384},
         "Front Back"},
        {"only the big one reaches the corner", [](Scene&) {}, {520 + 150, 384}, "Back"},
        {"edge of the rect holds", [](Scene&) {}, {512 + 50, 384 + 50}, "Top Front Back"},
        {"outside everything", [](Scene&) {}, {5, 5}, ""},
        {"negative size",
         [](Scene& s) {
             s.back->SetSizeDelta({-1, 400});
         },
         {512, 384},
         "Top Front"},
        {"non-finite size",
         [](Scene& s) {
             // Comparisons with NaN are false, so a bounds test written as a rejection (x < min or
             // x > max) would let this rect through at any point.
             s.front->SetSizeDelta({std::numeric_limits<float>::quiet_NaN(), 100});
         },
         {512, 384},
         "Top Back"},
        {"scaled to nothing (a hidden popup), far from its place too",
         [](Scene& s) {
             s.top->Owner()->GetTransform().SetLocalScale({0, 0, 1});
         },
         {5, 5},
         ""},
        {"scaled to nothing, over its place",
         [](Scene& s) {
             s.top->Owner()->GetTransform().SetLocalScale({0, 0, 1});
         },
         {512, 384},
         "Front Back"},
        {"a child of a rect of negative size",
         [](Scene& s) {
             s.front->SetSizeDelta({100, -5});
         },
         {512, 384},
         "Top Back"},
    };
    for (const Case& c : cases) {
        // Changes such as SetActive or an added component would carry over to the next case, so
        // the scene is built from scratch.
        eng::test::TestEngine engine;
        eng::Screen::SetSize(1024, 768);
        Scene s{};
        s.low = ui_test::MakeCanvas("Low", 0);
        s.high = ui_test::MakeCanvas("High", 10);
        s.back = ui_test::MakeElement("Back", s.low->Owner(), {}, {400, 400});
        s.front = ui_test::MakeElement("Front", s.low->Owner());
        // Child covers the same square as Front, but is no raycast target, so its name must stay
        // out of the expected lists.
        ui_test::MakeElement("Child", s.front->Owner())->GetComponent<eng::Image>()->raycastTarget =
            false;
        s.top = ui_test::MakeElement("Top", s.high->Owner());
        c.change(s);
        EXPECT_EQ(ui_test::TopNames(c.point), c.expected) << c.what;
    }
    // The fixture's destructor does this for the other tests; without it here, the changed size
    // would outlast this test.
    eng::Screen::SetSize(1280, 720);
}

// The element sits 100 reference pixels right of the canvas centre, 50 wide; its centre maps to a
// screen point where it is hit, and 40 reference pixels further right it is not.
TEST_F(UiHitTest, HitsThroughTheCanvasCamera) {
    struct Case {
        const char* what;
        eng::RenderMode mode;
        bool orthographic;
    };
    const Case cases[] = {
        {"overlay", eng::RenderMode::ScreenSpaceOverlay, false},
        {"camera, perspective", eng::RenderMode::ScreenSpaceCamera, false},
        {"camera, orthographic", eng::RenderMode::ScreenSpaceCamera, true},
        {"world, seen by the main camera", eng::RenderMode::WorldSpace, false},
    };
    // The canvas scale is now 1080 / 768 = 1.40625, so in the screen space modes the element's
    // centre belongs at 960 + 140.6 = 1100.6 on x.
    eng::Screen::SetSize(1920, 1080);
    auto* cameraObject = eng::SceneObject::Create("Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform().SetPosition({3, 1, -10});
    auto* camera = cameraObject->AddComponent<eng::Camera>();
    for (const Case& c : cases) {
        camera->orthographic = c.orthographic;
        eng::Canvas* canvas = MakeCanvas(c.what);
        canvas->renderMode = c.mode;
        canvas->worldCamera = camera;
        canvas->planeDistance = 20;
        if (c.mode == eng::RenderMode::WorldSpace) {
            // 1366 x 768 reference pixels at 0.01 units each, 10 units before the camera.
            canvas->GetTransform().SetPosition({3, 1, 0});
            canvas->GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
            canvas->GetComponent<eng::UiRect>()->SetSizeDelta({1366, 768});
        }
        eng::UiRect* element = MakeElement("Element", canvas->Owner(), {100, 0}, {50, 50});
        const float scale = 1080.0f / 768;
        canvas->Layout();
        const Vector2 centre = canvas->WorldToScreenPoint(element->WorldCenter());
        if (c.mode != eng::RenderMode::WorldSpace) {
            EXPECT_NEAR(centre.x, 960 + 100 * scale, 0.05f) << c.what;
            EXPECT_NEAR(centre.y, 540, 0.05f) << c.what;
        }
        EXPECT_EQ(TopNames(centre), "Element") << c.what;
        // Measured from the projected centre rather than taken from scale, so it holds for the
        // world canvas too. That works because the canvas centre projects to x = 960 in each mode.
        // In the screen space modes it is 1.40625, so the second point lies 56 pixels on, beyond
        // the half width of 25 * 1.40625 = 35.
        const float pixelsPerReference = (centre.x - 960) / 100;
        EXPECT_EQ(TopNames({centre.x + 40 * pixelsPerReference, centre.y}), "") << c.what;
        // Otherwise this element would still be hit in the next round, and the result would read
        // "Element Element".
        canvas->Owner()->SetActive(false);
    }
}

// worldCamera is left unset. One reference unit is then one pixel from the screen centre, as on an
// overlay, so the element at -200 is found at 512 - 200 = 312.
TEST_F(UiHitTest, CameraCanvasWithoutItsCameraActsAsOverlay) {
    eng::Canvas* canvas = MakeCanvas("Canvas");
    canvas->renderMode = eng::RenderMode::ScreenSpaceCamera;
    MakeElement("Element", canvas->Owner(), {-200, 0});
    EXPECT_EQ(TopNames({312, 384}), "Element");
}

// Finger 0 lands on the element and finger 1 in an empty corner, while id 2 has no touch and
// counts as not over the UI. A lifted finger stops counting, but the mouse pointer still does
// until finger 0 touches elsewhere.
TEST_F(UiHitTest, PointerOverUiFollowsTheFingerOfThisFrame) {
    eng::Canvas* canvas = MakeCanvas("Canvas");
    MakeElement("Element", canvas->Owner());
    engine.Touch(0, eng::TouchPhase::Began, {512, 384});
    engine.Touch(1, eng::TouchPhase::Began, {5, 5});
    engine.RunFrames(1);
    EXPECT_TRUE(events->IsPointerOverUi(0));
    EXPECT_FALSE(events->IsPointerOverUi(1));
    EXPECT_FALSE(events->IsPointerOverUi(2));
    // The mouse (driven by finger 0) stays where finger 0 was lifted.
    engine.Touch(0, eng::TouchPhase::Ended, {512, 384});
    engine.RunFrames(2);
    EXPECT_FALSE(events->IsPointerOverUi(0));
    EXPECT_TRUE(events->IsPointerOverUi(eng::UiEventSystem::kMousePointer));
    engine.Touch(0, eng::TouchPhase::Began, {5, 5});
    engine.RunFrames(1);
    EXPECT_FALSE(events->IsPointerOverUi(eng::UiEventSystem::kMousePointer));
    EXPECT_EQ(eng::UiEventSystem::Current(), events);
    events->SetEnabled(false);
    EXPECT_EQ(eng::UiEventSystem::Current(), nullptr);
}

// One scene changed step by step, each step between two queries, so that a stale list of targets
// would show: a camera canvas (Low) with Back (400 x 400) and Front, and an overlay (High, sorted
// 10) with Top, all at the screen centre.
TEST_F(UiHitTest, TheHitListFollowsEachChange) {
    auto* cameraObject = eng::SceneObject::Create("UICamera");
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<eng::Camera>();
    eng::Canvas* low = MakeCanvas("Low", 0);
    low->renderMode = eng::RenderMode::ScreenSpaceCamera;
    low->worldCamera = camera;
    low->planeDistance = 10;
    eng::Canvas* high = MakeCanvas("High", 10);
    eng::UiRect* back = MakeElement("Back", low->Owner(), {}, {400, 400});
    eng::UiRect* front = MakeElement("Front", low->Owner());
    eng::UiRect* top = MakeElement("Top", high->Owner());
    eng::Transform& frontPose = front->GetTransform();
    struct Step {
        const char* what;
        std::function<void()> change;
        Vector2 point;
        const char* expected;
    };
    const Vector2 c{512, 384};
    // Each step starts from the scene the earlier ones left, so adding, removing or reordering a
    // step can change what the later strings should be.
    const Step steps[] = {
        {"as built", [] {}, c, "Top Front Back"},
        {"the overlay sorted below", [&] { high->sortingOrder = -1; }, c, "Front Back Top"},
        {"siblings swapped", [&] { frontPose.SetAsFirstSibling(); }, c, "Back Front Top"},
        {"front deactivated", [&] { front->Owner()->SetActive(false); }, c, "Back Top"},
        {"front back on, moved right by its transform",
         [&] {
             front->Owner()->SetActive(true);
             // 300 to the right puts its centre at 812, outside Back, which ends at 712. Front
             // spans 762 to 862, so the next step's point at 872 misses.
             frontPose.SetLocalPosition({300, 0, 0});
         },
         {812, 384},
         "Front"},
        {"beyond its half width it is missed", [] {}, {872, 384}, ""},
        {"turned by 45 degrees its corner reaches there",
         [&] {
             // Turned, the square reaches 50 * 1.414 = 70.7 from its centre along x, which takes
             // in the point 60 away.
             frontPose.SetLocalEulerAngles({0, 0, 45});
         },
         {872, 384},
         "Front"},
        {"the camera moved and turned: the canvas follows it",
         [&] {
             cameraObject->GetTransform().SetPosition({5, 2, -30});
             cameraObject->GetTransform().SetEulerAngles({0, 30, 0});
         },
         {872, 384},
         "Front"},
        {"raycast target off",
         [&] { front->GetComponent<eng::Image>()->raycastTarget = false; },
         {812, 384},
         ""},
        {"back resized",
         [&] {
             // The point is 100 from the centre: inside the old half width of 200, outside the new
             // one of 50.
             back->SetSizeDelta({100, 100});
         },
         {512 + 100, 384},
         ""},
        {"top moved under the camera canvas",
         [&] { top->GetTransform().SetParent(&low->GetTransform(), false); }, c, "Top Back"},
        {"back destroyed",
         [&] {
             eng::SceneObject::Destroy(back->Owner());
             engine.RunFrames(1);
         },
         c, "Top"},
    };
    for (const Step& step : steps) {
        (void)TopNames(step.point);
        step.change();
        EXPECT_EQ(TopNames(step.point), step.expected) << step.what;
    }
}

}  // namespace
