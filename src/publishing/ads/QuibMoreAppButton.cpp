/*
 * Keeps the button parked at the hidden position until a poll finds the more-apps stand ready,
 * then tweens it into view, while a coroutine swaps its icon. Starting loads the icons and
 * launches that coroutine, deactivation stops it and reactivation launches it again. The poll and
 * the icon loop share no state, so icons keep cycling even while the button is parked.
 */
#include "publishing/ads/QuibMoreAppButton.h"

#include "engine/Console.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "kit/core/QuibMainHolder.h"
#include "platform/tween/Tweener.h"
#include "publishing/ads/QuibAdsControl.h"

namespace publishing {

// Null when the holder's control is null or of another class, so callers test the result.
QuibAdsControl* QuibMoreAppButton::Ads() {
    return dynamic_cast<QuibAdsControl*>(kit::QuibMainHolder::AdsControl());
}

eng::SceneObject& QuibMoreAppButton::Target() {
    return mTargetTransform ? *mTargetTransform : *Owner();
}

void QuibMoreAppButton::OnStarted() {
    QuibUINormalButton::OnStarted();
    if (!mIconRawTexture) mIconRawTexture = Owner()->GetComponent<eng::TextureImage>();
    Target().GetTransform().SetLocalPosition(hidePosVec);
    if (iconTexturesList.empty()) {
        for (int i = 0; i < iconNumLimit; ++i) {
            // Numbers that fail to load are skipped: with only 0, 1 and 4 present the list holds
            // three icons.
            if (auto icon =
                    eng::Resources::Load<eng::Texture2D>(iconPathPrefix + std::to_string(i)))
                iconTexturesList.push_back(std::move(icon));
        }
    }
    // Set after loading, so an earlier OnActivated cannot start the loop on an empty list, which
    // would end it with an error.
    started_ = true;
    StartIcons();
}

void QuibMoreAppButton::Tick() {
    if (!mIsNeedShow || !hideIfNotReady) return;
    checkTime += eng::Time::FrameTime();
    if (checkTime < 1) return;
    checkTime = 0;
    QuibAdsControl* ads = Ads();
    const bool ready = ads && ads->IsMoreAppsReady();
    // The first ready answer clears this flag, and the guard above then ends the polling.
    hideIfNotReady = !ready;
    if (ready)
        tween::Tweener::Current()
            .MoveLocal(Target(), showPosVec, kSlideSeconds)
            .SetEase(tween::Ease::OutBack);
}

void QuibMoreAppButton::OnMoreAppsButtonShowOrHide(bool show) {
    mIsNeedShow = show;
    if (!show)
        tween::Tweener::Current()
            .MoveLocal(Target(), hidePosVec, kSlideSeconds)
            .SetEase(tween::Ease::InBack);
}

void QuibMoreAppButton::OnClick() {
    QuibUINormalButton::OnClick();
    if (QuibAdsControl* ads = Ads()) ads->showMoreApps();
}

void QuibMoreAppButton::OnActivated() {
    if (started_) StartIcons();
}

void QuibMoreAppButton::OnDeactivated() {
    StopRoutine(iconRoutine_);
    iconRoutine_ = {};
}

void QuibMoreAppButton::OnDestroyed() {
    mIconRawTexture.Reset();
    iconTexturesList.clear();
    QuibUINormalButton::OnDestroyed();
}

void QuibMoreAppButton::StartIcons() {
    // Keeps a second loop from running beside a live one and fighting over the same texture and
    // colour.
    if (!iconRoutine_.IsDone()) return;
    iconRoutine_ = StartRoutine(ShowIcons());
}

eng::Routine QuibMoreAppButton::ShowIcons() {
    if (!mIconRawTexture) {
        eng::Console::LogError("QuibAppShelfFadeDisplay -> DisplayImage : mIconRawTexture is NULL");
        co_return;
    }
    if (iconTexturesList.empty()) {
        eng::Console::LogError("QuibAppShelfFadeDisplay -> DisplayImage : icon Textures num is 0");
        co_return;
    }
    const int count = static_cast<int>(iconTexturesList.size());
    mIconRawTexture->texture = iconTexturesList[eng::Random::Range(0, count)];
    while (true) {
        if (curDiplayIconIndex >= count) curDiplayIconIndex = 0;
        // The shared pointer keeps this icon alive across the waits below, even if the list is
        // cleared meanwhile.
        std::shared_ptr<eng::Texture2D> next = iconTexturesList[curDiplayIconIndex];
        curDiplayIconIndex = (curDiplayIconIndex + 1) % count;
        co_yield eng::Seconds{eng::Random::Range(1.0f, 3.0f)};
        eng::Routine fadeOut = ChangColor(eng::Color{1, 1, 1, 0});
        co_yield std::move(fadeOut);
        // The image may have gone during the fade, so it is tested again after each resume that
        // touches it.
        if (!mIconRawTexture) co_return;
        mIconRawTexture->texture = next;
        eng::Routine fadeIn = ChangColor(eng::Color::White());
        co_yield std::move(fadeIn);
        co_yield eng::Seconds{eng::Random::Range(1.0f, 3.0f)};
    }
}

eng::Routine QuibMoreAppButton::ChangColor(eng::Color target) {
    if (!mIconRawTexture) co_return;
    const eng::Color from = mIconRawTexture->color;
    float blend = 0;
    while (blend < 1) {
        // Clamping lands the last step exactly on the target: with 0.1 s frames blend runs 0.4,
        // 0.8, 1.
        blend = std::min(1.0f, blend + eng::Time::FrameTime() / kFadeSeconds);
        if (!mIconRawTexture) co_return;
        mIconRawTexture->color =
            eng::Color{from.r + (target.r - from.r) * blend, from.g + (target.g - from.g) * blend,
                       from.b + (target.b - from.b) * blend, from.a + (target.a - from.a) * blend};
        co_yield nullptr;
    }
}

}  // namespace publishing
