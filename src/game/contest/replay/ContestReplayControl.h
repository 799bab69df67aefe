#pragma once
// The replay scene's controller: a temporary gymnast, dressed, shaped and made up as the player
// was, dances a saved show's moves with the contest type's prop, camera rig and music, and the
// recorded scene effects appear at their recorded moments. The end of the last move, or the
// pause popup's map button, returns to the map. A show that cannot be replayed (none, no moves,
// no contest type) is warned and returns to the map at once.
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/anim/Animator.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/Graphic.h"
#include "game/contest/replay/ContestReplayPause.h"
#include "game/core/ContestReplayItemData.h"
#include "game/core/GameBackView.h"
#include "game/core/GameRoleModule.h"
#include "game/core/IMakeupRoleControl.h"
#include "game/core/common/CameraFollow.h"
#include "game/core/map/MapSignals.h"
#include "kit/core/KitSignals.h"
#include "kit/role/QuibRoleControl.h"
#include "kit/role/QuibRoleEntity.h"

namespace game {

class ContestReplayControl : public GameBackView {
public:
    static constexpr const char* kTemplate = "contest_replay";
    static constexpr const char* kScene = "ContestReplay";
    static constexpr const char* kPauseKey = "replay_pause";
    static constexpr const char* kRoleId = "quib";
    static constexpr const char* kRoleName = "temp";
    static constexpr const char* kNailRoot = "nailRoot";

    eng::Ref<role::QuibRoleEntity> m_Role;
    eng::Ref<eng::Animator> m_PropAnimator;
    eng::Ref<CameraFollow> m_CameraFollow;
    int m_Index = 0;
    eng::Ref<eng::TextureImage> m_RawImage;
    float m_ClipLength = 0;
    std::vector<ContestStepData> m_StepData;
    ContestReplayItemData m_ReplayData;
    eng::Ref<eng::Camera> m_CameraReplay;
    eng::Ref<ContestReplayPause> m_PausePopup;
    std::shared_ptr<GameRoleModule> m_RoleModule;
    eng::Ref<role::QuibRoleControl> m_RoleControl;
    std::shared_ptr<kit::QuibUIButtonClickSignal> buttonClickSignal;
    // The map's; absent when the replay is not entered from it.
    std::shared_ptr<MapSceneReturnedFromReplaySignal> SceneReturnedFromReplaySignal;

    template <class V>
    void Fields(V& v) {
        v("m_RawImage", m_RawImage);
        v("m_CameraReplay", m_CameraReplay);
        v("m_PausePopup", m_PausePopup);
    }
    template <class I>
    void Inject(I& in) {
        GameBackView::Inject(in);
        in(m_RoleModule);
        in(m_RoleControl);
        in(buttonClickSignal);
        in.Optional(SceneReturnedFromReplaySignal);
    }

    // The template "contest_replay" without a parent; its controller, or null.
    // Owned by the world, as a root object.
    static ContestReplayControl* Create();

    void SetStepData(std::vector<ContestStepData> steps) { m_StepData = std::move(steps); }

    void OnStarted() override;
    // The next move, or the end after the last.
    void PlayAnimation();
    void Complete();
    void Clear();

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnBackButtonClick() override;

private:
    // Why the show in CurReplayData cannot be replayed; empty when it can.
    std::string Unusable() const;
    void LoadProp();
    // The gymnast as the show saved her; false when she cannot be made.
    bool BuildRole();
    void PlayMusic();
    void OnButtonClick(kit::QuibUINormalButton* button);
    // Runs on the main controller: the replay's objects are gone before it ends, so it holds
    // what it needs itself.
    static eng::Routine ReturnToMap(eng::Ref<eng::SceneObject> soundSource,
                                    std::shared_ptr<MapSceneReturnedFromReplaySignal> returned);

    std::shared_ptr<IMakeupRoleControl> makeupControl_;
    bool completed_ = false;
};

}  // namespace game
