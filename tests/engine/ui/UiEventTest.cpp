/*
 * Feeds touches to the UI event system frame by frame and compares the exact order of events with
 * a text journal. A probe, a trigger, a button and a ticker all write to that journal, and the
 * ticker's "|" closes each frame, so an expected string shows both the order and the frame of an
 * event. Tests either script raw touches or use the engine's tap and drag helpers, and also check
 * where a scroll view's content ends up. The journal is global and must be cleared between
 * sequences.
 */
#include <string>
#include <vector>

#include "engine/test/ConsoleCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiEventTrigger.h"
#include "engine/ui/UiFixture.h"

namespace {

using eng::TouchPhase;
using eng::Vector2;

std::string journal;

// Puts a space before every entry but the first, so expected strings have single spaces and none
// at the ends.
void Note(const std::string& entry) { journal += (journal.empty() ? "" : " ") + entry; }

// Sits on the button's object beside the Button itself, so down and up are noted even when the
// button refuses the click.
class PressProbe : public eng::Behaviour,
                   public eng::PointerDownHandler,
                   public eng::PointerUpHandler {
public:
    void OnPointerDown(const eng::PointerEvent&) override { Note("down"); }
    void OnPointerUp(const eng::PointerEvent&) override { Note("up"); }
};

class Ticker : public eng::Behaviour {
public:
    void Tick() override { Note("|"); }
};

// A list 600 x 600 (a scroll view, whose drags a trigger also notes) with content 1200 wide,
// holding a button 100 x 100 at the screen centre; the drag threshold is 10 pixels. Each frame
// ends with "|" from a Tick.
class UiEventTest : public ui_test::UiFixture {
protected:
    UiEventTest() {
        journal.clear();
        events->pixelDragThreshold = 10;
        eng::Canvas* canvas = ui_test::MakeCanvas("Canvas");
        eng::UiRect* list = ui_test::MakeElement("List", canvas->Owner(), {}, {600, 600});
        auto* trigger = list->Owner()->AddComponent<eng::UiEventTrigger>();
        trigger->AddListener(eng::UiEventType::BeginDrag,
                             [](const eng::PointerEvent&) { Note("beginDrag"); });
        // Notes the horizontal delta since the last drag event, cut to a whole number; vertical
        // movement does not show in the journal.
        trigger->AddListener(eng::UiEventType::Drag, [](const eng::PointerEvent& e) {
            Note("drag" + std::to_string(static_cast<int>(e.delta.x)));
        });
        trigger->AddListener(eng::UiEventType::EndDrag,
                             [](const eng::PointerEvent&) { Note("endDrag"); });
        trigger->AddListener(eng::UiEventType::PointerClick,
                             [](const eng::PointerEvent&) { Note("listClick"); });
        scroll = list->Owner()->AddComponent<eng::ScrollView>();
        auto* content = eng::SceneObject::Create("Content", list->Owner());
        scroll->content = content->AddComponent<eng::UiRect>();
        // Twice the list's width but the same height: the content can move (1200 - 600) / 2 = 300
        // to either side and not at all up or down.
        scroll->content->SetSizeDelta({1200, 600});
        // The button hangs below the content, so a drag that starts on it has to pass up to the
        // list, where the trigger and the scroll view take it.
        eng::UiRect* rect = ui_test::MakeElement("Button", content);
        rect->Owner()->AddComponent<PressProbe>();
        button = rect->Owner()->AddComponent<eng::Button>();
        button->onClick.AddListener([] { Note("click"); });
        eng::SceneObject::Create("Ticker")->AddComponent<Ticker>();
    }

    eng::Button* button = nullptr;
    eng::ScrollView* scroll = nullptr;
};

TEST_F(UiEventTest, ScriptedTouchesGiveTheirEvents) {
    struct Step {
        TouchPhase phase;
        Vector2 position;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;  // one touch per frame, finger 0
        const char* expected;
        float contentX = 0;  // where the drags left the content
        bool interactable = true;
    };
    // The centre of a 1024 x 768 screen, and of the button while the content is at rest.
    const Vector2 c{512, 384};
    // Each step is one frame and so one "|". The threshold must be exceeded: 10 pixels still
    // click, 11 drag. A drag's delta is the finger's own, so 400 is noted although the content
    // stops at 300. A release far from the press with no move between gives up, beginDrag, drag
    // and endDrag in that one frame. The point 200 to the right misses the button, which reaches
    // 50 from the centre, but hits the list, which reaches 300; (5, 5) misses both.
    const Case cases[] = {
        {"a tap clicks in the release frame, before Tick",
         {{TouchPhase::Began, c}, {TouchPhase::Ended, c}},
         "down | up click |"},
        {"moving exactly the threshold does not drag",
         {{TouchPhase::Began, c},
          {TouchPhase::Moved, c + Vector2{10, 0}},
          {TouchPhase::Ended, c + Vector2{10, 0}}},
         "down | | up click |",
         0},
        {"one pixel more drags the list: the button gets up at once and no click",
         {{TouchPhase::Began, c},
          {TouchPhase::Moved, c + Vector2{11, 0}},
          {TouchPhase::Ended, c + Vector2{11, 0}}},
         "down | up beginDrag drag11 | endDrag |",
         11},
        {"dragging on gives the deltas, a still finger none",
         {{TouchPhase::Began, c},
          {TouchPhase::Moved, c + Vector2{20, 0}},
          {TouchPhase::Stationary, c + Vector2{20, 0}},
          {TouchPhase::Moved, c + Vector2{25, 0}},
          {TouchPhase::Ended, c + Vector2{25, 0}}},
         "down | up beginDrag drag20 | | drag5 | endDrag |",
         25},
        {"the content stops where it covers the list",
         {{TouchPhase::Began, c},
          {TouchPhase::Moved, c + Vector2{400, 30}},
          {TouchPhase::Ended, c + Vector2{400, 30}}},
         "down | up beginDrag drag400 | endDrag |",
         300},
        {"a release off the button clicks nothing",
         {{TouchPhase::Began, c}, {TouchPhase::Ended, c + Vector2{200, 0}}},
         "down | up beginDrag drag200 endDrag |",
         200},
        {"a canceled touch gets up but no click",
         {{TouchPhase::Began, c}, {TouchPhase::Canceled, c}},
         "down | up |"},
        {"a button that is not interactable still gets down and up",
         {{TouchPhase::Began, c}, {TouchPhase::Ended, c}},
         "down | up |",
         0,
         false},
        {"a press on the list alone clicks the list",
         {{TouchPhase::Began, c + Vector2{200, 0}}, {TouchPhase::Ended, c + Vector2{200, 0}}},
         "| listClick |"},
        {"a touch on nothing gives nothing",
         {{TouchPhase::Began, {5, 5}}, {TouchPhase::Ended, {5, 5}}},
         "| |"},
    };
    scroll->vertical = false;
    for (const Case& k : cases) {
        button->interactable = k.interactable;
        // Earlier drags leave the content, and the button with it, off centre; without this the
        // next press at the centre could miss the button.
        scroll->content->SetAnchoredPosition({});
        engine.RunFrames(1);
        // Must follow the frame above, which writes a "|" of its own.
        journal.clear();
        for (const Step& step : k.steps) {
            // Sets the touch for the coming frame; the events are noted when that frame runs.
            engine.Touch(0, step.phase, step.position);
            engine.RunFrames(1);
        }
        EXPECT_EQ(journal, k.expected) << k.what;
        EXPECT_EQ(scroll->content->AnchoredPosition(), (Vector2{k.contentX, 0})) << k.what;
        // Holds for taps and canceled touches as well: no sequence may leave the scroll view in a
        // drag.
        EXPECT_FALSE(scroll->IsDragging()) << k.what;
    }
}

TEST_F(UiEventTest, TapObjectTapsOrSaysWhatIsInTheWay) {
    EXPECT_TRUE(engine.TapObject("Canvas/List/Content/Button"));
    EXPECT_EQ(journal, "down | up click |");
    journal.clear();
    // Made last under the canvas and placed at the centre, so it lies over the button and takes
    // the hit.
    eng::UiRect* cover = ui_test::MakeElement("Cover", engine.GetWorld().FindByName("Canvas"));
    eng::test::ConsoleCapture console;
    EXPECT_FALSE(engine.TapObject("Canvas/List/Content/Button"));
    EXPECT_FALSE(engine.TapObject("Canvas/Missing"));
    // Not even a "|" was written: a refused tap returns before it runs a frame.
    EXPECT_EQ(journal, "");
    EXPECT_TRUE(console.Contains("\"Cover\" is hit before \"Canvas/List/Content/Button\""));
    EXPECT_TRUE(console.Contains("no active UI object \"Canvas/Missing\""));
    cover->Owner()->SetActive(false);
    // 33 pixels in 3 steps make 11 each, so the first step alone passes the threshold of 10. The
    // release comes in a frame of its own. With the cover inactive, the button can be hit again.
    EXPECT_TRUE(engine.Drag("Canvas/List/Content/Button", {33, 0}, 3));
    EXPECT_EQ(journal, "down | up beginDrag drag11 | drag11 | drag11 | endDrag |");
}

TEST_F(UiEventTest, ADisabledEventSystemTakesNoTouches) {
    events->SetEnabled(false);
    // The button is found and the touch is sent over two frames, so the result is true even though
    // no system turns it into events.
    EXPECT_TRUE(engine.TapObject("Canvas/List/Content/Button"));
    EXPECT_EQ(journal, "| |");
}

TEST_F(UiEventTest, OnlyTheLastActivatedEventSystemHandlesATap) {
    auto* second = eng::SceneObject::Create("Second")->AddComponent<eng::UiEventSystem>();
    EXPECT_TRUE(engine.TapObject("Canvas/List/Content/Button"));
    // Had both systems handled the touch, each entry would stand here twice.
    EXPECT_EQ(journal, "down | up click |");
    journal.clear();
    second->Owner()->SetActive(false);  // the first is current again
    EXPECT_EQ(eng::UiEventSystem::Current(), events);
    EXPECT_TRUE(engine.TapObject("Canvas/List/Content/Button"));
    EXPECT_EQ(journal, "down | up click |");
}

TEST_F(UiEventTest, TheScrollViewMovesItsContentOnlyWhileItTakesTheDrag) {
    const Vector2 c{512, 384};
    // Puts the content back first, so the positions checked below are each drag's own movement.
    // Two steps of (-20, 15) are 25 pixels long each, enough to start a drag at once.
    auto drag = [&](Vector2 by) {
        scroll->content->SetAnchoredPosition({});
        return engine.Drag("Canvas/List/Content/Button", by, 2);
    };
    // The content is as high as the list: it moves only sideways.
    ASSERT_TRUE(drag({-40, 30}));
    EXPECT_EQ(scroll->content->AnchoredPosition(), (Vector2{-40, 0}));
    scroll->horizontal = false;
    ASSERT_TRUE(drag({-40, 30}));
    // With sideways movement off, the 30 upwards has no effect either, as the content has no spare
    // height.
    EXPECT_EQ(scroll->content->AnchoredPosition(), (Vector2{}));
    scroll->horizontal = true;
    scroll->SetEnabled(false);
    ASSERT_TRUE(drag({-40, 0}));
    EXPECT_EQ(scroll->content->AnchoredPosition(), (Vector2{})) << "off, it takes no drags";
    scroll->SetEnabled(true);

    // An item passes its drag on; stopping the movement leaves the content where it is.
    eng::PointerEvent event;
    // These events are built by hand and passed straight to the scroll view, without the event
    // system. Press and current position must start out equal, so that the later positions measure
    // the movement from the press.
    event.pressPosition = event.position = c;
    scroll->content->SetAnchoredPosition({});
    scroll->OnBeginDrag(event);
    event.position = c + Vector2{-50, 0};
    scroll->OnDrag(event);
    EXPECT_TRUE(scroll->IsDragging());
    // Ends the drag from the scroll view's side while the finger is still down. The next OnDrag,
    // at -80, is ignored, so the content stays at the -50 it had reached.
    scroll->StopMovement();
    event.position = c + Vector2{-80, 0};
    scroll->OnDrag(event);
    EXPECT_EQ(scroll->content->AnchoredPosition(), (Vector2{-50, 0}));
    EXPECT_FALSE(scroll->IsDragging());
}

}  // namespace
