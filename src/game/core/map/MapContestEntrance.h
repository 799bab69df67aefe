#pragma once
// The contest's entrance: entered, it opens the contest scene. A full star bar makes its figure
// invite the player, with a bubble over it, once the first-run step Map is done.
#include <memory>

#include "game/core/map/MapEntranceBase.h"
#include "game/core/map/MapEntranceSignals.h"
#include "game/core/rules/GLDControl.h"

namespace game {

class MapContestEntrance : public MapEntranceBase {
public:
    eng::Ref<game::GLDControl> GLDControl;
    std::shared_ptr<MapContestStarFillFullSignal> ContestStarFillFullSignal;
    std::shared_ptr<MapEntranceShowNPCBubbleSignal> EntranceShowNPCBubbleSignal;

    template <class I>
    void Inject(I& in) {
        MapEntranceBase::Inject(in);
        in(GLDControl);
        in(ContestStarFillFullSignal);
        in(EntranceShowNPCBubbleSignal);
    }

    void Enter() override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnContestStarFillFull();
};

}  // namespace game
