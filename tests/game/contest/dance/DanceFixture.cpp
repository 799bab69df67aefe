/*
 * Sets up the dance for tests and records what comes out of it. SetUp starts the rules engine,
 * binds the sound and drag services, listens to the prompt signals and then makes the dance object
 * and its interface. Tests push input in through Drag or the signals, and read results from the
 * recorded lists, the console log, the sound manager and the scene. TearDown takes the listeners
 * off before the base fixture tears down its own part.
 */
#include "game/contest/dance/DanceFixture.h"

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "game/contest/dance/DrawConfigData.h"
#include "game/contest/dance/DrawSignals.h"
#include "kit/core/QuibRoot.h"
#include "presentation/sound/SoundManager.h"

namespace game::test {

void DanceFixture::SetUp() {
    ContestFixture::SetUp();
    // Called for its effect: it starts the run whose judgements Judged finds in the log.
    Rules();
    Main().Injection().Bind<presentation::SoundManagerReadySignal>().ToSingleton().CrossContext();
    Main().Injection().Bind<presentation::SoundManager>().ToSingleton().CrossContext();
    Game().Injection().Bind<kit::DragGestureSignal>().ToSingleton();
    drag = Game().Injection().GetShared<kit::DragGestureSignal>();
    // The listeners write into this fixture's members and are registered under its address, the
    // key by which TearDown removes them.
    DrawSignals::DrawSuccess().AddListener(
        [this](const eng::Vector3& position, const bool&) { successes.push_back(position); }, this);
    DrawSignals::DrawMiss().AddListener([this] { ++misses; }, this);
    DrawSignals::DrawGesture().AddListener(
        [this](const shape::Result& result) { strokes.push_back(result); }, this);
    dance =
        kit::QuibLoad::Instantiate("contest_dance", nullptr, kit::QuibLoad::TransStayOption::Non);
    ASSERT_TRUE(dance);
    draw = dance->GetComponent<DrawTest>();
    tips = dance->GetComponent<DrawGesturesTip>();
    recognizer = dance->GetComponent<shape::PointCloudRecognizer>();
    tip = Make<DrawTip>("UI_Dance");
    ASSERT_TRUE(draw && tips && recognizer && tip);
    tip->SetGesturesTip(tips.Get());
    engine.RunFrames(1);
    // Drops what the loading logged, so that a test reads only its own lines.
    console.Clear();
}

void DanceFixture::TearDown() {
    DrawSignals::DrawSuccess().RemoveListeners(this);
    DrawSignals::DrawMiss().RemoveListeners(this);
    DrawSignals::DrawGesture().RemoveListeners(this);
    // The time scale is static: a test that slowed or paused the game would otherwise hand that on
    // to the next.
    eng::Time::SetTimeScale(1);
    if (dance) eng::SceneObject::Destroy(dance.Get());
    ContestFixture::TearDown();
}

void DanceFixture::LoadTemplates(int32_t id) {
    const DrawConfigData config;
    recognizer->ClearTemplates();
    // The id holds one shape per two decimal digits, lowest pair first, counted from 1. For 307,
    // the first pass takes 7 (index 6) and leaves 3, the second takes 3 (index 2) and leaves 0.
    for (int32_t rest = id; rest > 0; rest /= 100) {
        const std::string path =
            DrawConfigData::kTemplatePathPrefix + config.GetGesturesName(rest % 100 - 1);
        ASSERT_TRUE(recognizer->AddTemplate(eng::Resources::Load<shape::PointCloud>(path))) << path;
    }
}

void DanceFixture::LoadAllTemplates() {
    const DrawConfigData config;
    recognizer->ClearTemplates();
    for (const std::string& name : config.names) {
        ASSERT_TRUE(recognizer->AddTemplate(
            eng::Resources::Load<shape::PointCloud>(DrawConfigData::kTemplatePathPrefix + name)));
    }
}

void DanceFixture::Drag(gest::GestureRecognitionState state, eng::Vector2 position,
                        eng::Vector2 deltaMove) {
    gest::DragGesture gesture;
    gesture.State = state;
    gesture.Position = position;
    gesture.DeltaMove = deltaMove;
    drag->Dispatch(gesture);
}

shape::Result DanceFixture::Stroke(std::vector<std::pair<std::string, float>> scores) {
    shape::Result result;
    for (auto& [name, score] : scores) result.Add(std::move(name), score);
    return result;
}

// Cuts the judgement out of the log lines, so it depends on their wording: "gesture judge :
// performance 90, gesture id 7, judge ..." gives "performance 90, gesture id 7".
std::vector<std::string> DanceFixture::Judged() const {
    constexpr std::string_view kPrefix = "gesture judge : ";
    std::vector<std::string> judged;
    for (const std::string& text : console.Texts(eng::LogKind::Log)) {
        if (!text.starts_with(kPrefix)) continue;
        const std::string rest = text.substr(kPrefix.size());
        judged.push_back(rest.substr(0, rest.find(", judge")));
    }
    return judged;
}

bool DanceFixture::Playing(const std::string& sound) {
    return kit::QuibRoot::GetInstance<presentation::SoundManager>()->IsClipPlaying(
        "Sounds/" + sound, presentation::SoundLayer::Main);
}

int DanceFixture::Effects(const eng::Image* image) const {
    int count = 0;
    // Copies are found as active siblings whose name begins with the template's name; the template
    // itself is skipped even if active.
    for (const eng::Transform* child : image->Owner()->Parent()->GetTransform().Children()) {
        const eng::SceneObject* sibling = child->Owner();
        if (sibling != image->Owner() && sibling->ActiveSelf() &&
            sibling->Name().starts_with(image->Owner()->Name()))
            ++count;
    }
    return count;
}

}  // namespace game::test
