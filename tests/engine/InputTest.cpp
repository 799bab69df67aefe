/*
 * Feeds touches and typed text to a test engine, runs frames one at a time and checks what the
 * static Input calls then report. Queued events take effect when a frame runs, so each check
 * follows a RunFrames call or a driver call that runs one itself. The touch cases are written as
 * one string per run, which shows at once what was reported, in which frame and how far a finger
 * moved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/test/TestEngine.h"

namespace {

using eng::Input;
using eng::TouchPhase;
using eng::Vector2;

// Each frame as "finger:phase@x,y+dx" for every reported touch, frames joined by " | ".
std::string Describe() {
    // Indexed by the phase's integer value, so the letters must stand in the order of TouchPhase's
    // enumerators.
    const char* names[] = {"B", "M", "S", "E", "C"};
    std::string text;
    for (const eng::Touch& t : Input::Touches()) {
        if (!text.empty()) text += " ";
        // Casts to int cut off fractions, and y is left out, so cases should use whole x values.
        text += std::to_string(t.fingerId) + ":" + names[static_cast<int>(t.phase)] + "@" +
                std::to_string(static_cast<int>(t.position.x)) + "+" +
                std::to_string(static_cast<int>(t.deltaPosition.x));
    }
    return text;
}

TEST(InputTest, FingersAreHeldAcrossFrames) {
    struct Event {
        int frame;
        int finger;
        TouchPhase phase;
        float x;
    };
    struct Case {
        const char* what;
        std::vector<Event> events;
        int frames;
        const char* expected;
    };
    // Several moves in one frame merge: 10 to 15 to 18 gives one M with 18 - 10 = 8. A press
    // reports no movement, so a move to 12 in its frame shows as B@12+0, and the delayed lift at
    // 14 as +2. A frame without touches adds nothing after its separator, hence the trailing " |
    // ".
    const Case cases[] = {
        {"down, held, moved, up",
         {{0, 0, TouchPhase::Began, 10},
          {2, 0, TouchPhase::Moved, 15},
          {2, 0, TouchPhase::Moved, 18},
          {3, 0, TouchPhase::Ended, 18}},
         5,
         "0:B@10+0 | 0:S@10+0 | 0:M@18+8 | 0:E@18+0 | "},
        {"a lift in the frame of the press comes a frame later",
         {{0, 0, TouchPhase::Began, 10},
          {0, 0, TouchPhase::Moved, 12},
          {0, 0, TouchPhase::Ended, 14}},
         3,
         "0:B@12+0 | 0:E@14+2 | "},
        {"a cancel ends once",
         {{0, 1, TouchPhase::Began, 5}, {1, 1, TouchPhase::Canceled, 5}},
         3,
         "1:B@5+0 | 1:C@5+0 | "},
        {"two fingers each keep their own phase",
         {{0, 0, TouchPhase::Began, 1}, {1, 1, TouchPhase::Began, 2}, {2, 0, TouchPhase::Ended, 1}},
         4,
         "0:B@1+0 | 0:S@1+0 1:B@2+0 | 0:E@1+0 1:S@2+0 | 1:S@2+0"},
        {"moves and lifts of a finger not down are ignored",
         {{0, 3, TouchPhase::Moved, 1},
          {0, 3, TouchPhase::Ended, 1},
          {0, 3, TouchPhase::Stationary, 1}},
         1,
         ""},
        {"a second press without a lift cancels the first",
         {{0, 0, TouchPhase::Began, 1}, {1, 0, TouchPhase::Began, 9}},
         3,
         "0:B@1+0 | 0:C@1+0 | 0:B@9+0"},
    };
    for (const Case& c : cases) {
        eng::test::TestEngine engine;
        std::string seen;
        for (int frame = 0; frame < c.frames; ++frame) {
            for (const Event& e : c.events) {
                if (e.frame == frame) engine.Touch(e.finger, e.phase, {e.x, 0});
            }
            engine.RunFrames(1);
            seen += (frame ? " | " : "") + Describe();
        }
        EXPECT_EQ(seen, c.expected) << c.what;
    }
}

TEST(InputTest, TheMouseIsFingerZero) {
    eng::test::TestEngine engine;
    struct Frame {
        bool down, held, up;
        Vector2 position;
    };
    // Finger 1 goes down first and stays down, so a mouse that followed the first touch would show
    // {50, 50}.
    engine.Touch(1, TouchPhase::Began, {50, 50});
    engine.Touch(0, TouchPhase::Began, {3, 4});
    engine.RunFrames(1);
    const Frame pressed{Input::GetMouseButtonDown(0), Input::GetMouseButton(0),
                        Input::GetMouseButtonUp(0), Input::MousePosition()};
    engine.Touch(0, TouchPhase::Ended, {6, 8});
    engine.RunFrames(1);
    const Frame released{Input::GetMouseButtonDown(0), Input::GetMouseButton(0),
                         Input::GetMouseButtonUp(0), Input::MousePosition()};
    engine.RunFrames(1);
    EXPECT_TRUE(pressed.down && pressed.held && !pressed.up);
    EXPECT_EQ(pressed.position, (Vector2{3, 4}));
    EXPECT_TRUE(!released.down && !released.held && released.up);
    EXPECT_EQ(released.position, (Vector2{6, 8}));
    // Button 1 stays up although finger 1 is still down: buttons are not numbered by finger.
    EXPECT_FALSE(Input::GetMouseButton(0) || Input::GetMouseButtonUp(0) ||
                 Input::GetMouseButton(1));
    EXPECT_EQ(Input::MousePosition(), (Vector2{6, 8}))
        << "the position stays where the finger left";
}

TEST(InputTest, TypedTextIsTheInputStringOfOneFrame) {
    eng::test::TestEngine engine;
    Input::QueueText("ab");
    // The backspace is handed on as a character; it does not erase the "b" queued before it.
    Input::QueueText("\bc");
    EXPECT_EQ(Input::InputString(), "") << "nothing before the frame takes it in";
    engine.RunFrames(1);
    EXPECT_EQ(Input::InputString(), "ab\bc");
    engine.RunFrames(1);
    EXPECT_EQ(Input::InputString(), "");
    engine.Type("d");
    EXPECT_EQ(Input::InputString(), "d") << "the driver types and runs the frame";
}

}  // namespace
