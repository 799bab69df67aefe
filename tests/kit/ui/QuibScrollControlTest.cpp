// Scroll lists from small templates: a horizontal list whose items lift upwards, and a vertical
// one; the direction decision, sizing, insertion by position, drops over and outside the list,
// and the reload behind a slide.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/Instantiate.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Camera.h"
#include "engine/test/TestContent.h"
#include "foundation/extensions/RectTransformExtensions.h"
#include "kit/tools/QBTool.h"
#include "kit/ui/ButtonFixture.h"
#include "kit/ui/QuibScrollControl.h"
#include "kit/ui/QuibScrollDragButton.h"

namespace kit::test {
namespace {

namespace rect = foundation::RectTransformExtensions;

// A behaviour with nothing of its own, used to run a list's routine on an object other than the
// list.
class RoutineHost : public eng::Behaviour {};

// A list of `items` items (named Item0...) of 100 x 100 cells; the scroll view scrolls along one
// axis; the items lift out in `liftType`.
std::string ListTemplate(bool horizontal, int items, DragMoveType liftType) {
    // A comma goes before each item but the first, so a list of no items still gives valid JSON.
    // The lift type is written as its number.
    std::string children;
    for (int i = 0; i < items; ++i) {
        children += std::string(i ? ", " : "") + R"({"name": "Item)" + std::to_string(i) +
                    R"(", "components": [{"type": "eng::UiRect"}, {"type": "eng::Image"},
                       {"type": "kit::QuibScrollDragButton", "fields": {"m_DefaultDragType": )" +
                    std::to_string(static_cast<int>(liftType)) + "}}]}";
    }
    // The two flags are opposites, so the view scrolls along exactly one axis. The scroll content
    // is the grid's rect, found through its id.
    return std::string(R"({"name": "List", "components": [
        {"type": "eng::UiRect", "fields": {"sizeDelta": [300, 300], "pivot": [0, 1]}},
        {"type": "eng::ScrollView", "fields": {"content": {"ref": "grid#eng::UiRect"},
                                               "horizontal": )") +
           (horizontal ? "true" : "false") + R"(, "vertical": )" + (horizontal ? "false" : "true") +
           R"(}},
        {"type": "kit::QuibScrollControl"}],
      "children": [{"id": "grid", "name": "Grid", "components": [
          {"type": "eng::UiRect", "fields": {"sizeDelta": [300, 100], "pivot": [0, 1]}},
          {"type": "eng::GridLayout", "fields": {"cellSize": [100, 100], "constraint": 1,
                                                 "constraintCount": 1}}],
        "children": [)" +
           children + "]}]}";
}

class ScrollList : public ButtonFixture {
protected:
    // The UI camera is kept by QuibMainController and not by the fixture. Clearing it here, even
    // after a failed assertion has left a test early, keeps a later test from seeing a camera that
    // is gone.
    ~ScrollList() override { QuibMainController::SetUICamera(nullptr); }

    // Hides the Make of ButtonFixture for this suite: it returns a whole list, not a single
    // button.
    QuibScrollControl* Make(bool horizontal, int items,
                            DragMoveType liftType = DragMoveType::Vertical) {
        // The counter gives each list of a test its own name and file, so a later list is not
        // mixed up with the template of an earlier one.
        const std::string name = "List" + std::to_string(made_++);
        content_.Write(name + ".tmpl.json", ListTemplate(horizontal, items, liftType));
        const auto asset = eng::ObjectTemplate::Load(
            {content_.Path() / (name + ".tmpl.json"), name, name + ".tmpl.json", {}});
        const auto made = std::dynamic_pointer_cast<eng::ObjectTemplate>(asset);
        EXPECT_NE(made, nullptr);
        // A template that did not load gives null after the recorded failure, and callers assert
        // on it before going on.
        if (!made) return nullptr;
        eng::SceneObject* list = eng::Instantiate(*made, Canvas());
        // One frame lets the list and its items start before a test touches them.
        engine.RunFrames(1);
        return list->GetComponent<QuibScrollControl>();
    }
    static eng::SceneObject* Item(QuibScrollControl& list, int index) {
        // Counts the grid's present children, so the indexes shift as soon as an item is lifted
        // out. Fetch the items a test needs before lifting.
        return list.GridGroup()->GetTransform().GetChild(static_cast<size_t>(index))->Owner();
    }
    static QuibScrollDragButton* Button(QuibScrollControl& list, int index) {
        return Item(list, index)->GetComponent<QuibScrollDragButton>();
    }
    // Presses the item, begins a drag there and moves by `by`.
    static void Lift(QuibScrollDragButton& button, eng::Vector2 by) {
        eng::PointerEvent event;
        // Only the position moves later. The press position stays at (500, 500), so the difference
        // between the two is exactly `by`, the movement that decides the direction.
        event.position = event.pressPosition = {500, 500};
        button.OnPointerDown(event);
        button.OnBeginDrag(event);
        event.position = {500 + by.x, 500 + by.y};
        button.OnDrag(event);
    }
    // A UI camera looking at the list, and the screen point over the middle of its hit area.
    eng::Vector2 OverList(QuibScrollControl& list) {
        // The collider's centre is in the list's own space and has to be turned into world space
        // before a camera can be aimed at it.
        const eng::Vector3 middle = list.GetTransform().TransformPoint(list.Collider()->center);
        eng::SceneObject* object = eng::SceneObject::Create("UICamera");
        object->GetTransform().SetPosition({middle.x, middle.y, middle.z - 100});
        auto* camera = object->AddComponent<eng::Camera>();
        // An orthographic view keeps the list's size on screen independent of the 100 units
        // between it and the camera.
        camera->orthographic = true;
        camera->orthographicSize = 1000;
        // This setting outlasts the helper, so a test that goes on with another list clears it
        // before the next round.
        QuibMainController::SetUICamera(camera);
        const eng::Vector3 screen = camera->WorldToScreenPoint(middle);
        return {screen.x, screen.y};
    }
    // A tap there: the pointer was there last, as the drop reads it.
    void PointerAt(eng::Vector2 at) {
        // Press and release get a frame each, so that the input takes in both. The tests end the
        // drag with an empty event, which leaves this last pointer position as the one place the
        // drop can learn where it happened.
        engine.Touch(0, eng::TouchPhase::Began, at);
        engine.RunFrames(1);
        engine.Touch(0, eng::TouchPhase::Ended, at);
        engine.RunFrames(1);
    }

    eng::test::TestContent content_;
    int made_ = 0;
};

TEST_F(ScrollList, TheFirstMovementDecidesTheDirection) {
    // One degree past the diagonal, to pin down which side the tie at 45 degrees falls on.
    const float rad46 = 46 * std::numbers::pi_v<float> / 180;
    struct Case {
        const char* what;
        DragMoveType liftType;
        eng::Vector2 move;
        DragMoveType expected;
        bool scrolls, lifted;
    };
    // The list scrolls horizontally, so movement along x goes to the scroll view and movement
    // along y lifts an item of the vertical type. The move (1, 1) has a squared length of 1 + 1 =
    // 2, too little to decide; (10, 10) has 200 and lies on the diagonal; the 46 degree move is
    // about (6.9, 7.2).
    const Case cases[] = {
        {"squared move 2 stays undecided",
         DragMoveType::Vertical,
         {1, 1},
         DragMoveType::None,
         false,
         false},
        {"45 degrees is horizontal: scrolls",
         DragMoveType::Vertical,
         {10, 10},
         DragMoveType::Horizontal,
         true,
         false},
        {"46 degrees is vertical: lifts",
         DragMoveType::Vertical,
         {10 * std::cos(rad46), 10 * std::sin(rad46)},
         DragMoveType::Vertical,
         false,
         true},
        {"Both lifts at once", DragMoveType::Both, {0, 0}, DragMoveType::Both, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QuibScrollControl* list = Make(true, 3, c.liftType);
        ASSERT_NE(list, nullptr);
        QuibScrollDragButton& button = *Button(*list, 1);
        Lift(button, c.move);
        EXPECT_EQ(button.CurMoveType, c.expected);
        EXPECT_EQ(list->ScrollRect()->IsDragging(), c.scrolls);
        // The drag counts as begun and the grid stops laying out in each of these cases, even
        // while the direction is still undecided.
        EXPECT_TRUE(list->InDrag);
        EXPECT_FALSE(list->GridGroup()->Enabled());
        eng::SceneObject* parent = button.Owner()->Parent();
        // A lifted item hangs under the drag root. One that scrolls or is undecided stays a child
        // of the grid.
        EXPECT_EQ(parent, c.lifted ? list->DragRootObj() : list->GridGroup()->Owner());
        if (c.lifted) {
            // The expected place is worked out from the same screen point the drag event carried.
            // Its depth is dropped because a lifted item is expected at z 0.
            eng::Vector3 finger =
                QBTool::GetScreenToUIWorldPos(eng::Vector2{500 + c.move.x, 500 + c.move.y});
            finger.z = 0;
            EXPECT_NEAR((button.GetTransform().Position() - finger).Magnitude(), 0, 1e-3);
        }
        eng::SceneObject::Destroy(list->Owner());
        engine.RunFrames(1);
    }
}

TEST_F(ScrollList, InitSizeFitsTheGridToItsItems) {
    // The expected size is cells * size + gaps * spacing + padding along the scroll axis. The
    // padding is 3 + 4 = 7 for a height and 1 + 2 = 3 for a width. Seven items in three columns
    // make three rows: 150 + 10 + 7 = 167. Without items there are no rows and the gap count is
    // -1, which gives -5 + 7 = 2.
    struct Case {
        const char* what;
        bool horizontal;
        int items;
        eng::GridConstraint constraint;
        int constraintCount;
        eng::Vector2 cell;
        float expected;  // the width of a horizontal list, the height of a vertical one
    };
    using eng::GridConstraint;
    // Spacing (10, 5), padding left 1, right 2, top 3, bottom 4.
    const Case cases[] = {
        {"three fixed columns, 7 items: 3 rows",
         false,
         7,
         GridConstraint::FixedColumnCount,
         3,
         {100, 50},
         3 * 50 + 2 * 5 + 7},
        {"three fixed columns, no items",
         false,
         0,
         GridConstraint::FixedColumnCount,
         3,
         {100, 50},
         -5 + 7},
        {"flexible: as many columns as fit the width",
         false,
         7,
         GridConstraint::Flexible,
         1,
         {100, 50},
         3 * 50 + 2 * 5 + 7},
        {"flexible with cells of no width: one column",
         false,
         7,
         GridConstraint::Flexible,
         1,
         {0, 50},
         7 * 50 + 6 * 5 + 7},
        {"horizontal, two rows, 3 items: 2 columns",
         true,
         3,
         GridConstraint::Flexible,
         2,
         {100, 50},
         2 * 100 + 10 + 3},
        {"horizontal with no row count: one row",
         true,
         3,
         GridConstraint::Flexible,
         0,
         {100, 50},
         3 * 100 + 2 * 10 + 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QuibScrollControl* list = Make(c.horizontal, c.items);
        ASSERT_NE(list, nullptr);
        eng::GridLayout& grid = *list->GridGroup();
        grid.SetCellSize(c.cell);
        grid.SetSpacing({10, 5});
        grid.SetPadding({1, 2, 3, 4});
        grid.SetConstraint(c.constraint);
        grid.SetConstraintCount(c.constraintCount);
        auto* gridRect = grid.GetComponent<eng::UiRect>();
        // A flexible vertical grid takes its column count from this width: 300 / 100 = 3. Spacing
        // and padding are left out of that count, since three columns with them would need 323 and
        // only two would fit, making four rows. For a horizontal list the width is the result, and
        // InitSize replaces it.
        rect::SetWidth(gridRect, 300);
        list->InitSize();
        // Two cases guard a division by zero. Cells of no width count as one column, so seven rows
        // give 350 + 30 + 7 = 387, and a row count of 0 counts as one row, so three columns give
        // 300 + 20 + 3 = 323.
        EXPECT_FLOAT_EQ(c.horizontal ? rect::GetWidth(gridRect) : rect::GetHeight(gridRect),
                        c.expected);
        eng::SceneObject::Destroy(list->Owner());
        engine.RunFrames(1);
    }
}

TEST_F(ScrollList, InsertByPositionCountsTheItemsBeforeTheObject) {
    struct Case {
        const char* what;
        float x;
        int expected;
    };
    // The items stand at x 0, 100 and 200. An object at 150 has two of them before it and so takes
    // index 2; at -50 it has none and at 250 it has three.
    const Case cases[] = {{"between the second and the third", 150, 2},
                          {"before all", -50, 0},
                          {"after all", 250, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QuibScrollControl* list = Make(true, 3);
        ASSERT_NE(list, nullptr);
        // With the layout running, the grid would put the items back into their cells and undo the
        // positions set below.
        list->SetGridEnable(false);
        for (int i = 0; i < 3; ++i)
            Item(*list, i)->GetTransform().SetPosition({100.0f * static_cast<float>(i), 0, 0});
        eng::SceneObject* loose = eng::SceneObject::Create("Loose", Canvas());
        loose->GetTransform().SetPosition({c.x, 0, 0});
        list->Insert(*loose);
        // The object changes parents from the canvas to the grid, so destroying the list
        // afterwards takes it along.
        EXPECT_EQ(loose->Parent(), list->GridGroup()->Owner());
        EXPECT_EQ(loose->GetTransform().SiblingIndex(), c.expected);
        eng::SceneObject::Destroy(list->Owner());
        engine.RunFrames(1);
    }
}

TEST_F(ScrollList, ADropOverTheListPutsTheItemBackAndOneOutsideStays) {
    for (const bool over : {true, false}) {
        SCOPED_TRACE(over ? "over the list" : "outside");
        QuibScrollControl* list = Make(true, 3);
        ASSERT_NE(list, nullptr);
        const eng::Vector2 overList = OverList(*list);
        // Read while the grid still holds its three items, because the expected cell below is
        // measured from this height.
        const float height = rect::GetHeight(list->GridGroup()->GetComponent<eng::UiRect>());
        QuibScrollDragButton& button = *Button(*list, 1);
        // Taken before the lift, while the index still means the third item.
        eng::SceneObject* third = Item(*list, 2);
        // A move straight up is across the scroll axis, so the item leaves the grid and does not
        // scroll the list.
        Lift(button, {0, 50});
        ASSERT_EQ(button.Owner()->Parent(), list->DragRootObj());
        const eng::Vector3 dropped = button.GetTransform().Position();
        // 5000 pixels to the right lies far outside the hit area, whose middle is the point over
        // the list.
        PointerAt(over ? overList : eng::Vector2{overList.x + 5000, overList.y});
        button.OnEndDrag({});
        // The drag ends for the list and the button at once, before the tween has run.
        EXPECT_FALSE(list->InDrag);
        EXPECT_FALSE(button.InDrag());

        // The tween runs 0.2 s; the grid comes back on 0.3 s after the relayout began.
        eng::SceneObject* moving = over ? button.Owner() : third;
        // The middle of the second cell: one and a half cells of 100 along x, and half a cell
        // below the grid's height.
        const eng::Vector3 cell{1.5f * 100, height - 50, 0};
        // The checks fall at 0.1 s, halfway through the tween; at 0.22 s, when the item has
        // arrived but the grid is still off; and at 0.32 s, when the grid is on again. Switching
        // it on earlier would let the layout cut the tween short.
        engine.RunSeconds(0.1f);
        EXPECT_GT((moving->GetTransform().LocalPosition() - cell).Magnitude(), 1);
        engine.RunSeconds(0.12f);
        EXPECT_NEAR((moving->GetTransform().LocalPosition() - cell).Magnitude(), 0, 1e-3);
        EXPECT_FALSE(list->GridGroup()->Enabled());
        engine.RunSeconds(0.1f);
        EXPECT_TRUE(list->GridGroup()->Enabled());
        if (over) {
            EXPECT_EQ(button.Owner()->Parent(), list->GridGroup()->Owner());
            EXPECT_EQ(button.Owner()->GetTransform().SiblingIndex(), 1);
        } else {
            // An item dropped outside is not taken back. It keeps its parent and its place, and
            // the third item becomes the second.
            EXPECT_EQ(button.Owner()->Parent(), list->DragRootObj());
            EXPECT_NEAR((button.GetTransform().Position() - dropped).Magnitude(), 0, 1e-3);
            EXPECT_EQ(third->GetTransform().SiblingIndex(), 1);
        }
        eng::SceneObject::Destroy(list->Owner());
        QuibMainController::SetUICamera(nullptr);
        engine.RunFrames(1);
    }
}

TEST_F(ScrollList, AReloadEndsWithTouchAndScrollingOnHoweverItEnds) {
    // The ways a reload can be cut short. Each of them has to leave touch and scrolling as they
    // were, because the reload switches both off at its start.
    enum class Stop { None, Deactivate, Destroy, DeactivateUnderAnotherHost };
    struct Case {
        const char* what;
        Stop stop;
    };
    const Case cases[] = {
        {"run to its end", Stop::None},
        {"list deactivated", Stop::Deactivate},
        {"list destroyed", Stop::Destroy},
        {"list deactivated, another host runs it", Stop::DeactivateUnderAnotherHost}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QuibScrollControl* list = Make(true, 3);
        ASSERT_NE(list, nullptr);
        eng::SceneObject* grid = list->GridGroup()->Owner();
        int loads = 0;
        // The loader holds plain references to the counter and the grid, so it must not run after
        // the grid is destroyed. The early stops check this by expecting no load.
        auto load = [&loads, grid] {
            ++loads;
            eng::SceneObject* item = eng::SceneObject::Create("New", grid);
            item->AddComponent<eng::UiRect>();
            item->AddComponent<QuibScrollDragButton>();
        };
        // The host decides what ends the routine. Run by the list itself, it is bound to the
        // list's object; run by another object, it goes on while the list is inactive, and the
        // list has to release touch and scrolling all the same.
        eng::Behaviour* host = list;
        if (c.stop == Stop::DeactivateUnderAnotherHost)
            host = eng::SceneObject::Create("Host")->AddComponent<RoutineHost>();
        host->StartRoutine(list->LoadItemList(load));
        engine.RunFrames(1);
        // After one frame the reload has already locked both, so the checks at the end show a real
        // release.
        EXPECT_FALSE(QuibMainController::TouchEnable());
        EXPECT_FALSE(list->ScrollRect()->Enabled());
        eng::ScrollView* view = list->ScrollRect();
        switch (c.stop) {
            case Stop::None:
                engine.RunSeconds(1);
                EXPECT_EQ(loads, 1);
                // The three old items are gone and only the one from the loader is left, with the
                // grid slid back to its resting height.
                EXPECT_EQ(grid->GetTransform().ChildCount(), 1u);
                EXPECT_NEAR(grid->GetTransform().LocalPosition().y, 0, 1e-3);
                break;
            case Stop::Deactivate:
            case Stop::DeactivateUnderAnotherHost:
                // 0.1 s is still within the slide, before the loader is called.
                engine.RunSeconds(0.1f);
                list->Owner()->SetActive(false);
                engine.RunSeconds(1);
                EXPECT_EQ(loads, 0);
                break;
            case Stop::Destroy:
                engine.RunSeconds(0.1f);
                eng::SceneObject::Destroy(list->Owner());
                engine.RunSeconds(1);
                EXPECT_EQ(loads, 0);
                // The view went with the list, so it must not be asked again below.
                view = nullptr;
                break;
        }
        // Touch is switched on the controller and not on the list, so a reload that ended without
        // releasing it would block input long after the list is gone.
        EXPECT_TRUE(QuibMainController::TouchEnable());
        if (view) {
            EXPECT_TRUE(view->Enabled());
        }
        // The destroyed list is not destroyed a second time. A separate host is not part of the
        // list and needs its own removal.
        if (c.stop != Stop::Destroy) eng::SceneObject::Destroy(list->Owner());
        if (host != list) eng::SceneObject::Destroy(host->Owner());
        engine.RunFrames(1);
    }
}

}  // namespace
}  // namespace kit::test
