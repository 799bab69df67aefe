/*
 * Ties a map view to the rules control, from which level and season come, and to the signal that
 * asks for a redraw. Fields exposes the two target texts by name, and Inject fetches the signal
 * and the control.
 */
#pragma once
// The level and season under the map's portrait, read on start and on request.
#include <memory>

#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "game/core/map/MapSignals.h"
#include "game/core/rules/GLDControl.h"
#include "presentation/views/GameView.h"

namespace game {

class MapAvatarLevelBar : public presentation::GameView {
public:
    static constexpr const char* SEASON_TEXT_KEY = "txt_avatar_season";

    std::shared_ptr<MapAvatarRefreshLevelBarSignal> AvatarRefreshLevelBarSignal;
    eng::Ref<game::GLDControl> GLDControl;

    template <class V>
    void Fields(V& v) {
        v("_levelText", _levelText);
        v("_seasonText", _seasonText);
    }
    template <class I>
    void Inject(I& in) {
        // The base fetches its own dependencies first; neither of the two below is marked
        // optional.
        GameView::Inject(in);
        in(AvatarRefreshLevelBarSignal);
        in(GLDControl);
    }

    void UpdateLevel();
    void OnStarted() override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    eng::Ref<eng::Text> _levelText;
    eng::Ref<eng::Text> _seasonText;
};

}  // namespace game
