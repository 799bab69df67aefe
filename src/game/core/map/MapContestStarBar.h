#pragma once
// The contest's star bar on the map: one star per final star the contest needs (at most as many
// as it has star objects, re-centred when it needs fewer). Back from an entrance, a star flies
// from each styling figure whose star is pending to the bar and lights it; starting an entrance
// lights the pending stars at once. A full bar glows and tells the contest entrance.
#include <memory>
#include <vector>

#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Texture2D.h"
#include "game/core/map/MapEntranceSignals.h"
#include "game/core/rules/GLDControl.h"
#include "kit/screens/QuibSceneModuleBase.h"
#include "presentation/views/GameView.h"

namespace eng {
class Camera;
}

namespace game {

class MapEntranceControlModule;

class MapContestStarBar : public presentation::GameView {
public:
    static constexpr const char* STAR_PARTICLE = "map/particle_mapstar";

    std::shared_ptr<MapEntranceWillEnterSignal> EntranceWillEnterSignal;
    std::shared_ptr<MapEntranceExitedSignal> EntranceExitedSignal;
    std::shared_ptr<MapContestStarFillFullSignal> ContestStarFillFullSignal;
    eng::Ref<game::GLDControl> GLDControl;
    eng::Ref<kit::QuibSceneModuleBase> SceneModuleBase;
    eng::Ref<MapEntranceControlModule> EntranceControlModule;

    template <class V>
    void Fields(V& v) {
        v("_drakStars", _drakStars);
        v("_lightStars", _lightStars);
        v("_stylingStarPrefab", _stylingStarPrefab);
        v("_stylingStarParent", _stylingStarParent);
        v("_stylingStarFlyTime", _stylingStarFlyTime);
        v("_lightRenderer", _lightRenderer);
        v("_lightAnimTextures", _lightAnimTextures);
        v("_lightAnimInterval", _lightAnimInterval);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(EntranceWillEnterSignal);
        in(EntranceExitedSignal);
        in(ContestStarFillFullSignal);
        in(GLDControl);
        in.Optional(SceneModuleBase);
        in(EntranceControlModule);
    }

    int StarTotalCount() const { return _starTotalCount; }
    int StarLightCount() const { return _starLightCount; }
    // The star in flight, or null.
    // Owned by the world; null once gone.
    eng::SceneObject* StylingStarGo() const { return _stylingStarGo.Get(); }
    bool IsAddingStars() const { return !_stylingStarEnumerator.IsDone(); }
    void LightenStar(int index, bool toLight);

    void OnStarted() override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void AlignStars();
    void InitStars();
    void CheckStarFull();
    eng::Routine ShowLightEffectAsync();
    void OnEntranceExited(MapEntranceId id);
    void OnEntranceWillEnter(MapEntranceId id);
    eng::Routine AddStylingStarsAsync();
    eng::Routine FlyStylingStar(eng::SceneObject* star, eng::Vector3 startWorld,
                                eng::Vector3 endWorld, eng::Camera* mainCamera,
                                eng::Camera* uiCamera);
    void OnStylingStarAdded();
    void StopAddStylingStars();
    void AddStylingStarsDirectly();
    // Both are owned by the world, found on each call; the map's rig camera, else the main one.
    eng::Camera* MainCamera() const;
    eng::Camera* UICamera() const;

    std::vector<eng::Ref<eng::SceneObject>> _drakStars;
    std::vector<eng::Ref<eng::SceneObject>> _lightStars;
    int _starTotalCount = 0;
    int _starLightCount = 0;
    std::shared_ptr<eng::ObjectTemplate> _stylingStarPrefab;
    eng::Ref<eng::SceneObject> _stylingStarParent;
    float _stylingStarFlyTime = 1;
    eng::RoutineHandle _stylingStarEnumerator;
    eng::Ref<eng::SceneObject> _stylingStarGo;
    eng::Ref<eng::Renderer> _lightRenderer;
    std::vector<std::shared_ptr<eng::Texture2D>> _lightAnimTextures;
    float _lightAnimInterval = 0.2f;
    bool glowStarted_ = false;
};

}  // namespace game
