#pragma once
// The profile screen's games-service buttons: the group of the running platform (Android or
// iPhone) shows only for a player the age gate lets use the games service; its buttons
// "Profile_GameCenter" and "Profile_Achievement" open the leaderboard and achievements screens.
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "kit/core/KitSignals.h"
#include "presentation/views/GameView.h"

namespace game {

class GameCenter : public presentation::GameView {
public:
    static constexpr const char* LEADERBOARD_BUTTON = "Profile_GameCenter";
    static constexpr const char* ACHIEVEMENTS_BUTTON = "Profile_Achievement";

    eng::Ref<eng::SceneObject> GameCenterIOS;
    eng::Ref<eng::SceneObject> GameCenterGP;
    std::shared_ptr<kit::QuibUIButtonClickSignal> uiButtonClickSignal;

    template <class V>
    void Fields(V& v) {
        v("GameCenterIOS", GameCenterIOS);
        v("GameCenterGP", GameCenterGP);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(uiButtonClickSignal);
    }

    void OnStarted() override;
    virtual void OnUIButtonClick(kit::QuibUINormalButton* button);

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void InitStatus();
    void OnButtonClickWithButtonName(const std::string& buttonName);
};

}  // namespace game
