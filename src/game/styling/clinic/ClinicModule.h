#pragma once
// The clinic station (scene id Clinic): its signals, working data and configuration, a patient
// wearing the player's look and hairstyle seated in the treatment chair, the tool panel under
// the UI anchor, and the control that loads the visit's treatments. Multi-touch is off during
// the visit.
#include <memory>

#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRoleModule.h"
#include "game/core/map/MapStylingModuleBase.h"
#include "game/styling/clinic/ClinicControl.h"
#include "game/styling/clinic/ClinicRoleUnit.h"
#include "game/styling/clinic/ClinicToolUnit.h"
#include "kit/role/QuibRoleControl.h"

namespace game::clinic {

class ClinicModule : public MapStylingModuleBase {
public:
    eng::Ref<role::QuibRoleControl> RoleControl;
    std::shared_ptr<GameGlobalData> GlobalData;
    std::shared_ptr<GameRoleModule> RoleModule;
    eng::Ref<role::QuibRoleEntity> _role;
    std::shared_ptr<eng::ObjectTemplate> _roleUnitPrefab;
    std::shared_ptr<eng::ObjectTemplate> _toolUnitPrefab;
    std::shared_ptr<eng::ObjectTemplate> _roleChairGo;
    eng::Ref<eng::SceneObject> _roleChair;
    eng::Ref<ClinicRoleUnit> _roleUnit;
    eng::Ref<ClinicToolUnit> _toolUnit;
    eng::Ref<ClinicControl> _control;
    bool _orignanlMultiTouchEnabled = true;

    template <class V>
    void Fields(V& v) {
        MapStylingModuleBase::Fields(v);
        v("_roleUnitPrefab", _roleUnitPrefab);
        v("_toolUnitPrefab", _toolUnitPrefab);
        v("_roleChairGo", _roleChairGo);
    }
    template <class I>
    void Inject(I& in) {
        MapStylingModuleBase::Inject(in);
        in(RoleControl);
        in(GlobalData);
        in(RoleModule);
    }

    void Play(EndAction endAction) override;
    void End(bool complete, EndAction endAction) override;

protected:
    void InitSignals() override;
    void CleanSignals() override;
    void InitDatas() override;
    void CleanDatas() override;
    void InitObjects() override;
    void CleanObjects() override;

private:
    void InitRole();
    void InitUnits();
    void InitControl();
    void CleanControl();
    void CleanUnits();
    void CleanRole();
};

}  // namespace game::clinic
