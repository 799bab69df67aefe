#pragma once
// The season popup: slides up from the screen's bottom over a dimming mask with three tabs under
// the season number: the saved shows, the contestant ladder and the trophies. After a show it
// opens on what there is to present (a new trophy, else the ladder's new elimination), plays it
// and closes itself. While it is open the map's back button is blocked. It stays open over a
// replay started from its carousel, hidden until the replay has returned to the map.
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "game/contest/replay/GameReplayView.h"
#include "game/contest/replay/RankVideoCategoryControl.h"
#include "game/contest/replay/RankVideoState.h"
#include "game/contest/season/GameSeasonText.h"
#include "game/contest/season/RankControl.h"
#include "game/contest/season/TrophyControl.h"
#include "game/core/GameRoleModule.h"
#include "game/core/map/MapSignals.h"
#include "game/core/rules/GLDControl.h"
#include "kit/screens/QuibGenericPopupBase.h"

namespace game {

class RankVideoPopup : public kit::QuibGenericPopupBase {
public:
    using State = RankVideoState;
    static constexpr const char* kTemplate = "RankVideoPopup";
    // The panel's local y below the screen, and the mask's darkest alpha.
    static constexpr float kHiddenY = -768;
    static constexpr float kMaskAlpha = 150.0f / 255.0f;

    eng::Ref<GameReplayView> m_Replay;
    eng::Ref<RankControl> m_Rank;
    eng::Ref<TrophyControl> m_TrophyControl;
    eng::Ref<RankVideoCategoryControl> m_CategoryControl;
    eng::Ref<eng::Image> m_Mask;
    eng::Ref<GameSeasonText> m_SeasonText_EN;
    eng::Ref<GameSeasonText> m_SeasonText_CN;
    std::shared_ptr<GameRoleModule> roleModule;
    eng::Ref<GLDControl> gldControl;
    // The map's; absent when the popup is opened elsewhere.
    std::shared_ptr<MapSceneReturnedFromReplaySignal> returnedFromReplaySignal;

    template <class V>
    void Fields(V& v) {
        QuibGenericPopupBase::Fields(v);
        v("m_Replay", m_Replay);
        v("m_Rank", m_Rank);
        v("m_TrophyControl", m_TrophyControl);
        v("m_CategoryControl", m_CategoryControl);
        v("m_Mask", m_Mask);
        v("m_SeasonText_EN", m_SeasonText_EN);
        v("m_SeasonText_CN", m_SeasonText_CN);
    }
    template <class I>
    void Inject(I& in) {
        QuibGenericPopupBase::Inject(in);
        in(roleModule);
        in(gldControl);
        in.Optional(returnedFromReplaySignal);
    }

    // Opened through the main controller without a mask of its own and without a sound.
    // Owned by the world; null when the popup could not be opened.
    static RankVideoPopup* Create();

    void OnStarted() override;
    void SetState(State state);

protected:
    void Init() override;
    void Clean() override;
    void ShowPopup() override;
    void OnShowFinished() override;
    void CloseBtnClick() override;
    void OnButtonClickWithButtonName(const std::string& buttonName) override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnReturnedFromReplay();
    void FadeMask(float from, float to, float time);
    void SetInProgress(bool on);

    bool m_Closing = false;
    bool hiddenForReplay_ = false;
};

}  // namespace game
