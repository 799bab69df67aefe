#pragma once
// Binds the entrance signals and the figures' sound table, and keeps the map's entrance control,
// bound as a context value while it is registered.
#include "engine/Ref.h"
#include "kit/core/QuibModuleBase.h"

namespace game {

class MapEntranceControl;

class MapEntranceControlModule : public kit::QuibModuleBase {
public:
    // Owned by the world; null once gone.
    MapEntranceControl* Control() const { return _control.Get(); }
    void RegisterControl(MapEntranceControl* control);
    void UnRegisterControl(MapEntranceControl* control);

protected:
    void InitSignals() override;
    void CleanSignals() override;
    void InitDatas() override;
    void CleanDatas() override;

private:
    void UnbindControl();

    eng::Ref<MapEntranceControl> _control;
    bool controlBound_ = false;
};

}  // namespace game
