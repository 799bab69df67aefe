/*
 * Simulated drags drive the stroke input, and the tests read back the drawn line, the finger
 * effect and the strokes reported. A drag sequence runs from Started through InProgress to Ended,
 * and engine time must then pass before the line is removed. Signals sent between drags switch
 * drawing off or mark a miss. The curve tests at the end need no scene: they feed points to a path
 * and check its control points and the points it gives for drawing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/SceneObject.h"
#include "game/contest/dance/BezierPath.h"
#include "game/contest/dance/DanceFixture.h"
#include "game/contest/dance/DrawSignals.h"

namespace game::test {

namespace {

using gest::GestureRecognitionState;

class StrokeInputTest : public DanceFixture {
protected:
    // A result of -1 means there is no line object, which keeps that case apart from a line with 0
    // points.
    int LinePoints() const { return draw->m_LineRender ? draw->m_LineRender->PositionCount() : -1; }
    eng::Vector3 World(eng::Vector2 screen) const {
        // The camera distance is passed as depth, so expected positions lie on the same plane as
        // the drawn line and the effect.
        return draw->m_Camera->ScreenToWorldPoint({screen.x, screen.y, draw->m_CameraDistance});
    }
    eng::Vector3 EffectAt() const { return draw->m_Effect->GetTransform().Position(); }
};

// The comparison is strict, so a NaN coordinate makes it false and a broken position cannot pass
// as near.
bool Near(eng::Vector3 a, eng::Vector3 b) { return (a - b).Magnitude() < 1e-3f; }

TEST_F(StrokeInputTest, TheRecogniserOnTheDanceObjectReportsToTheStrokeInput) {
    EXPECT_EQ(recognizer->MessageTarget.Get(), dance.Get());
    EXPECT_EQ(recognizer->EventMessageName, "OnCustomGesture");
}

TEST_F(StrokeInputTest, PointsCloserThanTheMinimumMoveTheFingerEffectButNotTheLine) {
    // Within 5 world units (about 7 pixels here) of the first point: one kept point, a line
    // without points.
    Drag(GestureRecognitionState::Started, {500, 500});
    // The step of 3 by 2 pixels is about 3.6 pixels long, below the minimum of about 7.
    Drag(GestureRecognitionState::InProgress, {503, 502});
    ASSERT_TRUE(draw->m_LineRender);
    EXPECT_EQ(LinePoints(), 0);
    EXPECT_TRUE(Near(EffectAt(), World({503, 502})));

    Drag(GestureRecognitionState::InProgress, {600, 500});
    const std::vector<eng::Vector3> line = draw->m_LineRender->Positions();
    // The line is a sampled curve, so it may hold more points than were kept; only its two ends
    // are fixed.
    ASSERT_GE(line.size(), 2u);
    EXPECT_TRUE(Near(line.front(), World({500, 500})));
    EXPECT_TRUE(Near(line.back(), World({600, 500})));

    // Distance counts from the last kept point, (600, 500): this one is about 3.2 pixels away, so
    // the effect follows and the line stays.
    Drag(GestureRecognitionState::InProgress, {603, 501});
    EXPECT_EQ(draw->m_LineRender->Positions(), line);
    EXPECT_TRUE(Near(EffectAt(), World({603, 501})));
    // A move shorter than 0.01 pixels is not a move.
    Drag(GestureRecognitionState::InProgress, {700, 500}, {0.001f, 0});
    // The position is 100 pixels from the last kept point, so only the tiny movement passed with
    // the drag can be what stops the line from growing.
    EXPECT_EQ(draw->m_LineRender->Positions(), line);
}

TEST_F(StrokeInputTest, ANewStrokeRemovesTheLastLineAtOnceAndKeepsItsOwn) {
    Drag(GestureRecognitionState::Started, {500, 500});
    Drag(GestureRecognitionState::InProgress, {600, 500});
    Drag(GestureRecognitionState::Ended, {700, 500});
    // The Ref turns false once its object is destroyed, which lets the test watch the old line
    // after the input has moved on to a new one.
    const eng::Ref<eng::LineRenderer> old = draw->m_LineRender;
    engine.RunFrames(2);
    ASSERT_TRUE(old) << "kept 0.3 s after the stroke";

    Drag(GestureRecognitionState::Started, {300, 300});
    engine.RunFrames(1);
    EXPECT_FALSE(old);
    const eng::Ref<eng::LineRenderer> line = draw->m_LineRender;
    ASSERT_TRUE(line);
    // The last stroke's removal was called off with it.
    engine.RunSeconds(0.6f);
    // The 0.6 s wait is longer than the 0.3 s delay, so a removal still pending from the first
    // stroke would have taken this line by now.
    EXPECT_TRUE(line);
    Drag(GestureRecognitionState::Ended, {400, 300});
    engine.RunSeconds(0.4f);
    EXPECT_FALSE(line) << "removed 0.3 s after its end";
    EXPECT_FALSE(draw->m_Effect);
}

TEST_F(StrokeInputTest, AfterAMissTheFingerEffectMovesButTheLineNoLongerGrows) {
    Drag(GestureRecognitionState::Started, {500, 500});
    Drag(GestureRecognitionState::InProgress, {600, 500});
    // The miss comes in the middle of a stroke, with the finger still down, so later drags belong
    // to the same stroke.
    DrawSignals::DrawMiss().Dispatch();
    const std::vector<eng::Vector3> line = draw->m_LineRender->Positions();
    Drag(GestureRecognitionState::InProgress, {800, 500});
    EXPECT_EQ(draw->m_LineRender->Positions(), line);
    Drag(GestureRecognitionState::Ended, {900, 500});
    EXPECT_TRUE(Near(EffectAt(), World({900, 500})));
    engine.RunSeconds(0.4f);
    // A miss does not cancel the clean-up: the end of the stroke still removes the line after its
    // delay.
    EXPECT_FALSE(draw->m_LineRender);
}

TEST_F(StrokeInputTest, AStrokeIsReportedOnceAndNotWhileDrawingIsOff) {
    const shape::Result result = Stroke({{"gestures_v", 0.8f}});
    struct Case {
        const char* what;
        bool enabled;
        size_t reports;
    } cases[] = {{"enabled", true, 1}, {"disabled", false, 0}};
    for (const auto& c : cases) {
        strokes.clear();
        DrawSignals::DrawEnable().Dispatch(c.enabled);
        Drag(GestureRecognitionState::Started, {500, 500});
        Drag(GestureRecognitionState::InProgress, {600, 500});
        Drag(GestureRecognitionState::Ended, {650, 550});
        EXPECT_EQ(draw->m_LineRender.Get() != nullptr, c.enabled) << c.what;
        draw->OnCustomGesture(result);
        // The same result arrives a second time without a new stroke, and the expected count of 1
        // shows that it is dropped.
        draw->OnCustomGesture(result);
        EXPECT_EQ(strokes.size(), c.reports) << c.what;
        // The wait outlasts the 0.3 s removal, so the line of the enabled case is gone before the
        // disabled case checks that none exists.
        engine.RunSeconds(0.4f);
    }
    // A stroke begun while drawing was off stays unreported when drawing comes back.
    DrawSignals::DrawEnable().Dispatch(true);
    draw->OnCustomGesture(result);
    EXPECT_TRUE(strokes.empty());
}

TEST(BezierPathTest, TwoPointsMakeOneCurveFromTheFirstToTheSecond) {
    BezierPath path;
    path.Interpolate({{0, 0, 0}, {30, 40, 0}}, 0.3f);
    EXPECT_EQ(path.CurveCount(), 1);
    const std::vector<eng::Vector3> drawing = path.GetDrawingPoints2();
    ASSERT_GE(drawing.size(), 2u);
    EXPECT_EQ(drawing.front(), (eng::Vector3{0, 0, 0}));
    EXPECT_EQ(drawing.back(), (eng::Vector3{30, 40, 0}));
}

TEST(BezierPathTest, PointsOnALineGiveEachCurveItsStartMidpointAndEnd) {
    const std::vector<eng::Vector3> points{{0, 0, 0}, {10, 0, 0}, {25, 0, 0}, {40, 0, 0}};
    BezierPath path;
    path.Interpolate(points, 0.3f);
    ASSERT_EQ(path.CurveCount(), 3);
    const std::vector<eng::Vector3> drawing = path.GetDrawingPoints2();
    // Three curves give 3 * 2 + 1 = 7 points, because the end of one curve is the start of the
    // next and is listed once.
    ASSERT_EQ(drawing.size(), 7u);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_TRUE(Near(drawing[2 * k], points[k])) << k;
        const auto& c = path.ControlPoints();
        // This is a cubic curve at its halfway parameter, with weights 1, 3, 3, 1 over 8.
        // Neighbouring curves share an end point, so curve k starts at control point 3k.
        const eng::Vector3 mid =
            (c[3 * k] + c[3 * k + 1] * 3 + c[3 * k + 2] * 3 + c[3 * k + 3]) * (1.0f / 8);
        EXPECT_TRUE(Near(drawing[2 * k + 1], mid)) << k;
    }
    EXPECT_TRUE(Near(drawing.back(), points.back()));
}

TEST(BezierPathTest, InnerHandlesFollowTheNeighboursChord) {
    BezierPath path;
    path.Interpolate({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, 0.5f);
    const auto& c = path.ControlPoints();
    ASSERT_EQ(c.size(), 7u);
    // The chord between the middle point's neighbours runs from (0, 0) to (10, 10), so its
    // direction is (1, 1) / sqrt(2). Each handle is 0.5 times the distance of 10 to the neighbour
    // on its side, which gives about 3.54 per axis and puts c[2] near (6.46, -3.54).
    const float h = 0.5f * 10 / std::sqrt(2.0f);
    // An end point has one neighbour only, so its handle lies straight towards it: half of 10
    // gives (5, 0, 0), and c[5] mirrors this at the other end.
    EXPECT_TRUE(Near(c[1], {5, 0, 0}));
    EXPECT_TRUE(Near(c[2], {10 - h, -h, 0}));
    EXPECT_TRUE(Near(c[4], {10 + h, h, 0}));
    EXPECT_TRUE(Near(c[5], {10, 5, 0}));
    // A later short interpolation leaves nothing to draw.
    path.Interpolate({{1, 1, 1}}, 0.5f);
    EXPECT_TRUE(path.GetDrawingPoints2().empty());
}

TEST(BezierPathTest, HugeAndNonFinitePointsStillEndWithAFiniteBoundedDrawing) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        // Coordinates of 3e38 are finite, but squaring them or adding two of them overflows a
        // float, so this case tests the arithmetic and the next one tests the input.
        std::vector<eng::Vector3> points;
    } cases[] = {
        {"near the float limit", {{900, 560, 0}, {3e38f, 0, 0}, {0, 3e38f, 0}, {900, 560, 0}}},
        {"infinite and NaN", {{0, 0, 0}, {inf, 0, 0}, {nan, 5, 0}, {30, 40, 0}}},
    };
    for (const Case& c : cases) {
        BezierPath path;
        path.Interpolate(c.points, 0.3f);
        const std::vector<eng::Vector3> drawing = path.GetDrawingPoints2();
        // Four points make at most three curves, and each is allowed 2 to the power MAXIMUM_DEPTH
        // points, so the subdivision has to stop.
        EXPECT_LE(drawing.size(), 3u << BezierPath::MAXIMUM_DEPTH) << c.what;
        for (const eng::Vector3& p : drawing)
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << c.what;
    }
    // The non-finite points are dropped: what is left is the two-point curve.
    BezierPath path;
    path.Interpolate(cases[1].points, 0.3f);
    // A point goes as a whole if one coordinate is bad, as with {nan, 5, 0}; (0, 0, 0) and (30,
    // 40, 0) remain and make one curve.
    EXPECT_EQ(path.CurveCount(), 1);
}

}  // namespace

}  // namespace game::test
