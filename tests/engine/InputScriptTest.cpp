/*
 * Plays JSON input scripts into a running engine and checks what the game sees, in which frame,
 * and how a script or a step fails. Parse and Load turn text into a Read with a script or an
 * error; Run plays a script for a number of frames, RunToEnd until it is through, and both return
 * a Replay with the outcome. Small behaviours stand in for the game, changing the scene after some
 * ticks or logging input. Replay frames count from 0 in each run while engine frames go on, so
 * tests note a start frame and compare differences.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input.h"
#include "engine/InputScript.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/gfx/Texture2D.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiFixture.h"
#include "meta/TypeBuilder.h"

namespace {

using namespace std::literals;

using eng::InputScript;

// A button in the middle of the screen; each click notes its frame.
class ScriptFixture : public ui_test::UiFixture {
protected:
    // The engine comes from the base class, so it exists before the canvas is built. The listener
    // reads the frame number while the click is being handled, which ties the entry to the frame
    // that caused it.
    ScriptFixture() {
        eng::Canvas* canvas = ui_test::MakeCanvas("Canvas");
        eng::UiRect* rect = ui_test::MakeElement("Ok", canvas->Owner(), {}, {200, 80});
        rect->Owner()->AddComponent<eng::Button>()->onClick.AddListener(
            [this] { clicks.push_back(eng::Time::FrameCount()); });
    }

    // A parse error marks the test as failed without ending it, and the caller goes on with an
    // empty script. The check comes before the move because a refused text leaves no script to
    // move from.
    InputScript Script(const std::string& json) {
        InputScript::Read read = InputScript::Parse(json);
        EXPECT_TRUE(read.script) << read.error;
        return read.script ? std::move(*read.script) : InputScript{};
    }

    // Engine frame numbers in click order, so they are compared with a start frame taken in the
    // same test.
    std::vector<int> clicks;
};

TEST_F(ScriptFixture, AReplayedTapClicksAsTheDriversTapDoes) {
    engine.RunFrames(2);
    const int before = eng::Time::FrameCount();
    ASSERT_TRUE(engine.TapObject("Canvas/Ok"));
    ASSERT_EQ(clicks.size(), 1u);
    // Frames from the call to the click. The replay is held against this measured value, so the
    // test does not fix where the click falls, just that driver and script agree.
    const int direct = clicks.front() - before;
    EXPECT_EQ(eng::Time::FrameCount() - before, 2);

    clicks.clear();
    const int start = eng::Time::FrameCount();
    const InputScript script =
        Script(R"({"events": [{"frame": 0, "type": "tap", "path": "Canvas/Ok"}]})");
    // A tap takes two frames, the press in frame 0 and the release in frame 1.
    EXPECT_EQ(script.Length(), 2);
    const InputScript::Replay replay = script.Run(engine.GetEngine(), script.Length());
    EXPECT_TRUE(replay.ok) << replay.error;
    EXPECT_EQ(replay.frames, 2);
    // One click, in the release frame, as with the driver.
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks.front() - start, direct);
}

TEST_F(ScriptFixture, FingerEventsAtTheButtonClickIt) {
    // The screen is 1024 x 768, the button 200 x 80 at its centre.
    const InputScript script = Script(R"({"events": [
        {"frame": 1, "type": "up", "x": 520, "y": 390},
        {"frame": 0, "type": "down", "x": 512, "y": 384},
        {"frame": 1, "type": "move", "x": 515, "y": 386}
    ]})");
    // Sorted by frame; one frame's events keep the file's order.
    ASSERT_EQ(script.Events().size(), 3u);
    // The entry is the event's place in the file. The down of frame 0 moves to the front, while
    // the up and the move share frame 1 and stay as written, the up first.
    EXPECT_EQ(script.Events()[0].entry, 1);
    EXPECT_EQ(script.Events()[1].entry, 0);
    EXPECT_EQ(script.Events()[2].entry, 2);
    const int start = eng::Time::FrameCount();
    ASSERT_TRUE(script.Run(engine.GetEngine(), 3).ok);
    // The button covers x 412 to 612 and y 344 to 424, so the press and the release both lie on
    // it. The up of replay frame 1 falls in engine frame start + 2, and the third frame run adds
    // no click.
    EXPECT_EQ(clicks, std::vector<int>{start + 2});
}

// Notes what reaches the game, frame by frame.
class Journal : public eng::Behaviour {
public:
    // Entries read "<frame> <what>", such as "12 back"; a later test takes the number back from
    // the front.
    std::vector<std::string> seen;
    void Tick() override {
        // The back key is input state and has to be asked for in Tick, while the app events below
        // arrive as hooks.
        if (eng::Input::BackKeyDown()) Note("back");
    }
    void OnAppPaused(bool paused) override { Note(paused ? "paused" : "resumed"); }
    void OnAppFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnAppQuit() override { Note("quit"); }
    // Not a hook of the engine: a message event reaches it by the name under which the test
    // registers it.
    void OnAnswer(std::string text) { Note("answer:" + text); }

private:
    void Note(const std::string& what) {
        seen.push_back(std::to_string(eng::Time::FrameCount()) + " " + what);
    }
};

TEST_F(ScriptFixture, EachEventReachesTheGameInItsFrame) {
    // A message event carries just texts for the object, the method and the argument, so the
    // method has to be known by name before the replay gets to that event.
    meta::Registry::Global()
        .Type<Journal>("test::ScriptJournal")
        .Method("OnAnswer", &Journal::OnAnswer);
    auto* journal = eng::SceneObject::Create("Bridge")->AddComponent<Journal>();
    engine.RunFrames(1);
    const int f = eng::Time::FrameCount();
    const InputScript script = Script(R"({"events": [
        {"frame": 0, "type": "back"},
        {"frame": 1, "type": "pause", "value": true},
        {"frame": 2, "type": "pause", "value": false},
        {"frame": 2, "type": "focus", "value": false},
        {"frame": 3, "type": "message", "object": "Bridge", "method": "OnAnswer", "arg": "yes"},
        {"frame": 4, "type": "quit"},
        {"frame": 9, "type": "back"}
    ]})");
    // With -1 no frame count cuts the run short. The quit of frame 4 ends it after frames 0 to 4,
    // and the back of frame 9 is never played.
    const InputScript::Replay replay = script.Run(engine.GetEngine(), -1);
    EXPECT_TRUE(replay.ok);
    EXPECT_EQ(replay.frames, 5);  // the quit frame is the last
    EXPECT_FALSE(engine.GetEngine().IsRunning());
    // Pause, focus and messages act before their frame steps, so they carry the frame before.
    const auto at = [&](int frame, const char* what) {
        // f is the last frame before the replay, so replay frame 0 runs as engine frame f + 1.
        return std::to_string(f + frame) + " " + what;
    };
    // The back of replay frame 0 is seen in Tick, at f + 1. The pause of frame 1 acts before the
    // counter moves on and so is noted at f + 1 too, while the quit of frame 4 is noted inside its
    // own frame, at f + 5.
    EXPECT_EQ(journal->seen,
              (std::vector<std::string>{at(1, "back"), at(1, "paused"), at(2, "resumed"),
                                        at(2, "blur"), at(3, "answer:yes"), at(5, "quit")}));
}

// Moves its object to the side for a number of its own ticks, then shows it after a number of
// them (0: never; -1: it is shown from the start).
class Activator : public eng::Behaviour {
public:
    int ticksBefore = 0;
    int moveTicks = 0;
    // Not the object this component sits on: a hidden object gets no Tick and could not show
    // itself.
    eng::SceneObject* target = nullptr;
    void Tick() override {
        if (moveTicks > 0) {
            --moveTicks;
            eng::UiRect* rect = target->GetComponent<eng::UiRect>();
            // Ten units per tick, so the point a tap would aim at differs from one look to the
            // next until the moves run out.
            rect->SetAnchoredPosition(rect->AnchoredPosition() + eng::Vector2{10, 0});
        }
        // Shows the target in tick number ticksBefore: with 6, the first tick is replay frame 0
        // and the sixth is frame 5. At 0 or below nothing is counted, so 0 leaves a hidden target
        // hidden.
        if (ticksBefore > 0 && --ticksBefore == 0) target->SetActive(true);
    }
};

// "Canvas/Later", above the Ok button, with the activator that moves and shows it.
Activator* MakeLater(int showAfter, int moveFor) {
    eng::SceneObject* later =
        ui_test::MakeElement("Later", eng::World::Current().FindByName("Canvas"), {0, 200})
            ->Owner();
    // Done before a frame has run with the new object, so a replay never finds it active by
    // accident.
    later->SetActive(showAfter < 0);
    auto* activator = eng::SceneObject::Create("Activator")->AddComponent<Activator>();
    // The first Tick comes with the next frame, not inside AddComponent, so the fields can still
    // be filled in here.
    activator->target = later;
    activator->ticksBefore = showAfter;
    activator->moveTicks = moveFor;
    return activator;
}

// Finger 0's downs, moves and ups, with the frame that saw them.
class FingerLog : public eng::Behaviour {
public:
    // One touch as a Tick saw it. The frame is an engine frame, which ReplayFrame turns into a
    // replay frame.
    struct Seen {
        int frame;
        eng::TouchPhase phase;
        eng::Vector2 position;
    };
    std::vector<Seen> seen;
    void Tick() override {
        for (const eng::Touch& t : eng::Input::Touches()) {
            // A finger at rest is left out, so a stroke that spends two frames on a point still
            // leaves one entry for it.
            if (t.fingerId == 0 && t.phase != eng::TouchPhase::Stationary)
                seen.push_back({eng::Time::FrameCount(), t.phase, t.position});
        }
    }
};

// Replay frame r runs as engine frame start + 1 + r.
int ReplayFrame(int engineFrame, int start) { return engineFrame - start - 1; }

TEST_F(ScriptFixture, AWhenEventGoesInOnceItsObjectIsActiveOrTimesOutNamingTheStep) {
    // The frame counts follow from the step. A tap takes the frame it goes in and the next one, so
    // a tap at frame 7 ends after 9 frames; a wait met at frame 0 ends after 1. A timeout counts
    // from the event's own turn: behind a back in frame 0, a wait of 3 frames fails after 4.
    struct Case {
        const char* what;
        const char* json;
        int showAfter;     // ticks before "Canvas/Later" shows; 0: never; -1: shown at once
        int moveFor;       // ticks it moves for
        const char* line;  // the step's session line, or the failure line
        // Also decides where the line is looked for: in the console when true, in the replay's
        // error when false.
        bool ok;
        int frames;  // frames run
        // Clicks on Ok and Later together, since a case taps one of the two or neither.
        int clicks;
    };
    // A tap also waits for its point to stand still over a frame: at the first look it has not.
    const Case cases[] = {
        {"met at once", R"({"events": [{"step": "press ok", "when": "Canvas/Ok", "type": "tap"}]})",
         0, 0, "step \"press ok\" (entry 0) at frame 1", true, 3, 1},
        {"a wait met at once",
         R"({"events": [{"step": "see ok", "when": "Canvas/Ok", "type": "wait"}]})", 0, 0,
         "step \"see ok\" (entry 0) at frame 0", true, 1, 0},
        // Shown in replay frame 5, seen before frame 6, still before frame 7 and tapped then.
        {"met later",
         R"({"events": [{"step": "press later", "when": "Canvas/Later", "type": "tap"}]})", 6, 0,
         "step \"press later\" (entry 0) at frame 7", true, 9, 1},
        // Moved in replay frames 0 to 5: where frame 5 left it is seen twice before frame 7.
        {"met once it stands still",
         R"({"events": [{"step": "press later", "when": "Canvas/Later", "type": "tap"}]})", -1, 6,
         "step \"press later\" (entry 0) at frame 7", true, 9, 1},
        {"never met",
         R"({"events": [{"step": "press later", "when": "Canvas/Later", "type": "tap",
             "timeout": 30}]})",
         0, 0,
         "step \"press later\" (entry 0): \"Canvas/Later\" not active after 30 frames in scene "
         "\"Untitled\"",
         false, 30, 0},
        {"never still",
         R"({"events": [{"step": "press later", "when": "Canvas/Later", "type": "tap",
             "timeout": 5}]})",
         -1, 10,
         "step \"press later\" (entry 0): \"Canvas/Later\" not hittable after 5 frames in scene "
         "\"Untitled\": it is still moving",
         false, 5, 0},
        {"a path naming nothing, unlabelled",
         R"({"events": [{"frame": 0, "type": "back"},
             {"when": "Nowhere/Nothing", "type": "wait", "timeout": 3}]})",
         0, 0, "entry 1: \"Nowhere/Nothing\" not active after 3 frames in scene \"Untitled\"",
         false, 4, 0},
        {"optional and met later",
         R"({"events": [{"step": "press later", "when": "Canvas/Later", "type": "tap",
             "optional": true}]})",
         6, 0, "step \"press later\" (entry 0) at frame 7", true, 9, 1},
        // Skipped before frame 10; the back after it waits from there, a frame more.
        {"optional and never met, skipped",
         R"({"events": [{"step": "press later", "when": "Canvas/Later", "type": "tap",
             "timeout": 10, "optional": true}, {"when": "Canvas/Ok", "type": "back"}]})",
         0, 0,
         "step \"press later\" (entry 0) skipped: \"Canvas/Later\" not active after 10 frames "
         "in scene \"Untitled\"",
         true, 11, 0},
        {"the default timeout",
         R"({"events": [{"step": "never", "when": "Canvas/Later", "type": "wait"}]})", 0, 0,
         "step \"never\" (entry 0): \"Canvas/Later\" not active after 900 frames in scene "
         "\"Untitled\"",
         false, 900, 0},
    };
    for (const Case& c : cases) {
        // A fresh capture per case. "met later" and "met once it stands still" expect the same
        // line, so output kept from the first would let the second pass without having logged it.
        eng::test::ConsoleCapture console;
        Activator* activator = MakeLater(c.showAfter, c.moveFor);
        int laterClicks = 0;
        // The counter is captured by reference and lives for one pass of the loop; the button that
        // holds the listener is destroyed before that pass ends.
        activator->target->AddComponent<eng::Button>()->onClick.AddListener([&] { ++laterClicks; });
        clicks.clear();

        const InputScript script = Script(c.json);
        // The frame in which a "when" is met cannot be told in advance, so the length is -1 and
        // the script is played with RunToEnd, which needs no count.
        EXPECT_EQ(script.Length(), -1) << c.what;
        const InputScript::Replay replay = script.RunToEnd(engine.GetEngine());
        EXPECT_EQ(replay.ok, c.ok) << c.what;
        EXPECT_EQ(replay.frames, c.frames) << c.what;
        EXPECT_EQ(static_cast<int>(clicks.size()) + laterClicks, c.clicks) << c.what;
        // A skipped optional step does not fail the replay, so its line is looked for in the
        // console too. A failure line has to equal the whole error, not just occur in it.
        if (c.ok)
            EXPECT_TRUE(console.Contains(c.line)) << c.what;
        else
            EXPECT_EQ(replay.error, c.line) << c.what;
        eng::SceneObject::Destroy(activator->target);
        eng::SceneObject::Destroy(activator->Owner());
        // Destruction takes effect at the end of a frame. Without this one the next case would add
        // a second "Later" while the old one is still under the canvas.
        engine.RunFrames(1);
    }
}

// Sets its text to "E2" after a number of its own ticks (0: never).
class Relabeller : public eng::Behaviour {
public:
    int ticksBefore = 0;
    // Sits on another object than this component. Both objects are destroyed together after a
    // case, so the pointer stays good while this one ticks.
    eng::Text* label = nullptr;
    void Tick() override {
        // A count of 0 fails the first test and is never lowered, so the label then keeps its
        // first text.
        if (ticksBefore > 0 && --ticksBefore == 0) label->text = "E2";
    }
};

TEST_F(ScriptFixture, AWhenEventWithATextAlsoWaitsForTheObjectToReadIt) {
    // Two failures are told apart: an object that reads something else, where the message quotes
    // both texts, and an object without a text, where there is nothing to quote. Either way the
    // run ends after as many frames as the timeout says, 20 or 5.
    struct Case {
        const char* what;
        const char* json;
        int relabelAfter;  // ticks before "Canvas/Level" reads "E2"; 0: never
        const char* line;  // the step's session line, or the failure line
        bool ok;
        int frames;  // frames run
    };
    const Case cases[] = {
        {"read at once",
         R"({"events": [{"step": "level one", "when": "Canvas/Level", "text": "E1",
             "type": "wait"}]})",
         0, "step \"level one\" (entry 0) at frame 0", true, 1},
        // Relabelled in replay frame 2, read before frame 3.
        {"read later",
         R"({"events": [{"step": "level two", "when": "Canvas/Level", "text": "E2",
             "type": "wait"}]})",
         3, "step \"level two\" (entry 0) at frame 3", true, 4},
        {"never read",
         R"({"events": [{"step": "level two", "when": "Canvas/Level", "text": "E2",
             "type": "wait", "timeout": 20}]})",
         0,
         "step \"level two\" (entry 0): \"Canvas/Level\" reads \"E1\", not \"E2\" after 20 "
         "frames in scene \"Untitled\"",
         false, 20},
        {"an object without a text",
         R"({"events": [{"step": "ok's label", "when": "Canvas/Ok", "text": "OK",
             "type": "wait", "timeout": 5}]})",
         0,
         "step \"ok's label\" (entry 0): \"Canvas/Ok\" shows no text after 5 frames in scene "
         "\"Untitled\"",
         false, 5},
    };
    for (const Case& c : cases) {
        eng::test::ConsoleCapture console;
        eng::UiRect* rect =
            ui_test::MakeElement("Level", eng::World::Current().FindByName("Canvas"), {0, -200});
        auto* label = rect->Owner()->AddComponent<eng::Text>();
        // Set before the replay begins, so a wait for "E1" is met at the first look, before frame
        // 0.
        label->text = "E1";
        auto* relabeller = eng::SceneObject::Create("Relabeller")->AddComponent<Relabeller>();
        relabeller->label = label;
        relabeller->ticksBefore = c.relabelAfter;

        // A wait takes the frame in which it is met: one met at frame 3 returns after frames 0 to
        // 3, which makes 4.
        const InputScript::Replay replay = Script(c.json).RunToEnd(engine.GetEngine());
        EXPECT_EQ(replay.ok, c.ok) << c.what;
        EXPECT_EQ(replay.frames, c.frames) << c.what;
        if (c.ok)
            EXPECT_TRUE(console.Contains(c.line)) << c.what;
        else
            EXPECT_EQ(replay.error, c.line) << c.what;
        // The old label has to be gone before the next case adds its own "Level", or the path
        // could lead to the text of the case before.
        eng::SceneObject::Destroy(rect->Owner());
        eng::SceneObject::Destroy(relabeller->Owner());
        engine.RunFrames(1);
    }
}

// For a number of its own ticks grows the object it is on, then hides the cover (none: nothing).
class Settler : public eng::Behaviour {
public:
    // Starting at 0 means no growth and a cover that stays, because Tick returns before the
    // countdown.
    int ticks = 0;
    eng::SceneObject* cover = nullptr;
    void Tick() override {
        if (ticks <= 0) return;
        // Half as large again with each tick, so two looks in a row differ and a "still" wait
        // cannot be met meanwhile.
        GetTransform().SetLocalScale(GetTransform().LocalScale() * 1.5f);
        // The last growth and the hiding share a tick: with 3, both fall in replay frame 2. A wait
        // for the cover to go is therefore met before frame 3, while a wait for the panel to stand
        // still needs a second, equal look and is met before frame 4.
        if (--ticks == 0 && cover) cover->SetActive(false);
    }
};

TEST_F(ScriptFixture, AWhenEventMayAlsoWaitForACoverToGoAndItsObjectToStandStill) {
    // The last three fields have defaults and are given just by the cases whose panel is active
    // but cannot be seen: its image off, its place far below the screen, or its scale 0. Those
    // expect "not shown" rather than "not active".
    struct Case {
        const char* what;
        const char* json;
        int settleAfter;   // ticks the panel grows, then the cover goes
        const char* line;  // the step's session line, or the failure line
        bool ok;
        bool hidden = false;       // the panel's image is off
        eng::Vector2 at{0, -200};  // where the panel stands
        float scale = 1;           // the panel's own
    };
    const Case cases[] = {
        {"the cover goes", R"({"events": [{"step": "seen", "when": "Canvas/Panel",
             "gone": "Cover", "type": "wait"}]})",
         3, "step \"seen\" (entry 0) at frame 3", true},
        {"the cover stays", R"({"events": [{"step": "seen", "when": "Canvas/Panel",
             "gone": "Cover", "type": "wait", "timeout": 5}]})",
         0, "step \"seen\" (entry 0): \"Cover\" still active after 5 frames in scene \"Untitled\"",
         false},
        // Grown in replay frames 0 to 2; frame 3 is the first to find it as the frame before.
        {"the panel settles", R"({"events": [{"step": "seen", "when": "Canvas/Panel",
             "still": true, "type": "wait"}]})",
         3, "step \"seen\" (entry 0) at frame 4", true},
        {"the panel keeps growing", R"({"events": [{"step": "seen", "when": "Canvas/Panel",
             "still": true, "type": "wait", "timeout": 5}]})",
         100,
         "step \"seen\" (entry 0): \"Canvas/Panel\" still moving after 5 frames in scene "
         "\"Untitled\"",
         false},
        {"the panel's image is off", R"({"events": [{"step": "seen", "when": "Canvas/Panel",
             "still": true, "type": "wait", "timeout": 5}]})",
         0,
         "step \"seen\" (entry 0): \"Canvas/Panel\" not shown after 5 frames in scene \"Untitled\"",
         false, true},
        // Waiting below the screen, as a panel's piece before it slides in.
        {"the panel stands below the screen",
         R"({"events": [{"step": "seen", "when": "Canvas/Panel",
             "still": true, "type": "wait", "timeout": 5}]})",
         0,
         "step \"seen\" (entry 0): \"Canvas/Panel\" not shown after 5 frames in scene \"Untitled\"",
         false,
         false,
         {0, -3000}},
        // Hidden by scaling its panel to nothing, as a panel before its show tween.
        {"the panel is scaled to nothing",
         R"({"events": [{"step": "seen", "when": "Canvas/Panel",
             "still": true, "type": "wait", "timeout": 5}]})",
         0,
         "step \"seen\" (entry 0): \"Canvas/Panel\" not shown after 5 frames in scene \"Untitled\"",
         false,
         false,
         {0, -200},
         0},
    };
    for (const Case& c : cases) {
        eng::test::ConsoleCapture console;
        eng::UiRect* rect =
            ui_test::MakeElement("Panel", eng::World::Current().FindByName("Canvas"), c.at);
        // Made for each case, but it matters to the outcome only where the script names it under
        // "gone".
        eng::SceneObject* cover = eng::SceneObject::Create("Cover");
        auto* settler = rect->Owner()->AddComponent<Settler>();
        settler->ticks = c.settleAfter;
        settler->cover = cover;
        rect->Owner()->GetComponent<eng::Image>()->SetEnabled(!c.hidden);
        rect->GetTransform().SetLocalScale({c.scale, c.scale, c.scale});

        const InputScript::Replay replay = Script(c.json).RunToEnd(engine.GetEngine());
        EXPECT_EQ(replay.ok, c.ok) << c.what;
        // The frame count is not compared here; the frame number inside the line is what tells a
        // wait met at 3 from one met at 4.
        if (c.ok)
            EXPECT_TRUE(console.Contains(c.line)) << c.what << "\n" << replay.error;
        else
            EXPECT_EQ(replay.error, c.line) << c.what;
        eng::SceneObject::Destroy(rect->Owner());
        // The cover goes too, whether hidden or not: an active one left behind could keep a later
        // wait for "Cover" from being met.
        eng::SceneObject::Destroy(cover);
        engine.RunFrames(1);
    }
}

TEST_F(ScriptFixture, AStrokeTracesItsPointsWithFingerZero) {
    // The length counts the frames up to and including the release: a down at 3, a move at 4 and
    // the up at 5 make 6. Behind a "when" the first frame is unknown beforehand, so the length is
    // -1.
    struct Case {
        const char* what;
        int points;
        int framesPerPoint;  // 0: left out
        const char* stamp;
        int firstFrame;  // of the down
        int length;      // as the script tells it
    };
    const Case cases[] = {
        {"two points", 2, 0, R"("frame": 3)", 3, 3 + 2 + 1},
        {"a hundred points, two frames apart, after a wait", 100, 2, R"("when": "Canvas/Ok")", 0,
         -1},
    };
    for (const Case& c : cases) {
        auto* log = eng::SceneObject::Create("Fingers")->AddComponent<FingerLog>();
        std::vector<eng::Vector2> points;
        std::string list;
        for (int i = 0; i < c.points; ++i) {
            // A hundred points run from (100, 50.5) to (397, 149.5). No two are alike, so none of
            // the moves can look like a finger at rest and drop out of the log.
            points.push_back(
                {100.0f + 3.0f * static_cast<float>(i), 50.5f + static_cast<float>(i)});
            // Two points give "[100.000000, 50.500000], [103.000000, 51.500000]"; the brackets
            // around the whole list are added below.
            list += (i ? ", [" : "[") + std::to_string(points.back().x) + ", " +
                    std::to_string(points.back().y) + "]";
        }
        // Left out altogether for 0, so the first case also checks that a stroke moves on by a
        // point per frame when the script does not say.
        const std::string frames =
            c.framesPerPoint ? ", \"frames\": " + std::to_string(c.framesPerPoint) : "";
        // The first piece ends inside an open event object, and the stamp supplies that object's
        // "frame" or "when" key.
        const InputScript script =
            Script(std::string(R"({"events": [{)") + c.stamp +
                   R"(, "type": "stroke", "points": [)" + list + "]" + frames + "}]}");
        const int start = eng::Time::FrameCount();
        ASSERT_TRUE(script.RunToEnd(engine.GetEngine()).ok) << c.what;

        // Down at the first point, a move to each next one, up at the last, evenly apart.
        const int each = c.framesPerPoint ? c.framesPerPoint : 1;
        // Fatal, because front() and the loop below rely on the entries: one down, a move for each
        // further point and one up.
        ASSERT_EQ(log->seen.size(), points.size() + 1) << c.what;
        const int first = ReplayFrame(log->seen.front().frame, start);
        EXPECT_EQ(first, c.firstFrame) << c.what;
        for (size_t i = 0; i < log->seen.size(); ++i) {
            const FingerLog::Seen& seen = log->seen[i];
            const eng::TouchPhase phase = i == 0              ? eng::TouchPhase::Began
                                          : i < points.size() ? eng::TouchPhase::Moved
                                                              : eng::TouchPhase::Ended;
            EXPECT_EQ(seen.phase, phase) << c.what << " " << i;
            // With a hundred points two frames apart, the up is entry 100 and falls in replay
            // frame 0 + 100 * 2 = 200.
            EXPECT_EQ(ReplayFrame(seen.frame, start), first + static_cast<int>(i) * each)
                << c.what << " " << i;
            // The up has no point of its own: its index equals points.size(), and the clamp gives
            // it the last point again.
            const eng::Vector2 point = points[std::min(i, points.size() - 1)];
            EXPECT_NEAR(seen.position.x, point.x, 1e-3) << c.what << " " << i;
            EXPECT_NEAR(seen.position.y, point.y, 1e-3) << c.what << " " << i;
        }
        EXPECT_EQ(script.Length(), c.length) << c.what;
        eng::SceneObject::Destroy(log->Owner());
        engine.RunFrames(1);
    }
}

TEST_F(ScriptFixture, AFrameEventAfterAWhenEventWaitsForItsFrameAndForTheEventBeforeIt) {
    // This script sends no message, so the type need not be registered for it.
    auto* journal = eng::SceneObject::Create("Bridge")->AddComponent<Journal>();
    (void)MakeLater(8, 0);
    const int start = eng::Time::FrameCount();
    // File order: the first back waits for the wait although its frame is long past, the second
    // for its frame, though the wait went in long before.
    const InputScript script = Script(R"({"events": [
        {"frame": 2, "type": "back"},
        {"when": "Canvas/Later", "type": "wait"},
        {"frame": 1, "type": "back"},
        {"frame": 30, "type": "back"}
    ]})");
    ASSERT_EQ(script.Events().size(), 4u);
    // Entry 0 asks for frame 2 and entry 2 for frame 1, so a sort by frame would not leave entry 0
    // in front. A script with a "when" keeps the order of the file.
    EXPECT_EQ(script.Events()[0].entry, 0);
    const InputScript::Replay replay = script.RunToEnd(engine.GetEngine());
    ASSERT_TRUE(replay.ok) << replay.error;
    // Frames 0 to 30, since the run ends with the frame of the last back.
    EXPECT_EQ(replay.frames, 31);
    std::vector<int> backs;
    // This script brings the journal nothing but backs. std::stoi reads the leading number and
    // stops at the space, so "12 back" gives 12.
    for (const std::string& seen : journal->seen)
        backs.push_back(ReplayFrame(std::stoi(seen), start));
    // Shown in replay frame 7; the wait goes in before frame 8, and the back with it.
    EXPECT_EQ(backs, (std::vector<int>{2, 8, 30}));
}

TEST_F(ScriptFixture, ABadScriptIsRefusedWholeNamingTheEntry) {
    // Some cases turn on types and ranges: 1e39 and -1e40 are proper JSON numbers but too large
    // for a float, so they are refused as not finite, and a 1 is not taken for true.
    struct Case {
        const char* what;
        // A view carries its own length, which the last case needs: a plain C string would end at
        // the NUL and lose the text behind it.
        std::string_view json;
        // A part of the message, looked for with find, so the words around it may differ.
        const char* error;
    };
    const Case cases[] = {
        {"bad JSON", R"({"events": [)", "input script: not valid JSON"},
        {"no event list", R"([{"frame": 0, "type": "back"}])",
         "needs an object with an \"events\" list"},
        {"unknown event",
         R"({"events": [{"frame": 0, "type": "back"}, {"frame": 1, "type": "jump"}]})",
         "entry 1 has an unknown event \"jump\""},
        {"no frame", R"({"events": [{"type": "back"}]})", "entry 0 needs a \"frame\""},
        {"negative frame", R"({"events": [{"frame": -1, "type": "back"}]})",
         "entry 0 needs a \"frame\""},
        {"fractional frame", R"({"events": [{"frame": 1.5, "type": "back"}]})",
         "entry 0 needs a \"frame\""},
        {"down without a point", R"({"events": [{"frame": 0, "type": "down", "x": 3}]})",
         "entry 0 needs \"x\" and \"y\" numbers"},
        {"bad finger", R"({"events": [{"frame": 0, "type": "up", "x": 3, "y": 4, "finger": -2}]})",
         "entry 0 has a \"finger\" that is no finger id"},
        {"tap without a path", R"({"events": [{"frame": 0, "type": "tap", "path": ""}]})",
         "entry 0 needs a \"path\" text"},
        {"pause without a value", R"({"events": [{"frame": 0, "type": "pause"}]})",
         "entry 0 needs a \"value\" of true or false"},
        {"message without a method",
         R"({"events": [{"frame": 0, "type": "message", "object": "A"}]})",
         "entry 0 needs a \"method\" text"},
        {"entry not an object", R"({"events": [{"frame": 0, "type": "back"}, 7]})",
         "entry 1 is not an object"},
        {"capture without a file", R"({"events": [{"frame": 0, "type": "capture"}]})",
         "entry 0 needs a \"file\" text"},
        {"capture into a folder",
         R"({"events": [{"frame": 0, "type": "capture", "file": "../shot.png"}]})",
         "entry 0 has a \"file\" that is not a plain file name"},
        {"capture as the folder", R"({"events": [{"frame": 0, "type": "capture", "file": ".."}]})",
         "entry 0 has a \"file\" that is not a plain file name"},
        {"frame and when", R"({"events": [{"frame": 3, "when": "Canvas/Ok", "type": "tap"}]})",
         "entry 0 has both a \"frame\" and a \"when\""},
        {"empty when", R"({"events": [{"when": "", "type": "wait"}]})",
         "entry 0 has a \"when\" that is no object path"},
        {"zero timeout", R"({"events": [{"when": "A", "type": "wait", "timeout": 0}]})",
         "entry 0 has a \"timeout\" that is no whole number from 1"},
        {"fractional timeout", R"({"events": [{"when": "A", "type": "wait", "timeout": 2.5}]})",
         "entry 0 has a \"timeout\" that is no whole number from 1"},
        {"timeout without when", R"({"events": [{"frame": 1, "type": "wait", "timeout": 9}]})",
         "entry 0 has a \"timeout\" but no \"when\""},
        {"text without when", R"({"events": [{"frame": 1, "type": "wait", "text": "E2"}]})",
         "entry 0 has a \"text\" but no \"when\""},
        {"text that is a number", R"({"events": [{"when": "A", "type": "wait", "text": 2}]})",
         "entry 0 has a \"text\" that is no text"},
        {"optional without when", R"({"events": [{"frame": 1, "type": "wait", "optional": true}]})",
         "entry 0 has an \"optional\" but no \"when\""},
        {"optional that is no flag",
         R"({"events": [{"when": "A", "type": "wait", "optional": 1}]})",
         "entry 0 has an \"optional\" that is not true or false"},
        {"unlabelled label", R"({"events": [{"frame": 1, "type": "back", "step": 4}]})",
         "entry 0 has a \"step\" that is no label text"},
        {"stroke of one point",
         R"({"events": [{"frame": 0, "type": "back"}, {"frame": 0, "type": "stroke",
             "points": [[1, 2]]}]})",
         "entry 1 needs \"points\", a list of at least two [x, y] points"},
        {"stroke without points", R"({"events": [{"frame": 0, "type": "stroke"}]})",
         "entry 0 needs \"points\""},
        {"stroke through an infinite point",
         R"({"events": [{"frame": 0, "type": "stroke", "points": [[1, 2], [1e39, 4]]}]})",
         "entry 0 has point 1 that is no [x, y] of finite numbers"},
        {"stroke through a point of three numbers",
         R"({"events": [{"frame": 0, "type": "stroke", "points": [[1, 2, 3], [3, 4]]}]})",
         "entry 0 has point 0 that is no [x, y] of finite numbers"},
        {"stroke through text",
         R"({"events": [{"frame": 0, "type": "stroke", "points": [[1, 2], ["3", 4]]}]})",
         "entry 0 has point 1 that is no [x, y] of finite numbers"},
        {"stroke of no frames per point",
         R"({"events": [{"frame": 0, "type": "stroke", "points": [[1, 2], [3, 4]],
             "frames": 0}]})",
         "entry 0 has a \"frames\" that is no whole number from 1"},
        {"down at an infinite point",
         R"({"events": [{"frame": 0, "type": "down", "x": 3, "y": -1e40}]})",
         "entry 0 needs \"x\" and \"y\" numbers"},

        // The JSON reader would stop at the NUL and play what comes before it.
        {"a NUL byte",
         R"({"events": [{"frame": 0, "type": "back"}]})"
         "\0 trailing"sv,
         "input script: holds a NUL byte"},
    };
    for (const Case& c : cases) {
        const InputScript::Read read = InputScript::Parse(c.json);
        // Where entry 1 is the bad one, the good entry 0 is not handed out either: a script comes
        // whole or not at all.
        EXPECT_FALSE(read.script) << c.what;
        EXPECT_NE(read.error.find(c.error), std::string::npos) << c.what << ": " << read.error;
    }
}

TEST_F(ScriptFixture, ATapAtAMissingObjectEndsTheReplayBeforeItsFrame) {
    const InputScript script = Script(R"({"events": [
        {"frame": 0, "type": "down", "x": 10, "y": 10},
        {"frame": 2, "type": "tap", "path": "Canvas/Gone"},
        {"frame": 3, "type": "quit"}
    ]})");
    // Parsing accepts the path, because the object is looked up when the tap is due. Frames 0 and
    // 1 have run by then and frame 2 has not, which makes 2 frames.
    const InputScript::Replay replay = script.Run(engine.GetEngine(), script.Length());
    EXPECT_FALSE(replay.ok);
    EXPECT_EQ(replay.frames, 2);
    EXPECT_EQ(
        replay.error,
        "input script: entry 1 (tap at frame 2): no active UI object \"Canvas/Gone\" to touch");
    // The quit of frame 3 lies behind the failure and is not played, so the engine keeps running.
    EXPECT_TRUE(engine.GetEngine().IsRunning());
}

TEST_F(ScriptFixture, ACaptureWritesTheScreenAfterItsFrameIntoTheCapturesFolder) {
    InputScript script =
        Script(R"({"events": [{"frame": 1, "type": "capture", "file": "a.png"}]})");
    ASSERT_TRUE(script.AddCapture(2, "b.png"));
    // Refused as a folder in a script's own "file" is: captures go by plain names into a single
    // folder.
    EXPECT_FALSE(script.AddCapture(3, "sub/c.png"));
    ASSERT_TRUE(script.Run(engine.GetEngine(), script.Length()).ok);
    // The captures at frames 1 and 2 need 3 frames. Had the refused one been added at frame 3, the
    // length would be 4.
    EXPECT_EQ(script.Length(), 3);
    for (const char* name : {"a.png", "b.png"}) {
        std::ifstream in(engine.DataPath() / "captures" / name, std::ios::binary);
        ASSERT_TRUE(in) << name;
        // A PNG file opens with eight fixed bytes, of which the second to fourth spell PNG; the
        // first is no letter and is skipped below.
        char signature[8] = {};
        in.read(signature, 8);
        EXPECT_EQ(std::string(signature + 1, 3), "PNG") << name;
    }
    // With no camera the screen is black, and the file holds it opaque, as a screen shows it.
    std::ifstream in(engine.DataPath() / "captures" / "a.png", std::ios::binary);
    // Reads the file from its start to its end; the empty braces make the end iterator.
    const auto picture =
        eng::Texture2D::Decode(std::string{std::istreambuf_iterator<char>(in), {}}, nullptr);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetPixels32().front(), (eng::Color32{0, 0, 0, 255}));
    // The refused name leaves nothing behind, not even its folder.
    EXPECT_FALSE(std::filesystem::exists(engine.DataPath() / "captures" / "sub"));
}

TEST_F(ScriptFixture, AScriptFileIsReadAndAMissingOneNamed) {
    const auto file = engine.DataPath() / "taps.json";
    // The stream is a temporary that is destroyed at the end of this statement, so the file is
    // written out and closed before Load opens it.
    std::ofstream(file) << R"({"events": [{"frame": 0, "type": "tap", "path": "Canvas/Ok"}]})";
    const InputScript::Read read = InputScript::Load(file);
    // Fatal, because the script is used through read.script straight after.
    ASSERT_TRUE(read.script) << read.error;
    EXPECT_TRUE(read.script->Run(engine.GetEngine(), read.script->Length()).ok);
    EXPECT_EQ(clicks.size(), 1u);
    const InputScript::Read missing = InputScript::Load(engine.DataPath() / "none.json");
    // A file that is not there is reported as a bad text is, by a Read without a script and with
    // an error, so callers have one way to check.
    EXPECT_FALSE(missing.script);
    EXPECT_NE(missing.error.find("cannot read"), std::string::npos);
}

}  // namespace
