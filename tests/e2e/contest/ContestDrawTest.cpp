// The gesture prompts in the game: a test contest scene holds the dance object and the dance
// interface; the test stands in for the dance, slowing the game down and opening prompts, and
// the player traces the shapes with a finger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/support/ContestSceneFixture.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/contest/dance/DrawConfigData.h"
#include "game/contest/dance/DrawGesturesTip.h"
#include "game/contest/dance/DrawSignals.h"
#include "game/contest/dance/DrawTip.h"
#include "kit/core/QuibRoot.h"
#include "platform/shape/PointCloudRecognizer.h"
#include "presentation/sound/SoundManager.h"
#include "support/PlayerStrokes.h"
#include "support/ShippedShapes.h"

namespace {

// Plays finger-drawn gesture prompts through the contest scene and checks how each trace is
// judged. A prompt is sent as a signal and its shapes are then loaded into the recogniser; traced
// strokes come back as success and miss signals, which the fixture's listeners record for the test
// to compare with the prompt's state, the console and the sounds. Booting has to come first, since
// it finds the prompt view and the recogniser that the other helpers use.
class ContestDraw : public e2e::ContestSceneFixture {
protected:
    ContestDraw()
        : ContestSceneFixture(R"({"template": "contest_dance", "name": "Dance"},
            {"name": "Canvas", "components": [{"type": "eng::UiRect"}, {"type": "eng::Canvas"}],
             "children": [{"template": "UI_Dance", "name": "UI_Dance"}]})") {
        // A fixed seed makes the random choices repeat from run to run.
        eng::Random::Seed(7);
        game::DrawSignals::DrawSuccess().AddListener(
            [this](const eng::Vector3&, const bool& complete) { successes.push_back(complete); },
            this);
        game::DrawSignals::DrawMiss().AddListener([this] { ++misses; }, this);
    }
    // The signals and the time scale are static and outlive the fixture: a listener left behind
    // would call into a destroyed object, and a slowed clock would carry over into the next test.
    ~ContestDraw() override {
        game::DrawSignals::DrawSuccess().RemoveListeners(this);
        game::DrawSignals::DrawMiss().RemoveListeners(this);
        eng::Time::SetTimeScale(1);
    }

    void BootIntoContest() {
        ContestSceneFixture::BootIntoContest([this] {
            tip = eng::World::Current().FindObjectOfType<game::DrawTip>();
            return tip != nullptr;
        });
        ASSERT_TRUE(tip);
        // As the dance sets the prompt view up.
        tip->SetGesturesTip(eng::World::Current().FindObjectOfType<game::DrawGesturesTip>());
        recognizer = eng::World::Current().FindObjectOfType<shape::PointCloudRecognizer>();
        ASSERT_TRUE(recognizer);
        engine->RunFrames(2);
        // Cleared last, so that the judgement count starts from zero after the scene's start.
        console.Clear();
    }

    // The dance's key frame: the prompt, then its templates in the recogniser.
    void Prompt(int32_t id) {
        // The id packs one shape per two decimal digits, each counted from 1. For 307, 307 % 100 -
        // 1 gives index 6, then 307 / 100 leaves 3 and gives index 2, and the next division ends
        // the loop. Clearing first keeps the previous prompt's shapes from being matched; an id of
        // 0 would add no template.
        game::DrawSignals::PlayDrawSingal().Dispatch(id);
        recognizer->ClearTemplates();
        const game::DrawConfigData config;
        for (int32_t rest = id; rest > 0; rest /= 100) {
            (void)recognizer->AddTemplate(
                eng::Resources::Load<shape::PointCloud>(game::DrawConfigData::kTemplatePathPrefix +
                                                        config.GetGesturesName(rest % 100 - 1)));
        }
    }

    void Trace(const char* shape) {
        const auto stroke = shape::test::PlayerStroke(shape::test::DrawnPoints(shape),
                                                      shape::test::kPlayerVariants[1], {900, 560});
        shape::test::TraceStroke(*engine, shape::test::Faster(stroke, 3));
    }

    // Tells only what sounds at the moment of the call, so ask right after the trace.
    static bool Playing(const std::string& sound) {
        return kit::QuibRoot::GetInstance<presentation::SoundManager>()->IsClipPlaying(
            "Sounds/" + sound, presentation::SoundLayer::Main);
    }
    // Counts the line logged for a judged stroke, whether it matched or missed.
    int Judgements() const { return console.Count("gesture judge : performance"); }

    eng::Ref<game::DrawTip> tip;
    eng::Ref<shape::PointCloudRecognizer> recognizer;
    std::vector<bool> successes;
    int misses = 0;
};

TEST_F(ContestDraw, ThePlayerTracesATwoShapePromptAndMissesTheNextWithAWrongShape) {
    BootIntoContest();
    eng::Time::SetTimeScale(0.08f);
    Prompt(307);
    ASSERT_TRUE(tip->InPlay());
    EXPECT_EQ(recognizer->TemplateCount(), 2);
    ASSERT_TRUE(tip->m_GesturesTip->m_TipModel_01 && tip->m_GesturesTip->m_TipModel_02);
    EXPECT_EQ(tip->m_GesturesTip->m_TipModel_02->ModelName(), "gestures_one");

    Trace("z");
    EXPECT_EQ(Judgements(), 1);
    EXPECT_TRUE(tip->InPlay()) << "one shape left";
    EXPECT_TRUE(Playing("contest/successful_tap"));
    EXPECT_TRUE(Playing("contest/woosh_01") || Playing("contest/woosh_02") ||
                Playing("contest/woosh_03") || Playing("contest/woosh_04"));
    Trace("one");
    EXPECT_EQ(Judgements(), 2);
    // Two matched shapes give a single success signal, with its complete flag set.
    EXPECT_EQ(successes, std::vector<bool>{true});
    EXPECT_FALSE(tip->InPlay());
    EXPECT_EQ(misses, 0);

    engine->RunFrames(15);
    Prompt(7);
    Trace("o");
    EXPECT_EQ(misses, 1);
    EXPECT_FALSE(tip->InPlay());
    // Still the one success of the first prompt: the wrong shape is judged and counted as a miss,
    // but adds no success.
    EXPECT_EQ(successes.size(), 1u);
    EXPECT_EQ(Judgements(), 3);
}

}  // namespace
