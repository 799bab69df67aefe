/*
 * Runs a three-shot cinematic as a chain of routines, started by the contest step Dance, which
 * IntroDanceControl dispatches when its move is over. Play walks through the shots and is paced by
 * the gymnast's animator through WaitForRole; the sounds run beside it in routines of their own,
 * and PlayPhone is an extra stretch between the second and third shot. The music paused at the
 * start is resumed on both ways out, the end of Play and the back button, and each of them sends
 * its own signal.
 */
#include "game/intro/IntroControl.h"

#include <vector>

#include "engine/Console.h"
#include "engine/Time.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "foundation/extensions/AnimatorExtensions.h"
#include "game/contest/dance/DrawSignals.h"
#include "game/contest/show/ContestSignals.h"
#include "kit/audio/QuibAudio.h"
#include "kit/resources/QuibLoad.h"
#include "kit/tools/QBCharacterAnimation.h"
#include "platform/tween/Tweener.h"

namespace game {

namespace {

constexpr float kPickUpSeconds = 0.4f;
constexpr float kTapSeconds = 0.5f;
constexpr float kScrollSeconds = 0.3f;
constexpr float kMessageSeconds = 2.0f;
constexpr float kLineSeconds = 0.3f;
constexpr float kSecondLineSeconds = 0.5f;
constexpr const char* kTapState = "intro_02_click";

}  // namespace

// Shot 2 gives "intro_02"; the fixed zero suits numbers from 1 to 9.
std::string IntroControl::ShotName(int shot) { return "intro_0" + std::to_string(shot); }

void IntroControl::OnStarted() {
    GameBackView::OnStarted();
    kit::QuibAudio::PauseBgMusic(true);
}

void IntroControl::AddListeners() {
    GameBackView::AddListeners();
    ContestSignals::ContestStepSingal().AddListener(this, &IntroControl::PlayIntro);
}

void IntroControl::RemoveListeners() {
    ContestSignals::ContestStepSingal().RemoveListeners(this);
    GameBackView::RemoveListeners();
}

void IntroControl::PlayIntro(ContestSceneStep step) {
    if (step != ContestSceneStep::Dance) return;
    m_role = m_RoleControl ? m_RoleControl->CurRole() : nullptr;
    if (m_role) {
        eng::SceneObject* gymnast = m_role->Owner();
        gymnast->SetActive(true);
        if (m_Root) gymnast->GetTransform().SetPosition(m_Root->GetTransform().Position());
        // The guided move gives her a different controller, so this one has to be in place before
        // Play asks for the shot states.
        if (kit::QBCharacterAnimation* animation = m_role->Animation())
            animation->SetAnimatorController(PLAYER_ANIMATOR);
    } else {
        eng::Console::LogError(
            "IntroControl->PlayIntro: there is no current role, the cinematic runs without her!");
    }
    if (m_Prop) m_Prop->SetActive(true);
    StartRoutine(Play());
}

eng::Routine IntroControl::WaitForRole(std::string state) {
    kit::QBCharacterAnimation* animation = m_role ? m_role->Animation() : nullptr;
    eng::Animator* animator = animation ? animation->Animator() : nullptr;
    // Without a role, animation or animator nothing is yielded and the routine ends at once, so
    // the shots then follow each other without a pause for her.
    if (animator) co_yield foundation::AnimatorExtensions::WaitForPlay(animator, state, 0);
}

eng::Routine IntroControl::Play() {
    for (int shot = 1; shot <= kShotCount; ++shot) {
        // Started rather than yielded: shot 2 waits 0.4 seconds between its two sounds, and
        // yielding would delay the animations by that time.
        StartRoutine(PlaySound(shot));
        const std::string state = ShotName(shot);
        if (m_Phone) m_Phone->Play(state, 0, 0);
        if (m_CameraRig) m_CameraRig->Play(state, 0, 0);
        co_yield WaitForRole(state);
        if (shot == 2) co_yield PlayPhone();
    }
    IntroEndedSignal->Dispatch();
    kit::QuibAudio::PauseBgMusic(false);
}

eng::Routine IntroControl::PlaySound(int shot) {
    switch (shot) {
        case 1:
            kit::QuibAudio::PlaySound("contest/player_land");
            break;
        case 2:
            kit::QuibAudio::PlaySound("contest/player_look_phone");
            co_yield eng::Seconds{kPickUpSeconds};
            kit::QuibAudio::PlaySound("contest/player_pick_up_phone");
            break;
        default:
            kit::QuibAudio::PlaySound("contest/player_narration_yeah");
            kit::QuibAudio::PlayOnTarget(Owner(), "bgm/end_of_intro", false);
            break;
    }
}

void IntroControl::ScrollPhoneScreen(eng::Vector2 offset) {
    eng::Renderer* screen =
        m_Phone ? m_Phone->Owner()->GetComponentInChildren<eng::Renderer>() : nullptr;
    if (!screen) return;
    const std::vector<std::shared_ptr<eng::Material>>& materials = screen->GetMaterials();
    // The offset goes to the renderer's second material, hence the check for more than one.
    if (materials.size() > 1 && materials[1]) materials[1]->SetTextureOffset("_MainTex", offset);
}

eng::Routine IntroControl::PlayPhone() {
    co_yield eng::Seconds{kTapSeconds};
    kit::QuibAudio::PlaySound("contest/player_tap_phone");
    co_yield WaitForRole(kTapState);
    // The callbacks hold a Ref instead of a bare pointer and test it, since the component may be
    // gone by the time they run.
    const eng::Ref<IntroControl> self = this;
    tween::Tweener::Current()
        .Value(*Owner(), eng::Vector2{0, 0}, eng::Vector2{0.5f, 0}, kScrollSeconds,
               [self](eng::Vector2 offset) {
                   if (self) self->ScrollPhoneScreen(offset);
               })
        .OnComplete([self] {
            if (self) self->StartRoutine(self->LoadPhoneView());
        });
    // Counted from the start of the scroll. The message loads at about 0.3 seconds, its second
    // line starts to grow at 0.8 and has its full size at 1.1, so the whole message stands for
    // about 0.9 seconds before it is destroyed at 2.0.
    co_yield eng::Seconds{kMessageSeconds};
    if (_phoneText) eng::SceneObject::Destroy(_phoneText.Get());
    if (m_Phone)
        kit::QuibLoad::Instantiate(PHONE_VIEW, m_Phone->Owner(),
                                   kit::QuibLoad::TransStayOption::Local);
}

eng::Routine IntroControl::LoadPhoneView() {
    _phoneText = kit::QuibLoad::Instantiate(PHONE_TEXT, _uiParent.Get(),
                                            kit::QuibLoad::TransStayOption::Local);
    kit::QuibAudio::PlaySound("contest/player_sms_sound");
    if (!_phoneText) co_return;
    // Kept as Refs because the message can be destroyed during the wait below; the second line is
    // tested after that wait.
    std::vector<eng::Ref<eng::SceneObject>> lines;
    for (eng::Transform* child : _phoneText->GetTransform().Children())
        lines.emplace_back(child->Owner());
    tween::Tweener& tweener = tween::Tweener::Current();
    if (!lines.empty() && lines[0])
        tweener.Scale(*lines[0], eng::Vector3::One(), kLineSeconds).SetEase(tween::Ease::OutSine);
    co_yield eng::Seconds{kSecondLineSeconds};
    if (lines.size() > 1 && lines[1])
        tween::Tweener::Current()
            .Scale(*lines[1], eng::Vector3::One(), kLineSeconds)
            .SetEase(tween::Ease::OutBack);
}

void IntroControl::OnBackButtonClick() {
    GameBackView::OnBackButtonClick();
    // Stopped first, so that Play cannot go on to send IntroEndedSignal after the interruption.
    // The time scale is reset because the key may come while a prompt of the guided move has
    // slowed the game, and the music is resumed here because the end of Play is no longer reached.
    StopAllRoutines();
    eng::Time::SetTimeScale(1);
    DrawSignals::InterruptDraw().Dispatch();
    IntroInterruptedSignal->Dispatch();
    kit::QuibAudio::PauseBgMusic(false);
}

}  // namespace game
