/*
 * Tests the dance's prompt from opening to judgement, along with the tip models that show the
 * shapes to trace. A test opens a prompt by dispatching its gesture id, then hands in strokes with
 * ready-made scores or lets the window run out. Results are read from the judgements in the log,
 * the success and miss records, the effect copies and the state of the tip. Tables of cases share
 * one fixture, so each loop clears or waits out whatever the case before it left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Texture2D.h"
#include "game/contest/dance/DanceFixture.h"
#include "game/contest/dance/DrawSignals.h"
#include "game/contest/dance/DrawTipModelControl.h"
#include "kit/audio/QuibAudio.h"

namespace game::test {

namespace {

using Judgements = std::vector<std::string>;

const std::string kZ = "performance 90, gesture id 7";
const std::string kOne = "performance 70, gesture id 3";
// Committed when no shape of the prompt was matched: the id is 0 as well as the performance.
const std::string kNone = "performance 0, gesture id 0";

class GesturePromptTest : public DanceFixture {
protected:
    static void Open(int32_t id) { DrawSignals::PlayDrawSingal().Dispatch(id); }
    // Dispatches the finished stroke directly, so neither drags nor the recogniser's templates
    // play a part and the scores are exactly those given.
    static void Trace(std::vector<std::pair<std::string, float>> scores) {
        DrawSignals::DrawGesture().Dispatch(Stroke(std::move(scores)));
    }
    static void TraceZ() { Trace({{"gestures_z", 0.9f}, {"gestures_one", 0.1f}}); }
    static void TraceOne() { Trace({{"gestures_z", 0.2f}, {"gestures_one", 0.7f}}); }
    // False when the prompt is still open at the limit, so callers assert on the result.
    bool RunUntilClosed() {
        return engine.RunUntil([this] { return !tip->InPlay(); }, 12);
    }
    // Looks only at direct children of the interface and gives the first match, or null while
    // there is no effect.
    eng::SceneObject* DrawEffect() const {
        for (const eng::Transform* child : tip->Owner()->GetTransform().Children())
            if (child->Owner()->Name().starts_with("draw_effect")) return child->Owner();
        return nullptr;
    }
};

// The success signal belongs to the whole prompt: the first shape is judged and gets its result
// image, but success and the draw effect wait for the second.
TEST_F(GesturePromptTest, ATwoShapePromptTracedShapeByShapeSucceedsOnceAfterTheSecond) {
    Open(307);
    ASSERT_TRUE(tip->InPlay());
    ASSERT_TRUE(tips->m_TipModel_01 && tips->m_TipModel_02);
    EXPECT_EQ(tips->m_TipModel_01->ModelName(), "gestures_z");
    EXPECT_EQ(tips->m_TipModel_02->ModelName(), "gestures_one");

    TraceZ();
    engine.RunFrames(1);
    EXPECT_EQ(Judged(), Judgements{kZ});
    EXPECT_TRUE(tip->InPlay());
    EXPECT_TRUE(successes.empty());
    EXPECT_FALSE(tips->m_TipModel_01) << "the traced shape's model goes";
    EXPECT_TRUE(tips->m_TipModel_02);
    // A first show judges at most Good.
    EXPECT_EQ(Effects(tip->m_ResultGood.Get()), 1);
    EXPECT_EQ(DrawEffect(), nullptr);

    TraceOne();
    EXPECT_EQ(Judged(), (Judgements{kZ, kOne}));
    EXPECT_EQ(successes.size(), 1u);
    EXPECT_FALSE(tip->InPlay());
    EXPECT_EQ(misses, 0);
    EXPECT_EQ(Effects(tip->m_ResultGood.Get()), 2);
    EXPECT_NE(DrawEffect(), nullptr);
    // The effects go in real time, the game slowed down as in the dance.
    eng::Time::SetTimeScale(0.08f);
    // The slowed time scale needs no reset here, since TearDown sets it back to 1.
    engine.RunSeconds(1.2f);
    EXPECT_EQ(Effects(tip->m_ResultGood.Get()), 0);
}

// Each shape left gets its own zero judgement and late image, yet the prompt counts a single miss.
// With one shape traced first, its 90 stands, one zero follows and no success is reported.
TEST_F(GesturePromptTest, TheWindowEndingCommitsAZeroForEachShapeLeftAndMisses) {
    struct Case {
        const char* what;
        bool traceFirst;
        Judgements judged;
        int lateEffects;
    } cases[] = {
        {"both shapes left", false, {kNone, kNone}, 2},
        {"one shape left", true, {kZ, kNone}, 1},
    };
    for (const auto& c : cases) {
        // Judged reads the whole console and the miss counter adds up, so both start afresh for
        // each case.
        console.Clear();
        misses = 0;
        Open(307);
        if (c.traceFirst) TraceZ();
        // Four frames make 0.2 s of game time, too little for the window to end.
        engine.RunFrames(4);
        EXPECT_TRUE(tip->InPlay()) << c.what << ": 0.2 s of game time";
        ASSERT_TRUE(RunUntilClosed()) << c.what;
        EXPECT_EQ(Judged(), c.judged) << c.what;
        EXPECT_EQ(misses, 1) << c.what;
        EXPECT_EQ(Effects(tip->m_ResultLate.Get()), c.lateEffects) << c.what;
        EXPECT_FALSE(tips->m_TipModel_01 || tips->m_TipModel_02) << c.what;
        EXPECT_TRUE(successes.empty()) << c.what;
        // Gives the late images time to go; any still active would be counted in the next case.
        engine.RunSeconds(1.2f);
    }
}

// With the icon array empty, the window must still run out and close the prompt. The five further
// frames would show a second ending as extra judgements or another miss.
TEST_F(GesturePromptTest, TheWindowEndsOnceWhenTheInterfaceHasNoAnchors) {
    tip->m_ShowIconArray.clear();
    Open(307);
    ASSERT_TRUE(RunUntilClosed());
    engine.RunFrames(5);
    EXPECT_EQ(Judged(), (Judgements{kNone, kNone}));
    EXPECT_EQ(misses, 1);
}

// A missed stroke ends the whole prompt with one judgement, where a window running out commits one
// for each shape left. A weak match keeps its shape, so 0.2 for gestures_z gives 20 with id 7.
// Zero scores, or a shape outside the prompt even at full score, give the zero judgement with id
// 0.
TEST_F(GesturePromptTest, AStrokeThatMissesCommitsOnceAndEndsThePrompt) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, float>> scores;
        Judgements judged;
    } cases[] = {
        {"judged Wrong",
         {{"gestures_z", 0.2f}, {"gestures_one", 0.1f}},
         {"performance 20, gesture id 7"}},
        {"like no shape", {{"gestures_z", 0}, {"gestures_one", 0}}, {kNone}},
        {"like a shape not in the prompt", {{"gestures_v", 1}}, {kNone}},
    };
    for (const auto& c : cases) {
        console.Clear();
        misses = 0;
        Open(307);
        Trace(c.scores);
        EXPECT_EQ(Judged(), c.judged) << c.what;
        EXPECT_EQ(misses, 1) << c.what;
        EXPECT_FALSE(tip->InPlay()) << c.what;
        EXPECT_EQ(Effects(tip->m_ResultWrong.Get()), 1) << c.what;
        // Nothing more comes of the other shape.
        engine.RunFrames(10);
        // The same list as before the ten frames: the untraced second shape adds no zero of its
        // own.
        EXPECT_EQ(Judged(), c.judged) << c.what;
        engine.RunSeconds(1.2f);
    }
}

// Calls the judging directly, with no prompt open. Truncating shows at 0.999, which gives 99 where
// rounding would give 100. A score of 0 passed with a gesture id keeps that id, unlike the
// judgement for a stroke that matched nothing.
TEST_F(GesturePromptTest, TheScoreIsCommittedInWholeHundredthsTruncated) {
    struct Case {
        float score;
        const char* judged;
    } cases[] = {
        {0.999f, "performance 99, gesture id 1"},
        {1, "performance 100, gesture id 1"},
        {0.4049f, "performance 40, gesture id 1"},
        {0, "performance 0, gesture id 1"},
    };
    for (const auto& c : cases) {
        console.Clear();
        (void)tip->GetJudgeType(c.score, 1);
        EXPECT_EQ(Judged(), Judgements{c.judged}) << c.score;
    }
}

// At time scale 0 a stroke in the ordinary dance is ignored and the prompt stays open; in intro
// mode the same stroke is judged 90 and closes it. Hence the prompt is expected to be in play
// exactly when the case is not the intro.
TEST_F(GesturePromptTest, WhilePausedAStrokeIsJudgedOnlyInIntroMode) {
    struct Case {
        const char* what;
        bool intro;
        Judgements judged;
    } cases[] = {{"the dance", false, {}}, {"the opening dance", true, {kZ}}};
    for (const auto& c : cases) {
        console.Clear();
        tip->m_InIntroMode = c.intro;
        Open(7);
        eng::Time::SetTimeScale(0);
        Trace({{"gestures_z", 0.9f}});
        EXPECT_EQ(Judged(), c.judged) << c.what;
        EXPECT_EQ(tip->InPlay(), !c.intro) << c.what;
        // No game time passes in these frames, so a prompt left open must not run out.
        engine.RunFrames(20);
        EXPECT_EQ(tip->InPlay(), !c.intro) << c.what << ": the window stands still";
        eng::Time::SetTimeScale(1);
        // Closes the prompt that the ordinary case left open, so that the next case can open its
        // own.
        DrawSignals::InterruptDraw().Dispatch();
        EXPECT_FALSE(tip->InPlay()) << c.what;
    }
}

// In intro mode the game stops itself once the tip is drawn, and the player may take any time to
// trace. The prompt therefore has to accept strokes at time scale 0, and a stroke scoring 0
// neither commits a judgement nor counts as a miss.
TEST_F(GesturePromptTest, InIntroModeTheWindowFreezesOnceTheTipHasDrawnItself) {
    tip->m_InIntroMode = true;
    int guided = 0;
    tip->OnGuideAction = [&guided] { ++guided; };
    Open(4);
    ASSERT_TRUE(engine.RunUntil([] { return eng::Time::TimeScale() == 0; }, 10));
    EXPECT_TRUE(tips->ShowAnimationFinished());
    // Thirty frames at a standstill would reveal a guide action that repeats or a window that
    // still runs out.
    engine.RunFrames(30);
    EXPECT_EQ(guided, 1);
    EXPECT_TRUE(tip->InPlay());
    EXPECT_EQ(misses, 0);
    // A stroke like no shape leaves the prompt open for another try.
    Trace({{"gestures_l", 0}});
    EXPECT_TRUE(Judged().empty());
    EXPECT_TRUE(tip->InPlay());
    Trace({{"gestures_l", 0.9f}});
    EXPECT_EQ(successes.size(), 1u);
}

// An ordinary success plays one of four whooshes, and the test accepts whichever it is. Intro mode
// has two sounds of its own, chosen by whether a prompt was opened before: a count of 0 gives the
// first, 1 the later one. Each case also lists the sounds that must stay silent.
TEST_F(GesturePromptTest, ASuccessSoundsAWhooshAndInIntroModeTheFirstPromptsApart) {
    const char* const first = "contest/intro_woosh_player_01";
    const char* const later = "contest/intro_woosh_player_02";
    const std::vector<const char*> whooshes{"contest/woosh_01", "contest/woosh_02",
                                            "contest/woosh_03", "contest/woosh_04"};
    std::vector<const char*> whooshesAndLater = whooshes;
    whooshesAndLater.push_back(later);
    std::vector<const char*> whooshesAndFirst = whooshes;
    whooshesAndFirst.push_back(first);
    struct Case {
        const char* what;
        bool intro;
        int32_t openedBefore;
        std::vector<const char*> played;  // one of them
        std::vector<const char*> silent;
    } cases[] = {
        {"the dance", false, 0, whooshes, {first, later}},
        {"the opening dance's first prompt", true, 0, {first}, whooshesAndLater},
        {"a later prompt of the opening dance", true, 1, {later}, whooshesAndFirst},
    };
    // True if at least one of the sounds plays, so the negated check on the silent list demands
    // that none does.
    const auto playing = [](const std::vector<const char*>& sounds) {
        return std::ranges::any_of(sounds, [](const char* s) { return Playing(s); });
    };
    for (const auto& c : cases) {
        // Clips from the case before could still be playing and would be taken for this one's.
        kit::QuibAudio::StopSound();
        tip->m_InIntroMode = c.intro;
        // Has to be set before Open, since the count of earlier prompts decides which intro sound
        // is played.
        tip->m_DrawCount = c.openedBefore;
        Open(4);
        Trace({{"gestures_l", 0.9f}});
        ASSERT_FALSE(tip->InPlay()) << c.what;
        EXPECT_TRUE(Playing("contest/successful_tap")) << c.what;
        EXPECT_TRUE(playing(c.played)) << c.what;
        EXPECT_FALSE(playing(c.silent)) << c.what;
    }
}

// Read in pairs of digits, 700 has an empty low pair, 303 names the same shape twice and 10307
// holds three shapes. Zero, a negative id and the single pair 11 are refused too. A refusal leaves
// no model behind, is logged once with the id and does not count as an opened prompt.
TEST_F(GesturePromptTest, AGestureIdThatNamesNoPromptIsRefusedByName) {
    const int32_t ids[] = {0, -307, 11, 700, 303, 10307};
    for (const int32_t id : ids) {
        console.Clear();
        Open(id);
        EXPECT_FALSE(tip->InPlay()) << id;
        EXPECT_FALSE(tips->m_TipModel_01 || tips->m_TipModel_02) << id;
        EXPECT_EQ(console.Count("gesture id " + std::to_string(id) + " refused"), 1) << id;
        EXPECT_EQ(tip->m_DrawCount, 0) << id;
    }
}

// The share drawn is the percent over 0.25, capped at 1, so 0.125 gives 0.5. From 0.25 on, the
// alpha falls in a line to 0 at 1: at 0.625, half of the remaining 0.75 has passed, which gives
// 0.5.
TEST_F(GesturePromptTest, ATipModelDrawsItselfInTheFirstQuarterAndFadesOverTheRest) {
    Open(7);
    DrawTipModelControl* model = tips->m_TipModel_01.Get();
    ASSERT_TRUE(model && model->m_Particle);
    ASSERT_FALSE(model->m_ParticleRenderers.empty());
    struct Case {
        float percent;
        float drawn;
        float alpha;
    } cases[] = {{0, 0, 1}, {0.125f, 0.5f, 1}, {0.25f, 1, 1}, {0.625f, 1, 0.5f}, {1, 1, 0}};
    for (const auto& c : cases) {
        model->SetIconState(c.percent);
        const auto& material = model->m_Render->GetMaterial();
        EXPECT_FLOAT_EQ(model->m_OffsetPercent, c.drawn) << c.percent;
        EXPECT_FLOAT_EQ(material->GetTextureOffset("_MainTex").x, -c.drawn) << c.percent;
        EXPECT_FLOAT_EQ(material->GetColor("_Color").a, c.alpha) << c.percent;
        // The particles' tint goes from 0.5 down to 0.25 and not to zero: an alpha of 0.5 gives
        // 0.375.
        EXPECT_FLOAT_EQ(model->m_ParticleRenderers[0]->GetMaterial()->GetColor("_TintColor").a,
                        0.25f + 0.25f * c.alpha)
            << c.percent;
    }
    // Fading changes the alpha only; the red channel still equals the tip's own colour.
    EXPECT_EQ(model->m_TipColor.r, model->m_Render->GetMaterial()->GetColor("_Color").r);
}

// What the shipped tip shows at each point of its drawing: the ribbon's picture, scrolled by the
// texture offset, covers the stroke from its start up to the share drawn and nothing beyond.
TEST_F(GesturePromptTest, TheShippedTipDrawsItsShapeOnFromWhereTheFingerStarts) {
    Open(7);
    DrawTipModelControl* model = tips->m_TipModel_01.Get();
    ASSERT_NE(model, nullptr);
    auto* renderer = dynamic_cast<eng::MeshRenderer*>(model->m_Render.Get());
    ASSERT_TRUE(renderer && renderer->mesh);
    const auto& material = renderer->GetMaterial();
    const auto* picture = dynamic_cast<eng::Texture2D*>(material->GetTexture("_MainTex").get());
    ASSERT_NE(picture, nullptr);
    // Along the ribbon u runs from 0.5 at the start to 1.45 at the end; the dot sits at 0.45.
    const auto shown = [&](eng::Vector2 uv) {
        // Repeats the lookup along the ribbon: u is scaled and then shifted by the offset, while v
        // is used as it is. Only the x of this result is read.
        const eng::Vector2 at =
            uv * material->GetTextureScale("_MainTex").x + material->GetTextureOffset("_MainTex");
        return picture->GetPixelBilinear(at.x, uv.y).a;
    };
    // Each pair of bounds leaves a gap around the moving edge, 0.45 to 0.55 and then 0.93 to 1.07,
    // where the picture may be half transparent and nothing is checked. The last case puts the
    // upper bound at 2, past the ribbon's end, so there only the shown part is tested.
    struct Case {
        float percent;
        float shownBelow;   // every point of the stroke up to this u shows
        float hiddenAbove;  // and none beyond this one
    } cases[] = {{0, 0.45f, 0.55f}, {0.125f, 0.93f, 1.07f}, {0.25f, 1.45f, 2}};
    for (const Case& c : cases) {
        model->SetIconState(c.percent);
        int hidden = 0;
        for (const eng::Vector2 uv : renderer->mesh->Uv()) {
            if (uv.x <= c.shownBelow) {
                EXPECT_GT(shown(uv), 0.99f) << c.percent << " at u " << uv.x;
            }
            if (uv.x >= c.hiddenAbove) {
                EXPECT_LT(shown(uv), 0.01f) << c.percent << " at u " << uv.x;
                ++hidden;
            }
        }
        // Makes sure that the hidden check really met points; without this, a mesh with none
        // beyond the bound would pass unnoticed.
        if (c.percent < 0.25f) {
            EXPECT_GT(hidden, 10) << c.percent << ": the rest waits";
        }
    }
}

// Distances are compared on a screen scaled to 768 high. At 1920 by 1080 the factor is 768/1080,
// about 0.711, so the expected 200 from the right edge is about 281 real pixels; at 1024 by 768 it
// is exactly 200.
TEST_F(GesturePromptTest, TipsStandAsFarFromTheRightEdgeOnEveryScreenShape) {
    struct Case {
        const char* what;
        int width, height;
    } cases[] = {{"16:9", 1920, 1080}, {"4:3", 1024, 768}, {"19.5:9", 2340, 1080}};
    for (const auto& c : cases) {
        eng::Screen::SetSize(c.width, c.height);
        // A second dance object is made after the size is set, because the fixture's own was
        // placed for the earlier screen.
        eng::SceneObject* other = kit::QuibLoad::Instantiate("contest_dance", nullptr,
                                                             kit::QuibLoad::TransStayOption::Non);
        engine.RunFrames(1);
        auto* placed = other->GetComponent<DrawGesturesTip>();
        const float unit = 768.0f / static_cast<float>(c.height);
        const auto reference = [&](eng::SceneObject* root) {
            const eng::Vector3 screen =
                placed->m_Camera->WorldToScreenPoint(root->GetTransform().Position());
            return eng::Vector2{(static_cast<float>(c.width) - screen.x) * unit, screen.y * unit};
        };
        const eng::Vector2 first = reference(placed->m_TipRoot_01.Get());
        const eng::Vector2 second = reference(placed->m_TipRoot_02.Get());
        EXPECT_NEAR(first.x, 200, 0.5f) << c.what;
        EXPECT_NEAR(first.y, 160, 0.5f) << c.what;
        EXPECT_NEAR(second.x, 200, 0.5f) << c.what;
        EXPECT_NEAR(second.y, 380, 0.5f) << c.what;
        eng::SceneObject::Destroy(other);
    }
    // The screen size is static and would carry over into later tests.
    eng::Screen::SetSize(1920, 1080);
}

}  // namespace

}  // namespace game::test
