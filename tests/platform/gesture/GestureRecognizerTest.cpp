/*
 * Traces finger strokes through an engine stepped in 0.01 s frames and checks the records that the
 * gesture recognisers raise. A touch is queued for the next frame, so a stroke shows up only after
 * Frames has run, and the number of frames between two touches is the time between them. The
 * distances are in pixels at 320 dpi, where 1 cm is 125.98 px. Tests that loop over cases build a
 * new recogniser each time and destroy its object before the next case, so that strokes reach one
 * recogniser alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/TypeBuilder.h"
#include "platform/gesture/DragRecognizer.h"
#include "platform/gesture/FingerDetectors.h"
#include "platform/gesture/GestureFixture.h"
#include "platform/gesture/PinchRecognizer.h"
#include "platform/gesture/SwipeRecognizer.h"
#include "platform/gesture/TapRecognizer.h"
#include "platform/gesture/TwistRecognizer.h"

namespace gest::test {

namespace {

using State = GestureRecognitionState;
using Phase = ContinuousGesturePhase;

// Collects the records a recogniser raises.
template <class R>
struct Seen {
    std::vector<R> records;
    template <class Recognizer>
    explicit Seen(Recognizer& recognizer) {
        // The listener captures this, so a Seen must stay where it was built and outlive the
        // frames in which its recogniser may raise. Records are copied because the tests read them
        // after the callback has returned.
        recognizer.OnGesture.AddListener([this](const R& r) { records.push_back(r); });
    }
    std::vector<Phase> Phases() const {
        std::vector<Phase> phases;
        for (const auto& r : records) phases.push_back(r.Phase());
        return phases;
    }
};

// A component that takes broadcast taps by name.
class TapListener : public eng::Behaviour {
public:
    std::vector<TapGesture> taps;
    // Reached through the name "OnTap" registered in the GestureTest constructor, so renaming the
    // method means keeping that string in step.
    void OnTap(const TapGesture& tap) { taps.push_back(tap); }
};

class GestureTest : public GestureFixture {
protected:
    GestureTest() {
        meta::Registry::Global().Type<TapListener>().Base<eng::Behaviour>().Method(
            "OnTap", &TapListener::OnTap);
    }
};

// With 29 held frames the landing is handled in frame 1 and the lift in frame 30, which is 0.29 s.
// The cases that move are held for 10 frames, or 0.1 s, so distance alone decides them.
TEST_F(GestureTest, ATapLiftsInTimeAndStaysPut) {
    // 0.5 cm at 320 dpi is 62.99 pixels.
    struct Case {
        const char* what;
        int heldFrames;
        float moved;
        bool taps;
    } cases[] = {
        {"lifted after 0.29 s", 29, 0, true},
        {"lifted after 0.31 s", 31, 0, false},
        {"moved 62 px", 10, 62, true},
        {"moved 64 px", 10, 64, false},
    };
    for (const auto& c : cases) {
        auto* tap = Add<TapRecognizer>();
        Seen<TapGesture> seen(*tap);
        Down(0, {300, 300});
        Frames();
        Move(0, {300 + c.moved, 300});
        // One held frame has already run before the move, hence the minus one.
        Frames(c.heldFrames - 1);
        Up(0, {300 + c.moved, 300});
        Frames(2);
        ASSERT_EQ(seen.records.size(), c.taps ? 1u : 0u) << c.what;
        if (c.taps) {
            // A tap reports where the finger lifted, not where it landed: 362 rather than 300 for
            // the 62 px case.
            EXPECT_EQ(seen.records[0].Position, (eng::Vector2{300 + c.moved, 300}));
        }
        // Destroyed, with a frame run, while seen still exists, since the recogniser's listener
        // points into it.
        eng::SceneObject::Destroy(tap->Owner());
        Frames();
    }
}

TEST_F(GestureTest, ATapIsBroadcastToTheObjectOnlyWhenAsked) {
    for (bool broadcast : {true, false}) {
        auto* tap = Add<TapRecognizer>();
        tap->BroadcastMessages = broadcast;
        auto* listener = tap->Owner()->AddComponent<TapListener>();
        Seen<TapGesture> seen(*tap);
        Down(0, {10, 20});
        Frames();
        Up(0, {10, 20});
        Frames();
        // The event fires in both cases; broadcasting comes on top of it and does not replace it.
        EXPECT_EQ(seen.records.size(), 1u) << broadcast;
        ASSERT_EQ(listener->taps.size(), broadcast ? 1u : 0u) << broadcast;
        if (broadcast) {
            EXPECT_EQ(listener->taps[0].Position, (eng::Vector2{10, 20}));
        }
        eng::SceneObject::Destroy(tap->Owner());
        Frames();
    }
}

// The limit is 62.99 px, so 63 starts a drag by a hundredth of a pixel and 62 does not. The count
// is taken before the lift, so the Ended record is not in it.
TEST_F(GestureTest, ADragStartsOnlyPastHalfACentimetre) {
    struct Case {
        const char* what;
        float moved;
        bool starts;
    } cases[] = {{"63 px", 63, true}, {"62 px", 62, false}};
    for (const auto& c : cases) {
        auto* drag = Add<DragRecognizer>();
        Seen<DragGesture> seen(*drag);
        Down(0, {500, 500});
        Frames();
        Move(0, {500, 500 + c.moved});
        Frames();
        EXPECT_EQ(seen.records.size(), c.starts ? 1u : 0u) << c.what;
        Up(0, {500, 500 + c.moved});
        Frames(2);
        eng::SceneObject::Destroy(drag->Owner());
        Frames();
    }
}

// The first move covers 40 px and is below the limit, so nothing is raised. At (180, 120) the
// finger is 82.5 px from the start and the drag starts, the repeated point raises nothing, (250,
// 90) updates, and the lift ends it.
TEST_F(GestureTest, DragDeltasAddUpToTheWholeMotion) {
    auto* drag = Add<DragRecognizer>();
    Seen<DragGesture> seen(*drag);
    const eng::Vector2 start{100, 100};
    Down(0, start);
    Frames();
    for (eng::Vector2 to : {eng::Vector2{140, 100}, {180, 120}, {180, 120}, {250, 90}}) {
        Move(0, to);
        Frames();
    }
    Up(0, {260, 95});
    Frames(2);

    EXPECT_EQ(seen.Phases(), (std::vector<Phase>{Phase::Started, Phase::Updated, Phase::Ended}));
    eng::Vector2 sum;
    for (const auto& r : seen.records) {
        sum = sum + r.DeltaMove;
        EXPECT_EQ(r.StartPosition, start);
    }
    // From (100, 100) to (260, 95) is (160, -5). The 40 px made before the drag started and the
    // last step made by the lift itself must both be in the sum.
    EXPECT_NEAR(sum.x, 160, 1e-3);
    EXPECT_NEAR(sum.y, -5, 1e-3);
    EXPECT_EQ(seen.records.back().Position, (eng::Vector2{260, 95}));
    EXPECT_EQ(seen.records.back().State, State::Ended);
}

// Phase is worked out from State alone, so a record that no recogniser filled in must still map
// correctly. Ready and Failed both read as None.
TEST_F(GestureTest, AnEndedDefaultRecordReadsAsEnded) {
    struct Case {
        State state;
        Phase phase;
    } cases[] = {{State::Ready, Phase::None},
                 {State::Started, Phase::Started},
                 {State::InProgress, Phase::Updated},
                 {State::Failed, Phase::None},
                 {State::Ended, Phase::Ended}};
    for (const auto& c : cases) {
        PinchGesture record;
        record.State = c.state;
        EXPECT_EQ(record.Phase(), c.phase) << static_cast<int>(c.state);
    }
}

TEST_F(GestureTest, AnExclusiveDragIgnoresTwoFingers) {
    struct Case {
        const char* what;
        bool exclusive;
        // Without Exclusive, the move to y 200 starts the drag, the move to 300 updates it and the
        // lift ends it, which makes three.
        size_t reports;  // started, updated, ended
    } cases[] = {{"exclusive", true, 0}, {"not exclusive", false, 3}};
    for (const auto& c : cases) {
        auto* drag = Add<DragRecognizer>();
        drag->Exclusive = c.exclusive;
        Seen<DragGesture> seen(*drag);
        Down(0, {100, 100});
        Down(1, {300, 100});
        Frames();
        for (float y : {200.0f, 300.0f}) {
            Move(0, {100, y});
            Move(1, {300, y});
            Frames();
        }
        Up(0, {100, 300});
        Up(1, {300, 300});
        Frames(2);
        EXPECT_EQ(seen.records.size(), c.reports) << c.what;
        eng::SceneObject::Destroy(drag->Owner());
        Frames();
    }
}

// The 100 px move starts the drag and the second finger ends it. The first finger then moves on,
// which must neither update the ended drag nor start another.
TEST_F(GestureTest, AnExclusiveDragEndsWhenASecondFingerLands) {
    auto* drag = Add<DragRecognizer>();
    drag->Exclusive = true;
    Seen<DragGesture> seen(*drag);
    Down(0, {100, 100});
    Frames();
    Move(0, {100, 200});
    Frames();
    Down(1, {400, 400});
    Frames();
    Move(0, {100, 300});
    Frames();
    EXPECT_EQ(seen.Phases(), (std::vector<Phase>{Phase::Started, Phase::Ended}));
}

TEST_F(GestureTest, ATwoFingerDragFollowsTheFingersCentre) {
    auto* drag = Add<DragRecognizer>();
    drag->RequiredFingerCount = 2;
    Seen<DragGesture> seen(*drag);
    Down(0, {100, 100});
    Frames();
    Move(0, {100, 300});  // one finger alone does not drag
    Frames();
    EXPECT_TRUE(seen.records.empty());
    // Lifting the lone finger clears the stroke, so the two-finger part begins with both fingers
    // landing in one frame.
    Up(0, {100, 300});
    Frames(2);

    Down(0, {100, 100});
    Down(1, {300, 100});
    Frames();
    Move(0, {100, 200});
    Move(1, {300, 200});
    Frames();
    ASSERT_EQ(seen.records.size(), 1u);
    // The centre of (100, 100) and (300, 100) is (200, 100); both fingers then rise by 100, which
    // takes it to (200, 200).
    EXPECT_EQ(seen.records[0].StartPosition, (eng::Vector2{200, 100}));
    EXPECT_EQ(seen.records[0].Position, (eng::Vector2{200, 200}));
}

TEST_F(GestureTest, APinchDeltaIsPositiveWhileSpreading) {
    struct Case {
        const char* what;
        float endGap;
    } cases[] = {{"spreading", 400}, {"squeezing", 100}};
    for (const auto& c : cases) {
        auto* pinch = Add<PinchRecognizer>();
        Seen<PinchGesture> seen(*pinch);
        Down(0, {500, 500});
        Down(1, {700, 500});  // a gap of 200
        Frames();
        const float steps = 4;
        for (int i = 1; i <= steps; ++i) {
            // The gap changes in four equal steps, 250, 300, 350, 400 when spreading and 175, 150,
            // 125, 100 when squeezing, with the centre fixed at x 600.
            const float gap = 200 + (c.endGap - 200) * i / steps;
            Move(0, {600 - gap / 2, 500});
            Move(1, {600 + gap / 2, 500});
            Frames();
        }
        Up(0, {600 - c.endGap / 2, 500});
        Up(1, {600 + c.endGap / 2, 500});
        Frames(2);
        ASSERT_FALSE(seen.records.empty()) << c.what;
        float sum = 0;
        for (const auto& r : seen.records) {
            sum += r.Delta;
            // The fingers lift at the gap they already had, so the Ended record need not carry a
            // change and its sign is not checked.
            if (r.Phase() != Phase::Ended) {
                // Comparing the two booleans covers both directions: deltas must be above zero
                // when spreading and must not be when squeezing.
                EXPECT_EQ(r.Delta > 0, c.endGap > 200) << c.what;
            }
        }
        EXPECT_NEAR(sum, c.endGap - 200, 1e-3) << c.what;
        EXPECT_EQ(seen.records.back().Phase(), Phase::Ended) << c.what;
        eng::SceneObject::Destroy(pinch->Owner());
        Frames();
    }
}

// The fingers sit at opposite ends of a 200 px line that turns about (600, 500), so the gap stays
// the same and only the angle changes. At 30 degrees the second finger goes from (700, 500) to
// about (686.6, 550), so a positive turn raises its y.
TEST_F(GestureTest, ATwistTurnsCounterClockwisePositivePastFiveDegrees) {
    struct Case {
        const char* what;
        float degrees;
        bool starts;
    } cases[] = {{"4 degrees", 4, false}, {"30 degrees", 30, true}, {"-30 degrees", -30, true}};
    for (const auto& c : cases) {
        auto* twist = Add<TwistRecognizer>();
        Seen<TwistGesture> seen(*twist);
        const eng::Vector2 centre{600, 500};
        Down(0, {500, 500});
        Down(1, {700, 500});
        Frames();
        const float radians = c.degrees * 3.14159265f / 180;
        const eng::Vector2 arm{100 * std::cos(radians), 100 * std::sin(radians)};
        Move(0, centre - arm);
        Move(1, centre + arm);
        Frames();
        ASSERT_EQ(seen.records.size(), c.starts ? 1u : 0u) << c.what;
        if (c.starts) {
            // The first record holds the whole turn, 30 degrees, and not just the 25 beyond the
            // limit.
            EXPECT_NEAR(seen.records[0].RotationDelta, c.degrees, 1e-3) << c.what;
        }
        Up(0, centre - arm);
        Up(1, centre + arm);
        Frames(2);
        eng::SceneObject::Destroy(twist->Owner());
        Frames();
    }
}

// No Moved touch is sent: the finger rests, and the whole distance arrives with the lift. 152 px
// is just over 1.2 cm and 114 px just over 0.9 cm, so the second case fails on time and the third
// on distance.
TEST_F(GestureTest, ASwipeIsAQuickLongMove) {
    struct Case {
        const char* what;
        int frames;
        float moved;
        bool swipes;
    } cases[] = {
        {"1.2 cm in 0.2 s", 20, 152, true},
        {"1.2 cm in 0.6 s", 60, 152, false},
        {"0.9 cm in 0.2 s", 20, 114, false},
    };
    for (const auto& c : cases) {
        auto* swipe = Add<SwipeRecognizer>();
        Seen<SwipeGesture> seen(*swipe);
        Down(0, {200, 200});
        Frames(c.frames);
        Up(0, {200 + c.moved, 200});
        Frames(2);
        ASSERT_EQ(seen.records.size(), c.swipes ? 1u : 0u) << c.what;
        if (c.swipes) {
            // Unlike a tap, a swipe reports the landing point; the lift point is Position plus
            // Move.
            EXPECT_EQ(seen.records[0].Position, (eng::Vector2{200, 200}));
            EXPECT_EQ(seen.records[0].Move, (eng::Vector2{c.moved, 0}));
        }
        eng::SceneObject::Destroy(swipe->Owner());
        Frames();
    }
}

// Both fingers land in the same frame and each gets its own record, in finger order. Finger 0
// never lifts, so the single up record belongs to finger 1.
TEST_F(GestureTest, FingerDetectorsReportEveryFinger) {
    auto* down = Add<FingerDownDetector>();
    auto* up = Add<FingerUpDetector>();
    Seen<FingerDownEvent> downs(*down);
    Seen<FingerUpEvent> ups(*up);
    Down(0, {1, 2});
    Down(1, {3, 4});
    Frames();
    Up(1, {5, 6});
    Frames();
    ASSERT_EQ(downs.records.size(), 2u);
    EXPECT_EQ(downs.records[1].Finger, 1);
    EXPECT_EQ(downs.records[1].Position, (eng::Vector2{3, 4}));
    ASSERT_EQ(ups.records.size(), 1u);
    EXPECT_EQ(ups.records[0].Finger, 1);
    EXPECT_EQ(ups.records[0].Position, (eng::Vector2{5, 6}));
}

TEST_F(GestureTest, RecognisersReportInCreationOrderAndNotWhileInactive) {
    std::vector<std::string> order;
    auto* first = Add<FingerDownDetector>("First");
    auto* second = Add<FingerDownDetector>("Second");
    auto* third = Add<FingerDownDetector>("Third");
    // Listeners are added in an order other than that of creation, so the expected result can only
    // come from the creation order.
    for (auto* detector : {third, first, second}) {
        detector->OnGesture.AddListener([&order, detector](const FingerDownEvent&) {
            order.push_back(detector->Owner()->Name());
        });
    }
    first->Owner()->SetActive(false);
    first->Owner()->SetActive(true);  // joining again keeps its place
    // This switches off the component while its object stays active; that too must silence it.
    second->SetEnabled(false);
    Down(0, {1, 1});
    Frames();
    EXPECT_EQ(order, (std::vector<std::string>{"First", "Third"}));
}

}  // namespace

}  // namespace gest::test
