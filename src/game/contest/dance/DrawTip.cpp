/*
 * Runs one prompt at a time until a success, a miss or an interruption, with m_InPlay marking it
 * as open. PlayGesture fills m_GestureNameDict with the shapes to trace, Tick advances the window,
 * and OnCustomGesture judges strokes and takes traced shapes off that list. Emptying the list
 * leads to DrawSuccess; a wrong stroke or an expired window goes through PlayMiss to DrawMiss.
 * Both endings clear m_InPlay before they dispatch, after which ticks and strokes are ignored
 * until another prompt opens.
 */
#include "game/contest/dance/DrawTip.h"

#include <algorithm>

#include "engine/Console.h"
#include "engine/Instantiate.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/contest/dance/DrawSignals.h"
#include "game/core/rules/GLDContestUnit.h"
#include "kit/audio/QuibAudio.h"
#include "kit/core/QuibMainHolder.h"
#include "kit/resources/QuibLoad.h"
#include "platform/tween/Tweener.h"

namespace game {

void DrawTip::OnStarted() {
    GameView::OnStarted();
    // A camera given earlier through SetUICamera is kept; the holder's camera is the fallback.
    if (!m_UICamera) m_UICamera = kit::QuibMainHolder::UICamera();
    m_DrawTest = eng::World::Current().FindObjectOfType<DrawTest>(true);
}

void DrawTip::AddListeners() {
    GameView::AddListeners();
    DrawSignals::PlayDrawSingal().AddListener(this, &DrawTip::PlayGesture);
    DrawSignals::DrawGesture().AddListener(this, &DrawTip::OnCustomGesture);
    DrawSignals::InterruptDraw().AddListener(this, &DrawTip::OnInterruptDraw);
}

void DrawTip::RemoveListeners() {
    DrawSignals::PlayDrawSingal().RemoveListeners(this);
    DrawSignals::DrawGesture().RemoveListeners(this);
    DrawSignals::InterruptDraw().RemoveListeners(this);
    GameView::RemoveListeners();
}

// A refused id returns before any state changes, so a prompt already open carries on. An accepted
// id replaces the open prompt's shapes and restarts the window. m_DrawCount counts accepted
// prompts and picks the intro sound in OnCustomGesture.
void DrawTip::PlayGesture(int32_t id) {
    std::string why;
    const auto shapes = m_DrawConfigData.GestureShapes(id, why);
    if (!shapes) {
        eng::Console::LogWarning(
            [&] { return "draw tip: gesture id " + std::to_string(id) + " refused: " + why; });
        return;
    }
    m_InPlay = true;
    ShowGestureTip(*shapes);
    startTime = 0;
    ++m_DrawCount;
}

void DrawTip::ShowGestureTip(const std::vector<int32_t>& shapes) {
    m_GestureNameDict.clear();
    m_GestureIndexDict.clear();
    for (size_t i = 0; i < shapes.size(); ++i) {
        // Shape numbers start at 1 but the name lookup starts at 0, hence the subtraction; the
        // unshifted number is what gets stored for the rules engine.
        const std::string name = m_DrawConfigData.GetGesturesName(shapes[i] - 1);
        const std::string key = DrawConfigData::kTemplatePrefix + name;
        // A shape beyond the end of m_ShowIconArray gets an empty anchor and can still be traced
        // and judged.
        m_GestureNameDict.emplace_back(
            key, i < m_ShowIconArray.size() ? m_ShowIconArray[i] : eng::Ref<eng::SceneObject>());
        m_GestureIndexDict[key] = shapes[i];
        // The list has already grown by this shape, so its size is the shape's place counted from
        // 1.
        if (m_GesturesTip)
            m_GesturesTip->SetIcon(DrawConfigData::kModelPathPrefix + name, key,
                                   static_cast<int>(m_GestureNameDict.size()));
        kit::QuibAudio::PlaySound("contest/mark_show");
    }
}

// With a 0.2 s window, 0.05 s gives 0.25, where a tip model has just drawn itself, and 0.2 s gives
// 1 and the timeout. The intro branch returns before the timeout check, so its window cannot run
// out. Once it sets the time scale to 0, the guard at the top stops later ticks, which keeps
// OnGuideAction from repeating while the game is frozen.
void DrawTip::Tick() {
    if (!m_InPlay || eng::Time::TimeScale() < kMinTickScale) return;
    startTime += eng::Time::FrameTime();
    const float percent = std::min(startTime / kWindowSeconds, 1.0f);
    if (m_GesturesTip) m_GesturesTip->SetIconState(percent);
    if (m_InIntroMode) {
        if (m_GesturesTip && m_GesturesTip->ShowAnimationFinished()) {
            // The window stands still until the player traces the shape.
            eng::Time::SetTimeScale(0);
            if (OnGuideAction) OnGuideAction();
        }
        return;
    }
    if (percent >= 1) TimeOut();
}

// Commits one miss per untraced shape but calls PlayMiss once, so DrawMiss is sent once; a second
// late image goes straight to PlayResult. If the first of two shapes was already traced, its
// anchor has left the list: one miss is committed and the late image appears at anchor 1.
void DrawTip::TimeOut() {
    for (size_t i = 0; i < m_GestureNameDict.size(); ++i) CommitMissed();
    const bool first = !m_ShowIconArray.empty() && HasAnchor(m_ShowIconArray[0].Get());
    const bool second = m_ShowIconArray.size() > 1 && HasAnchor(m_ShowIconArray[1].Get());
    if (first) {
        PlayMiss(m_ResultLate.Get(), AnchorPosition(0));
        if (second) PlayResult(m_ResultLate.Get(), AnchorPosition(1));
    } else if (second) {
        PlayMiss(m_ResultLate.Get(), AnchorPosition(1));
    } else {
        // An interface without the shapes' anchors: the window still ends, once.
        PlayMiss(m_ResultLate.Get(), StrokePosition());
    }
}

void DrawTip::OnCustomGesture(const shape::Result& gesture) {
    if (!m_InPlay) return;
    if (!m_InIntroMode && eng::Time::TimeScale() < kMinJudgeScale) return;
    std::string best;
    // Starting from 0 with a strict comparison means that a score of 0 matches no shape, and that
    // equal scores go to the earlier shape of the prompt.
    float bestScore = 0;
    for (const auto& [key, anchor] : m_GestureNameDict) {
        const float score = gesture.Score(key);
        if (score > bestScore) {
            best = key;
            bestScore = score;
        }
    }
    if (best.empty()) {
        if (m_InIntroMode) return;
        CommitMissed();
        PlayMiss(m_ResultWrong.Get(), StrokePosition());
        return;
    }
    // This call already commits the performance, so the Wrong branch does not commit a miss on
    // top. In the intro a Wrong stroke leaves the prompt open for another try.
    const GLDGestureJudgeType judge = GetJudgeType(bestScore, m_GestureIndexDict[best]);
    if (judge == GLDGestureJudgeType::Wrong) {
        if (!m_InIntroMode) PlayMiss(m_ResultWrong.Get(), StrokePosition());
        return;
    }
    if (m_InIntroMode)
        kit::QuibAudio::PlaySound(m_DrawCount == 1 ? "contest/intro_woosh_player_01"
                                                   : "contest/intro_woosh_player_02");
    else
        kit::QuibAudio::PlaySound(rightSound[static_cast<size_t>(
            eng::Random::Range(0, static_cast<int>(rightSound.size())))]);
    kit::QuibAudio::PlaySound("contest/successful_tap");
    if (m_GesturesTip) m_GesturesTip->CompleteModel(best);
    // A traced shape can no longer match a later stroke. When another shape remains, the window
    // keeps running from where it was.
    std::erase_if(m_GestureNameDict, [&](const auto& entry) { return entry.first == best; });
    const eng::Vector3 position = StrokePosition();
    PlayResult(GetResultImage(judge), position);
    if (!m_GestureNameDict.empty()) return;
    if (eng::SceneObject* effect = kit::QuibLoad::Instantiate(kSuccessEffectPath, Owner(),
                                                              kit::QuibLoad::TransStayOption::Non))
        effect->GetTransform().SetPosition(position);
    // Closed before the signal, so that a listener may open the next prompt at once.
    m_InPlay = false;
    DrawSignals::DrawSuccess().Dispatch(position, true);
}

// Changes the contest's state as well as returning a judgement, so it must run once per stroke. A
// score of 0.876 is committed as 87. Without a rules engine the stroke counts as Wrong.
GLDGestureJudgeType DrawTip::GetJudgeType(float score, int32_t shape) {
    if (!m_GLDConrol) {
        eng::Console::LogError("draw tip: no rules engine to judge the stroke");
        return GLDGestureJudgeType::Wrong;
    }
    return m_GLDConrol->ContestUnit().CommitGesturePerformance(static_cast<int32_t>(score * 100),
                                                               shape);
}

eng::Image* DrawTip::GetResultImage(GLDGestureJudgeType judge) const {
    switch (judge) {
        case GLDGestureJudgeType::Wrong:
            return m_ResultWrong.Get();
        case GLDGestureJudgeType::OK:
            return m_ResultOK.Get();
        case GLDGestureJudgeType::Good:
            return m_ResultGood.Get();
        case GLDGestureJudgeType::Perfect:
            return m_ResultPerfect.Get();
    }
    return nullptr;
}

// A miss goes to the rules engine as score 0 for shape 0, and the returned judgement is dropped.
void DrawTip::CommitMissed() { (void)GetJudgeType(0, 0); }

void DrawTip::PlayMiss(eng::Image* image, eng::Vector3 position) {
    if (m_GesturesTip) m_GesturesTip->PlayMiss();
    // Cleared before the dispatch: a listener may open the next prompt during it, and clearing
    // afterwards would close that one.
    m_InPlay = false;
    DrawSignals::DrawMiss().Dispatch();
    PlayResult(image, position);
}

// Animates a copy next to the template image, so several results can overlap. The copy grows from
// scale 0.8 to 1.2 in 0.2 s, rises 50 local units between 0.3 and 0.9 s, fades from 0.6 to 1.0 s,
// and is destroyed at 1.0 s. A null image shows nothing and does not disturb the prompt.
void DrawTip::PlayResult(eng::Image* image, eng::Vector3 position) {
    if (!image) return;
    eng::SceneObject* copy = eng::Instantiate(*image->Owner(), image->Owner()->Parent());
    if (!copy) return;
    eng::Transform& transform = copy->GetTransform();
    transform.SetPosition(position);
    transform.SetLocalScale(eng::Vector3::One() * 0.8f);
    auto* graphic = copy->GetComponent<eng::Image>();
    if (graphic) graphic->color = eng::Color::White();
    copy->SetActive(true);
    // Real time throughout: the dance runs the game slowed down while a prompt is open.
    tween::Tweener& tweens = tween::Tweener::Current();
    tweens.Scale(*copy, eng::Vector3::One() * 1.2f, 0.2f)
        .SetEase(tween::Ease::InOutBack)
        .SetIgnoreTimeScale(true);
    tweens.MoveLocal(*copy, tween::Axis::Y, transform.LocalPosition().y + 50, 0.6f)
        .SetDelay(0.3f)
        .SetIgnoreTimeScale(true);
    if (graphic) tweens.Color(*graphic, {1, 1, 1, 0}, 0.4f).SetDelay(0.6f).SetIgnoreTimeScale(true);
    tweens.DelayedCall(*copy, 1.0f, [copy] { eng::SceneObject::Destroy(copy); })
        .SetIgnoreTimeScale(true);
}

// True while an untraced shape still holds this anchor; a null anchor gives false.
bool DrawTip::HasAnchor(const eng::SceneObject* anchor) const {
    return anchor && std::ranges::any_of(m_GestureNameDict, [&](const auto& entry) {
               return entry.second.Get() == anchor;
           });
}

// The index must lie within m_ShowIconArray; TimeOut ensures this by testing HasAnchor first.
eng::Vector3 DrawTip::AnchorPosition(size_t index) const {
    const auto& anchor = m_ShowIconArray[index];
    return anchor ? anchor->GetTransform().Position() : eng::Vector3::Zero();
}

eng::Vector3 DrawTip::StrokePosition() const {
    return m_DrawTest ? m_DrawTest->GetTipPos(m_UICamera.Get()) : eng::Vector3::Zero();
}

}  // namespace game
