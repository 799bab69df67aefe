#pragma once
// The map's rank button: hidden while the first contest has not been played; a click has the map
// record its camera and opens the season results popup, by its template name, since core does not
// name the contest's popup.
#include <memory>

#include "engine/Ref.h"
#include "game/core/map/MapSignals.h"
#include "game/core/rules/GLDControl.h"
#include "kit/ui/QuibUINormalButton.h"

namespace game {

class MapRankButton : public kit::QuibUINormalButton {
public:
    static constexpr const char* RANK_POPUP = "RankVideoPopup";

    // The map's; absent until the map binds it.
    std::shared_ptr<MapRecordCameraInfoSignal> RecordCameraInfoSignal;
    eng::Ref<game::GLDControl> GLDControl;

    template <class I>
    void Inject(I& in) {
        QuibUINormalButton::Inject(in);
        in.Optional(RecordCameraInfoSignal);
        in(GLDControl);
    }

    void OnStarted() override;

protected:
    void OnClick() override;
};

}  // namespace game
