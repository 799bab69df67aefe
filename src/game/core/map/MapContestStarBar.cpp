/*
 * Lays out the contest stars, lights the ones already earned and adds the pending ones when the
 * player moves between the map and an entrance. OnStarted fixes the number of stars and the lit
 * count, on which the later steps build. Leaving an entrance starts a routine that flies one star
 * after another from figure to bar; entering one stops that routine and lights the pending stars
 * without flight. Both ways end in OnStylingStarAdded, which clears the pending types and checks
 * for a full bar.
 */
#include "game/core/map/MapContestStarBar.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/Console.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/ui/Canvas.h"
#include "game/core/map/MapEntranceControl.h"
#include "game/core/map/MapEntranceControlModule.h"
#include "game/core/map/MapSceneManager.h"
#include "game/core/rules/GLDStylingUnit.h"
#include "kit/audio/QuibAudio.h"
#include "kit/base/QuibRay.h"
#include "kit/resources/QuibLoad.h"
#include "platform/tween/Tweener.h"

namespace game {

namespace {

constexpr eng::Vector3 kFlyStartScale{1.5f, 1.5f, 1};
constexpr eng::Vector3 kFlyEndScale{0.5f, 0.5f, 1};

// An index outside the list or an empty slot is ignored, so one index can serve the dark and the
// light list even when their lengths differ.
void SetActive(const std::vector<eng::Ref<eng::SceneObject>>& stars, int index, bool active) {
    if (index < 0 || index >= static_cast<int>(stars.size()) || !stars[index]) return;
    stars[index]->SetActive(active);
}

// Places a star that is in use and hides one that is not. It does not switch a placed star on:
// LightenStar decides later whether its dark or its light object shows.
void MoveStar(const std::vector<eng::Ref<eng::SceneObject>>& stars, int index, eng::Vector3 pos,
              bool shown) {
    if (index >= static_cast<int>(stars.size()) || !stars[index]) return;
    if (shown) {
        stars[index]->GetTransform().SetPosition(pos);
    } else {
        stars[index]->SetActive(false);
    }
}

// The point the UI camera shows where the main camera shows `world`, at depth z.
eng::Vector3 OnUI(eng::Vector3 world, const eng::Camera* mainCamera, const eng::Camera* uiCamera,
                  float z) {
    // If either camera is missing, the world point is used unconverted and only its depth is
    // replaced.
    eng::Vector3 pos = mainCamera && uiCamera
                           ? kit::QuibRay::ConvertCameraPos(world, *mainCamera, *uiCamera)
                           : world;
    pos.z = z;
    return pos;
}

}  // namespace

void MapContestStarBar::OnStarted() {
    GameView::OnStarted();
    // Must come before InitStars, which loops up to the total set here. Stars hidden by the
    // alignment lie beyond that total, so InitStars does not switch them on again.
    AlignStars();
    InitStars();
}

void MapContestStarBar::AddListeners() {
    GameView::AddListeners();
    EntranceWillEnterSignal->AddListener(this, &MapContestStarBar::OnEntranceWillEnter);
    EntranceExitedSignal->AddListener(this, &MapContestStarBar::OnEntranceExited);
}

void MapContestStarBar::RemoveListeners() {
    EntranceWillEnterSignal->RemoveListeners(this);
    EntranceExitedSignal->RemoveListeners(this);
    GameView::RemoveListeners();
}

// The dark and the light object of one index are switched in opposite directions, so only one of
// the two shows.
void MapContestStarBar::LightenStar(int index, bool toLight) {
    SetActive(_drakStars, index, !toLight);
    SetActive(_lightStars, index, toLight);
}

void MapContestStarBar::AlignStars() {
    const int max = GLDControl ? GLDControl->StylingUnit().FinalStarMaxCount() : 0;
    const int n = static_cast<int>(std::max(_drakStars.size(), _lightStars.size()));
    _starTotalCount = max;
    // When the contest needs at least as many stars as there are objects, the scene's own layout
    // stays and the total is capped at the object count.
    if (max >= n) {
        _starTotalCount = n;
        return;
    }
    // The longer list gives the end points, so the spacing covers the whole row even if the other
    // list is shorter.
    const auto& longer = _drakStars.size() > _lightStars.size() ? _drakStars : _lightStars;
    if (!longer.front() || !longer.back()) return;
    const eng::Vector3 p0 = longer.front()->GetTransform().Position();
    const eng::Vector3 p1 = longer.back()->GetTransform().Position();
    // The step divides by the count, not by the gaps between the stars.
    const eng::Vector3 step = (p1 - p0) * (1.0f / static_cast<float>(longer.size()));
    // Centres the row on the old middle. With 5 stars from x = 0 to x = 8 and a max of 3, the step
    // is 8 / 5 = 1.6 and the first star stands at 4 - 1.6 * (3 - 1) / 2 = 2.4; the others follow
    // at 4.0 and 5.6.
    const eng::Vector3 first =
        (p0 + p1) * 0.5f - step * (static_cast<float>(std::max(max, 0) - 1) / 2.0f);
    for (int i = 0; i < n; ++i) {
        const eng::Vector3 pos = first + step * static_cast<float>(i);
        MoveStar(_lightStars, i, pos, i < max);
        MoveStar(_drakStars, i, pos, i < max);
    }
}

void MapContestStarBar::InitStars() {
    if (GLDControl) {
        const GLDStylingUnit& styling = GLDControl->StylingUnit();
        // Pending stars are already part of the final count but must still look dark, so that they
        // can be added visibly later. A count of 5 with 2 pending starts with 3 lit stars; the
        // lower bound of 0 covers more pending types than stars.
        _starLightCount = std::max(
            styling.FinalStarCount() - static_cast<int>(styling.WillAddStylingTypes().size()), 0);
    }
    for (int i = 0; i < _starTotalCount; ++i) LightenStar(i, i < _starLightCount);
    CheckStarFull();
}

void MapContestStarBar::CheckStarFull() {
    if (!GLDControl || !GLDControl->StylingUnit().IsFinalStarDisplayFull()) return;
    // One glow per bar: every full check would otherwise stack another glow routine.
    if (!glowStarted_) {
        glowStarted_ = true;
        StartRoutine(ShowLightEffectAsync());
    }
    // Unlike the glow, the signal is sent on each check that finds the bar full, so its listeners
    // must cope with repeats.
    ContestStarFillFullSignal->Dispatch();
}

eng::Routine MapContestStarBar::ShowLightEffectAsync() {
    // An empty texture list has to leave here, because the loop below takes a remainder by its
    // size.
    if (!_lightRenderer || _lightAnimTextures.empty()) co_return;
    const std::shared_ptr<eng::Material> material = _lightRenderer->GetMaterial();
    if (!material) co_return;
    // Runs without an end of its own: three textures give 0, 1, 2, 0 and so on, each shown for one
    // interval.
    for (std::size_t k = 0;; k = (k + 1) % _lightAnimTextures.size()) {
        material->SetTexture("_MainTex", _lightAnimTextures[k]);
        co_yield eng::Seconds{_lightAnimInterval};
    }
}

void MapContestStarBar::OnEntranceExited(MapEntranceId /*id*/) {
    // A routine still running is stopped first, so that two of them never add stars side by side.
    StopAddStylingStars();
    _stylingStarEnumerator = StartRoutine(AddStylingStarsAsync());
}

void MapContestStarBar::OnEntranceWillEnter(MapEntranceId /*id*/) {
    // Ends a flight in progress before the pending stars are lit, so the routine cannot go on
    // changing the bar afterwards.
    StopAddStylingStars();
    AddStylingStarsDirectly();
}

eng::Camera* MapContestStarBar::MainCamera() const {
    auto* manager =
        SceneModuleBase ? dynamic_cast<MapSceneManager*>(SceneModuleBase->SceneManager()) : nullptr;
    if (manager && manager->CameraEntity()) return manager->CameraEntity()->OutputCamera();
    return eng::Camera::Main();
}

eng::Camera* MapContestStarBar::UICamera() const {
    // Taken from the canvas above the parent of the flying stars, since that is the canvas they
    // are drawn in. Null without a parent or a canvas, which makes OnUI fall back to world points.
    const eng::Canvas* canvas =
        _stylingStarParent ? _stylingStarParent->GetComponentInParent<eng::Canvas>() : nullptr;
    return canvas ? canvas->worldCamera.Get() : nullptr;
}

eng::Routine MapContestStarBar::AddStylingStarsAsync() {
    if (!GLDControl) co_return;
    // A copy, not a reference: the loop waits across frames, and the unit's list may be changed
    // meanwhile.
    const std::vector<GLDStylingType> pending = GLDControl->StylingUnit().WillAddStylingTypes();
    eng::Camera* mainCamera = MainCamera();
    eng::Camera* uiCamera = UICamera();
    const MapEntranceControl* control =
        EntranceControlModule ? EntranceControlModule->Control() : nullptr;
    // The last index that is both in use and backed by a light object. A total of 3 with 5 light
    // stars gives 2; no stars give -1, which ends the loop below.
    const int lastStar = std::min(_starTotalCount, static_cast<int>(_lightStars.size())) - 1;
    for (const GLDStylingType type : pending) {
        MapEntranceBase* entrance = control ? control->GetStylingEntrance(type) : nullptr;
        MapEntranceNPC* npc = entrance ? entrance->NPC() : nullptr;
        // A bar without stars has nowhere to fly to; a type without its figure has no start.
        if (lastStar < 0) break;
        if (!npc) {
            eng::Console::LogWarning(
                "MapContestStarBar->AddStylingStarsAsync: no styling entrance of type [" +
                std::to_string(static_cast<int>(type)) + "], its star is skipped.");
            continue;
        }
        // The lit count is also the index of the next dark star. It is held at the last star, so
        // with a last index of 2 and 3 stars lit the flight goes to star 2 again.
        const int target = std::min(_starLightCount, lastStar);
        eng::SceneObject* star =
            kit::QuibLoad::Instantiate(_stylingStarPrefab.get(), _stylingStarParent.Get(),
                                       kit::QuibLoad::TransStayOption::Local);
        // Kept in a member so that StopAddStylingStars can remove the star in mid-flight.
        _stylingStarGo = star;
        const eng::Vector3 end =
            _lightStars[target] ? _lightStars[target]->GetTransform().Position() : eng::Vector3{};
        kit::QuibAudio::PlaySound("button_click_06");
        // Waits for the whole flight, so the stars go one at a time and the target lights only
        // after the landing.
        if (star) co_yield FlyStylingStar(star, npc->CenterPos(), end, mainCamera, uiCamera);
        if (_stylingStarGo) eng::SceneObject::Destroy(_stylingStarGo.Get());
        _stylingStarGo = nullptr;
        LightenStar(target, true);
        kit::QuibAudio::PlaySound("button_click_07");
        if (_lightStars[target])
            kit::QuibLoad::Instantiate(STAR_PARTICLE, _lightStars[target].Get(),
                                       kit::QuibLoad::TransStayOption::Local);
        ++_starLightCount;
    }
    OnStylingStarAdded();
    _stylingStarEnumerator = {};
}

eng::Routine MapContestStarBar::FlyStylingStar(eng::SceneObject* star, eng::Vector3 startWorld,
                                               eng::Vector3 endWorld, eng::Camera* mainCamera,
                                               eng::Camera* uiCamera) {
    // The star can be destroyed while this routine or the tween waits, so both test this reference
    // before they touch it again.
    const eng::Ref<eng::SceneObject> flying = star;
    eng::Transform& transform = star->GetTransform();
    // The depth the star was created with is kept for the whole flight; the conversion between the
    // cameras only supplies x and y.
    const float z = transform.Position().z;
    transform.SetPosition(OnUI(startWorld, mainCamera, uiCamera, z));
    transform.SetLocalScale(kFlyStartScale);
    // Shared with the tween, which may outlive a stopped flight.
    const auto done = std::make_shared<bool>(false);
    tween::Tweener::Current()
        .Value(*star, 0.0f, 1.0f, _stylingStarFlyTime,
               [flying, startWorld, endWorld, mainCamera, uiCamera, z](float v) {
                   if (!flying) return;
                   // The map's camera may still be moving: both ends are placed again.
                   const eng::Vector3 from = OnUI(startWorld, mainCamera, uiCamera, z);
                   const eng::Vector3 to = OnUI(endWorld, mainCamera, uiCamera, z);
                   eng::Transform& t = flying->GetTransform();
                   // The value is already eased. With InQuart, half the flight time gives v =
                   // 0.5^4 = 0.0625, so the star has covered a sixteenth of the way and its x
                   // scale is 1.5 - 0.0625 = 1.4375; most of the movement falls at the end.
                   t.SetPosition(from + (to - from) * v);
                   t.SetLocalScale(kFlyStartScale + (kFlyEndScale - kFlyStartScale) * v);
               })
        .SetEase(tween::Ease::InQuart)
        .OnComplete([done] { *done = true; });
    while (!*done && flying) co_yield eng::NextFrame{};
}

void MapContestStarBar::OnStylingStarAdded() {
    if (GLDControl) GLDControl->StylingUnit().CleanWillAddStylingTypes();
    CheckStarFull();
}

void MapContestStarBar::StopAddStylingStars() {
    // An empty handle means no routine was started or the last one has been put away, so there is
    // nothing to stop.
    if (_stylingStarEnumerator.IsEmpty()) return;
    if (_stylingStarGo) eng::SceneObject::Destroy(_stylingStarGo.Get());
    _stylingStarGo = nullptr;
    StopRoutine(_stylingStarEnumerator);
    _stylingStarEnumerator = {};
}

void MapContestStarBar::AddStylingStarsDirectly() {
    if (!GLDControl) return;
    const int pending = static_cast<int>(GLDControl->StylingUnit().WillAddStylingTypes().size());
    // With nothing pending the full check is skipped too, so entering an entrance does not repeat
    // the full signal.
    if (pending <= 0) return;
    // Capped at the total: with 4 stars lit, 2 pending and a total of 5, only index 4 is lit.
    const int end = std::min(_starLightCount + pending, _starTotalCount);
    for (int i = _starLightCount; i < end; ++i) LightenStar(i, true);
    OnStylingStarAdded();
}

}  // namespace game
