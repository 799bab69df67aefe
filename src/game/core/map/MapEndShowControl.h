#pragma once
// The follow-ups of a contest show, run as the map's after-show sub-flow: the cover shoot when
// the player chose it after a failed show, the season results popup, the season popup, and the
// rate-us prompt. Each step that starts something waits for its popup; then the queue is run
// again from its start, every step done before reporting nothing to do, until none is due.
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "game/core/GameRoleModule.h"
#include "game/core/map/MapEntranceSignals.h"
#include "game/core/map/MapSceneSignals.h"
#include "game/core/map/MapSignals.h"
#include "game/core/rules/GLDControl.h"
#include "kernel/interfaces/IPublisherServices.h"
#include "kit/core/KitSignals.h"
#include "presentation/views/GameView.h"

namespace game {

class MapEndShowControl : public presentation::GameView {
public:
    static constexpr const char* RANK_POPUP = "RankVideoPopup";
    static constexpr const char* SEASON_POPUP = "SeasonPopup";

    std::shared_ptr<MapEndShowStartFlowSignal> EndShowStartFlowSignal;
    std::shared_ptr<MapEndShowFlowEndedSignal> EndShowFlowEndedSignal;
    std::shared_ptr<MapAvatarRefreshLevelBarSignal> AvatarRefreshLevelBarSignal;
    eng::Ref<game::GLDControl> GLDControl;
    std::shared_ptr<MapEntranceStartupSignal> EntranceStartupSignal;
    std::shared_ptr<GameRoleModule> RoleModule;
    std::shared_ptr<kit::QuibPopupClosedSignal> PopupClosedSignal;
    std::shared_ptr<kernel::IRateUsService> RateUsService;

    template <class V>
    void Fields(V& v) {
        v("_rateUsPopupAssetPath", _rateUsPopupAssetPath);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(EndShowStartFlowSignal);
        in(EndShowFlowEndedSignal);
        in.Optional(AvatarRefreshLevelBarSignal);
        in(GLDControl);
        in(EntranceStartupSignal);
        in(RoleModule);
        in(PopupClosedSignal);
        in.Optional(RateUsService);
    }

    void StartEndShowFlow();

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    using Step = std::function<bool()>;

    std::function<void()> ContinueAction();
    void OnPopupClosed(const std::string& popupKey);
    void InitSubflowQuene();
    bool ShowPhotoMode();
    bool ShowRankPopup();
    bool ShowSeasonPopup();
    bool StartSpecialFlow();
    bool StartRateUs();
    void OnEndShowFlowEnded();

    std::deque<Step> _subFlowQueue;
    bool _isSeasonPopupProcessed = false;
    bool _isSpecialFlowProcessed = false;
    std::string _rateUsPopupAssetPath = "Panel_RateUSPop";
};

}  // namespace game
