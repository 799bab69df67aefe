#pragma once
// The make-up station (scene id Makeup) and the hair and nails station (scene id Hair): their
// signals, the side panel under the UI anchor and the role view at the role anchor. Play slides
// the panel in; End slides it out.
#include <memory>

#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "game/core/map/MapStylingModuleBase.h"
#include "game/styling/makeup/GameMakeupPopupView.h"
#include "game/styling/makeup/MakeupRoleUnit.h"
#include "kit/role/QuibRoleControl.h"

namespace game {

class MakeupModule : public MapStylingModuleBase {
public:
    eng::Ref<role::QuibRoleControl> RoleControl;
    std::shared_ptr<eng::ObjectTemplate> _makeupPopupPopupPrefab;
    std::shared_ptr<eng::ObjectTemplate> _makeupRoleUnitPrefab;
    eng::Ref<GameMakeupPopupView> _makeupPopupPopupView;
    eng::Ref<MakeupRoleUnit> _makeupRoleUnit;

    template <class V>
    void Fields(V& v) {
        MapStylingModuleBase::Fields(v);
        v("_makeupPopupPopupPrefab", _makeupPopupPopupPrefab);
        v("_makeupRoleUnitPrefab", _makeupRoleUnitPrefab);
    }
    template <class I>
    void Inject(I& in) {
        MapStylingModuleBase::Inject(in);
        in(RoleControl);
    }

    void Play(EndAction endAction) override;
    void End(bool complete, EndAction endAction) override;

protected:
    void InitSignals() override;
    void CleanSignals() override;
    void InitObjects() override;
    void CleanObjects() override;
};

}  // namespace game
