/*
 * Checks the stroke recogniser from template files to delivered results. The fixture puts a
 * recogniser and a catcher on one object; tests either pass points straight to Recognize or trace
 * them as touches and read what the catcher, another target or a listener received. Templates must
 * be added before a stroke, since a result holds scores only for the templates known at that time.
 * The last test works without the fixture and loads broken template files to see how each is
 * reported.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestContent.h"
#include "meta/TypeBuilder.h"
#include "platform/gesture/GestureFixture.h"
#include "platform/shape/PointCloudRecognizer.h"
#include "support/ShippedShapes.h"

namespace shape {

namespace {

using test::DrawnPoints;
using test::kShapes;
using test::TemplateName;

// The recogniser's target in the stroke input: takes the result by name.
class StrokeCatcher : public eng::Behaviour {
public:
    std::vector<Result> results;
    // Called through the method registry, so the name and the parameter type must agree with the
    // registration in the fixture.
    void OnCustomGesture(const Result& result) { results.push_back(result); }
};

// The catcher sits on the recogniser's own object, which is where results go when no other message
// target is set.
class PointCloudRecognizerTest : public gest::test::GestureFixture {
protected:
    PointCloudRecognizerTest() : GestureFixture(GLIMMER_CONTENT_DIR) {
        // The recogniser finds the receiver by the name "OnCustomGesture", so the method is
        // registered before any stroke is traced.
        meta::Registry::Global().Type<StrokeCatcher>().Base<eng::Behaviour>().Method(
            "OnCustomGesture", &StrokeCatcher::OnCustomGesture);
        recognizer_ = Add<PointCloudRecognizer>("Stroke");
        catcher_ = recognizer_->Owner()->AddComponent<StrokeCatcher>();
    }

    // Each template is stored under "FingerCloud/" plus its template name, and the loaded cloud
    // must carry that same name, because the tests look scores up by it.
    void LoadAll() {
        for (const char* shape : kShapes) {
            auto cloud = eng::Resources::Load<PointCloud>("FingerCloud/" + TemplateName(shape));
            ASSERT_TRUE(cloud) << shape;
            EXPECT_EQ(cloud->Name(), TemplateName(shape));
            EXPECT_TRUE(recognizer_->AddTemplate(cloud)) << shape;
        }
    }

    // Traces the points with one finger, one frame per point.
    void Trace(const std::vector<eng::Vector2>& points) {
        // Needs at least one point. The first point goes down, the last goes up and those between
        // are moves: three points give Down, one Move, Up. A single point is used for both Down
        // and Up.
        Down(0, points.front());
        Frames();
        for (size_t i = 1; i + 1 < points.size(); ++i) {
            Move(0, points[i]);
            Frames();
        }
        Up(0, points.back());
        // Two frames after the finger lifts, the result has been delivered and callers can check
        // it.
        Frames(2);
    }

    PointCloudRecognizer* recognizer_ = nullptr;
    StrokeCatcher* catcher_ = nullptr;
};

// Scaling both axes by 2.5 and shifting by (300, 120) must drop out when the stroke is normalised,
// which leaves a score of 1 up to rounding. Other shapes may look similar but have to stay below
// 0.99.
TEST_F(PointCloudRecognizerTest, AShippedShapeMovedAndScaledMatchesItselfBest) {
    LoadAll();
    for (const char* shape : kShapes) {
        std::vector<eng::Vector2> stroke;
        for (eng::Vector2 p : DrawnPoints(shape))
            stroke.push_back(p * 2.5f + eng::Vector2{300, 120});
        const Result result = recognizer_->Recognize(stroke);
        EXPECT_NEAR(result.Score(TemplateName(shape)), 1, 1e-4) << shape;
        for (const char* other : kShapes) {
            if (std::string(other) != shape) {
                EXPECT_LT(result.Score(TemplateName(other)), 0.99f) << shape << " as " << other;
            }
        }
    }
}

TEST_F(PointCloudRecognizerTest, ATracedStrokeScoresItsOwnShapeHighest) {
    LoadAll();
    for (const char* shape : kShapes) {
        // Drawn larger, elsewhere and a little shakily, through the touch input.
        std::vector<eng::Vector2> stroke;
        int i = 0;
        for (eng::Vector2 p : DrawnPoints(shape)) {
            // The shake is at most 4 units, added to x and taken from y. It starts at 0 for the
            // first point and is about 2.6 for the second (4 * sin 0.7).
            const float wobble = 4 * std::sin(0.7f * static_cast<float>(i++));
            stroke.push_back(p * 1.8f + eng::Vector2{600 + wobble, 200 - wobble});
        }
        // Results pile up in the catcher over the loop; without the clear, the count of one and
        // results[0] would refer to an earlier shape.
        catcher_->results.clear();
        Trace(stroke);
        ASSERT_EQ(catcher_->results.size(), 1u) << shape;
        const Result& result = catcher_->results[0];
        // A shaky stroke is not held to a score near 1: it must pass 0.5 and beat each other
        // template.
        const float own = result.Score(TemplateName(shape));
        EXPECT_GT(own, 0.5f) << shape;
        for (const char* other : kShapes) {
            if (std::string(other) != shape) {
                EXPECT_GT(own, result.Score(TemplateName(other))) << shape << " vs " << other;
            }
        }
    }
}

// These strokes have no extent to scale by, or a coordinate that is not a number. They must give a
// plain 0 for each template, neither a NaN nor a missing entry.
TEST_F(PointCloudRecognizerTest, StrokesWithNothingToScaleScoreZero) {
    LoadAll();
    struct Case {
        const char* what;
        std::vector<eng::Vector2> stroke;
    } cases[] = {
        {"no point", {}},
        {"one point", {{100, 100}}},
        {"all at one spot", {{100, 100}, {100, 100}, {100, 100}}},
        {"not finite", {{100, 100}, {NAN, 5}, {200, 300}}},
    };
    for (const auto& c : cases) {
        const Result result = recognizer_->Recognize(c.stroke);
        ASSERT_EQ(result.Scores().size(), std::size(kShapes)) << c.what;
        for (const auto& [name, score] : result.Scores()) {
            EXPECT_EQ(score, 0) << c.what << name;
        }
    }
    // A touch that never leaves its spot keeps one point: reported, scoring 0.
    Trace({{400, 400}, {402, 401}, {401, 399}});
    // The later points are only a unit or two from the first, yet the stroke is still reported
    // once, so receivers also hear about strokes that match nothing.
    ASSERT_EQ(catcher_->results.size(), 1u);
    EXPECT_EQ(catcher_->results[0].Score("gestures_v"), 0);
}

TEST_F(PointCloudRecognizerTest, TemplatesAreKeptByNameOnce) {
    auto v = eng::Resources::Load<PointCloud>("FingerCloud/gestures_v");
    EXPECT_TRUE(recognizer_->AddTemplate(v));
    // The same cloud is refused a second time and a null one is refused too; the count of 1 shows
    // that neither refusal changed the list.
    EXPECT_FALSE(recognizer_->AddTemplate(v));
    EXPECT_FALSE(recognizer_->AddTemplate(nullptr));
    EXPECT_EQ(recognizer_->TemplateCount(), 1);
    const Result result = recognizer_->Recognize(DrawnPoints("v"));
    EXPECT_GT(result.Score("gestures_v"), 0.99f);
    EXPECT_EQ(result.Score("gestures_o"), 0);  // not loaded
    recognizer_->ClearTemplates();
    // With no templates the result has no entries at all, unlike a stroke without extent, which
    // has an entry of 0 for each template.
    EXPECT_TRUE(recognizer_->Recognize(DrawnPoints("v")).Scores().empty());
}

TEST_F(PointCloudRecognizerTest, TheResultGoesToTheMessageTargetOnlyWhenBroadcasting) {
    recognizer_->AddTemplate(eng::Resources::Load<PointCloud>("FingerCloud/gestures_z"));
    // A second catcher on another object shows where the message went: each result should reach
    // one of the two, not both.
    auto* elsewhere = eng::SceneObject::Create("DrawInput")->AddComponent<StrokeCatcher>();
    std::vector<Result> heard;
    recognizer_->OnGesture.AddListener([&](const Result& r) { heard.push_back(r); });

    recognizer_->MessageTarget = elsewhere->Owner();
    Trace(DrawnPoints("z"));
    EXPECT_EQ(elsewhere->results.size(), 1u);
    EXPECT_TRUE(catcher_->results.empty());

    // Switching the broadcast off silences only the call by name. The listener hears both strokes,
    // while the target's count stays at 1.
    recognizer_->BroadcastMessages = false;
    Trace(DrawnPoints("z"));
    EXPECT_EQ(elsewhere->results.size(), 1u);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_GT(heard[1].Score("gestures_z"), 0.9f);
}

TEST_F(PointCloudRecognizerTest, ACancelledStrokeIsDropped) {
    recognizer_->AddTemplate(eng::Resources::Load<PointCloud>("FingerCloud/gestures_v"));
    Down(0, {100, 100});
    Frames();
    Move(0, {200, 300});
    Frames();
    // The touch is sent through the engine because the stroke must end in the Canceled phase and
    // not with a lifted finger. The points so far would have been enough for a stroke, and still
    // no result may arrive.
    engine_->Touch(0, eng::TouchPhase::Canceled, {300, 100});
    Frames(2);
    EXPECT_TRUE(catcher_->results.empty());
}

// Each bad file must fail to load with a single error that holds both the file name and the
// reason. The good file at the end shows that two distinct points are enough.
TEST(PointCloudLoad, BadTemplatesAreLoadErrorsNamingTheFile) {
    eng::test::TestContent content;
    struct Case {
        const char* what;
        const char* text;
        const char* error;
    } cases[] = {
        {"one_point", R"({"points": [[1, 2]]})", "at least 2 points"},
        {"no_points", R"({})", "at least 2 points"},
        {"infinite", R"({"points": [[1, 2], [1e999, 3], [4, 5]]})", "finite"},
        {"one_spot", R"({"points": [[1, 2], [1, 2], [1, 2]]})", "one spot"},
        {"not_numbers", R"({"points": [["a", 2], [3, 4]]})", "points"},
    };
    for (const auto& c : cases)
        content.Write(std::string("Resources/Bad/") + c.what + ".cloud.json", c.text);
    content.Write("Resources/Bad/good.cloud.json", R"({"points": [[0, 0], [10, 5]]})");
    // Types are registered by hand here, before the engine starts on the temporary content folder,
    // because this test does not use the fixture.
    eng::RegisterEngine(meta::Registry::Global());
    platform::RegisterPlatform(meta::Registry::Global());
    eng::test::TestEngine engine(content.Path());
    for (const auto& c : cases) {
        // A new capture for each case keeps the errors of earlier files out of the count.
        eng::test::ConsoleCapture console;
        EXPECT_FALSE(eng::Resources::Load<PointCloud>(std::string("Bad/") + c.what)) << c.what;
        const auto errors = console.Texts(eng::LogKind::Error);
        ASSERT_EQ(errors.size(), 1u) << c.what;
        EXPECT_NE(errors[0].find(std::string(c.what) + ".cloud.json"), std::string::npos)
            << errors[0];
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    }
    auto good = eng::Resources::Load<PointCloud>("Bad/good");
    ASSERT_TRUE(good);
    // Normalising resamples the cloud: the two points in the file become kPointCount points.
    EXPECT_EQ(good->Normalised().size(), static_cast<size_t>(PointCloud::kPointCount));
}

}  // namespace

}  // namespace shape
