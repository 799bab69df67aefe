#pragma once
// The entrance of a styling station: entered, it asks the styling control to open the station's
// scene; it exits when an activity on the map reports its own styling type ended.
#include <memory>

#include "game/core/map/IMapStylingInfoProvider.h"
#include "game/core/map/MapEntranceSignals.h"
#include "game/core/map/MapSignals.h"
#include "game/core/map/MapStylingEntranceBase.h"

namespace game {

class MapStylingModuleEntrance : public MapStylingEntranceBase, public IMapStylingInfoProvider {
public:
    std::shared_ptr<MapStylingStartupModuleSignal> StylingStartupModuleSignal;
    std::shared_ptr<MapStylingModuleExitedSignal> StylingModuleExitedSignal;

    template <class V>
    void Fields(V& v) {
        MapStylingEntranceBase::Fields(v);
        v("_stylingSceneId", _stylingSceneId);
    }
    template <class I>
    void Inject(I& in) {
        MapStylingEntranceBase::Inject(in);
        in(StylingStartupModuleSignal);
        in(StylingModuleExitedSignal);
    }

    void Enter() override;
    kit::QuibSceneID StylingSceneId() const override { return _stylingSceneId; }

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    virtual void StartLoadingToEnter();

private:
    void OnStylingModuleExited(GLDStylingType type);

    kit::QuibSceneID _stylingSceneId = kit::QuibSceneID::None;
};

}  // namespace game
