/*
 * Shows one final star at a time and counts it into a bar that is visible only around that moment.
 * ShowStar starts FlyStar, which waits in turn for the fall, the bar's appearance and the flight;
 * the landing then raises the count. The rest runs on callbacks: the end of the bar's tween starts
 * HideLater, HideBar follows, and Finish reports through OnUpdated. Init has to come first, as it
 * hooks the bar's callback.
 */
#include "game/styling/scene/StylingFinalUnit.h"

#include "engine/SceneObject.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/ui/UiRect.h"
#include "kit/audio/QuibAudio.h"
#include "kit/resources/QuibLoad.h"
#include "platform/tween/Tweener.h"

namespace game {

namespace {
constexpr float kBarShownPause = 0.1f;
}

void StylingFinalUnit::Init(int fullValue, int value) {
    ActivateBar(false);
    if (bar) bar->InitProgress(fullValue, value);
    InitBarProgress(value);
}

void StylingFinalUnit::InitBarProgress(int value) {
    barProgress = value;
    if (bar) bar->OnUpdated = [this] { OnBarUpdated(); };
}

void StylingFinalUnit::Clean() {
    CleanStar();
    ActivateBar(false);
}

void StylingFinalUnit::ActivateBar(bool on) {
    if (barEntity) barEntity->Owner()->SetActive(on);
    if (maskImage) maskImage->Owner()->SetActive(on);
}

void StylingFinalUnit::CleanStar() {
    if (!star) return;
    // This stops the unit's routines, so a FlyStar still under way cannot resume and count a star
    // that has been replaced or cleaned.
    StopAllRoutines();
    eng::SceneObject::Destroy(star->Owner());
    star.Reset();
}

void StylingFinalUnit::ShowStar(eng::Vector3 worldPos) {
    CleanStar();
    auto* created = kit::QuibLoad::Instantiate<StylingFinalStar>(
        starTemplate.get(), Owner(), kit::QuibLoad::TransStayOption::Local);
    if (!created) return;
    star = created;
    created->startPos = worldPos;
    if (bar && bar->Icon()) created->flyTarget = eng::UiRect::Of(*bar->Icon()->Owner());
    created->Init();
    StartRoutine(FlyStar(star));
}

eng::Routine StylingFinalUnit::FlyStar(eng::Ref<StylingFinalStar> flying) {
    kit::QuibAudio::PlaySound("button_click_01");
    co_yield flying->Fall();
    ShowBar();
    while (barEntity && !barEntity->IsShowed()) co_yield eng::NextFrame{};
    co_yield eng::Seconds{kBarShownPause};
    // The Ref reads null once the star is gone, so it is checked again after the waits, before it
    // is used.
    if (!flying) co_return;
    co_yield flying->Fly();
    OnStarFlyEnded();
}

void StylingFinalUnit::ShowBar() {
    ActivateBar(true);
    FadeMask(kMaskAlpha);
    if (barEntity) barEntity->Show();
}

void StylingFinalUnit::HideBar(std::function<void()> endAction) {
    FadeMask(0);
    if (!barEntity) {
        ActivateBar(false);
        if (endAction) endAction();
        return;
    }
    barEntity->Hide([this, endAction = std::move(endAction)] {
        ActivateBar(false);
        if (endAction) endAction();
    });
}

void StylingFinalUnit::FadeMask(float alpha) {
    if (!maskImage) return;
    const float time = barEntity ? barEntity->showTime : 0.3f;
    // The running fade is cancelled first; otherwise a show and a hide close together would both
    // drive the mask's alpha.
    tween::Tweener::Current().Cancel(*maskImage->Owner());
    tween::Tweener::Current().Alpha(*maskImage, alpha, time);
}

void StylingFinalUnit::OnStarFlyEnded() {
    kit::QuibAudio::PlaySound("button_click_04");
    UpdateBar(1);
    ShowStarEffect();
    if (star) eng::SceneObject::Destroy(star->Owner());
    star.Reset();
}

void StylingFinalUnit::UpdateBar(int points) {
    // The count is not clamped here, the bar holds it to its full value: at 5 of 5 another star
    // makes 6 but still shows 5/5.
    barProgress += points;
    if (bar) bar->UpdateProgress(barProgress);
}

void StylingFinalUnit::ShowStarEffect() {
    eng::Image* icon = bar ? bar->Icon() : nullptr;
    if (!icon) return;
    if (auto* effect = icon->Owner()->GetComponentInChildren<eng::ParticleSystem>()) effect->Play();
    if (auto* anim = icon->Owner()->GetComponentInChildren<eng::ClipPlayer>()) anim->Play();
}

void StylingFinalUnit::OnBarUpdated() { StartRoutine(HideLater()); }

eng::Routine StylingFinalUnit::HideLater() {
    co_yield eng::Seconds{kHideDelay};
    HideBar([this] { Finish(); });
}

void StylingFinalUnit::Finish() {
    if (OnUpdated) OnUpdated();
}

}  // namespace game
