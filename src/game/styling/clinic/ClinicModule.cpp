/*
 * Builds the clinic station on top of the map styling base and takes it down again. Signals, data
 * and objects are bound in separate stages, and each Clean method undoes its Init counterpart,
 * with the base class going first on the way up and last on the way down. Within the objects the
 * role comes first, since the role unit is given it, then the units and the control. A missing
 * role or unit is tolerated: the later steps test for null and carry on.
 */
#include "game/styling/clinic/ClinicModule.h"

#include "engine/Input.h"
#include "game/core/ShapingRoleData.h"
#include "game/styling/clinic/ClinicData.h"
#include "game/styling/clinic/ClinicSignals.h"
#include "game/styling/makeup/MakeupRoleControl.h"
#include "kit/resources/QuibLoad.h"

namespace game::clinic {

namespace {

constexpr const char* kRoleName = "clinic";
constexpr const char* kNailRootPath = "nailRoot";

}  // namespace

void ClinicModule::InitSignals() {
    MapStylingModuleBase::InitSignals();
    Bind<ClinicResetAnimSignal>();
    Bind<ClinicPlayItemAnimSignal>();
    Bind<ClinicPlayWinAnimSignal>();
    Bind<ClinicItemDragSignal>();
    Bind<ClinicItemCompleteSignal>();
    Bind<ClinicTipsSignal>();
    Bind<ClinicHandSignal>();
}

void ClinicModule::CleanSignals() {
    Unbind<ClinicResetAnimSignal>();
    Unbind<ClinicPlayItemAnimSignal>();
    Unbind<ClinicPlayWinAnimSignal>();
    Unbind<ClinicItemDragSignal>();
    Unbind<ClinicItemCompleteSignal>();
    Unbind<ClinicTipsSignal>();
    Unbind<ClinicHandSignal>();
    MapStylingModuleBase::CleanSignals();
}

void ClinicModule::InitDatas() {
    MapStylingModuleBase::InitDatas();
    Bind<ClinicData>();
    BindValue<ClinicConfigData>(ClinicConfigData::Load());
}

void ClinicModule::CleanDatas() {
    Unbind<ClinicConfigData>();
    Unbind<ClinicData>();
    MapStylingModuleBase::CleanDatas();
}

void ClinicModule::InitObjects() {
    MapStylingModuleBase::InitObjects();
    // InitUnits hands _role to the role unit, so the role must exist by then.
    InitRole();
    InitUnits();
    InitControl();
}

void ClinicModule::CleanObjects() {
    CleanControl();
    // The units go before the role because the role unit still has the patient to hand back.
    CleanUnits();
    CleanRole();
    MapStylingModuleBase::CleanObjects();
}

void ClinicModule::InitRole() {
    // Returning early here leaves _role null; the chair, units and control are still created.
    if (_role || !RoleControl || !GlobalData) return;
    const std::optional<std::string> configId = GlobalData->GetRoleConfigID(GameRoleID::Clinic);
    if (!configId) return;
    _role = RoleControl->CreateTempRole(*configId, kRoleName, Owner(), false);
    if (!_role) return;
    ShapingRoleData().RecoveryCurRoleSet(_role.Get());
    kit::QuibLoad::Instantiate(kNailRootPath, _role->Owner(), kit::QuibLoad::TransStayOption::Non);
    if (!RoleModule) return;
    MakeupRoleControl makeup;
    makeup.SetRole(_role.Get(), RoleModule->MakeUpData());
    // Without a hair item in the player's make-up data, no separate hair step is made.
    if (const MakeupRoleItemData* hair =
            RoleModule->MakeUpData().GetItemData(GameMakeupCategory::Hair))
        makeup.SetRoleItem(*hair);
}

void ClinicModule::InitUnits() {
    _roleChair = kit::QuibLoad::Instantiate(_roleChairGo.get(), Owner(),
                                            kit::QuibLoad::TransStayOption::Local);
    // Without a role point or a UI anchor, the units are placed under the module's own object.
    _roleUnit = kit::QuibLoad::Instantiate<ClinicRoleUnit>(_roleUnitPrefab.get(),
                                                           RolePoint() ? RolePoint() : Owner(),
                                                           kit::QuibLoad::TransStayOption::Non);
    if (_roleUnit) {
        // The patient is set before the unit is bound, so whoever obtains the unit from the
        // binding finds Role already filled in.
        _roleUnit->Role = _role.Get();
        BindValue<ClinicRoleUnit>(_roleUnit.Get());
    }
    eng::SceneObject* ui = UIPoint() ? UIPoint()->Owner() : Owner();
    _toolUnit = kit::QuibLoad::Instantiate<ClinicToolUnit>(_toolUnitPrefab.get(), ui,
                                                           kit::QuibLoad::TransStayOption::Local);
    if (_toolUnit) BindValue<ClinicToolUnit>(_toolUnit.Get());
}

void ClinicModule::InitControl() {
    // A second call would read the multi-touch setting already switched off and save that as the
    // original, so it stops here.
    if (_control) return;
    _control = kit::QuibLoad::GetOrAddComponent<ClinicControl>(Owner());
    BindValue<ClinicControl>(_control.Get());
    _orignanlMultiTouchEnabled = eng::Input::MultiTouchEnabled();
    eng::Input::SetMultiTouchEnabled(false);
}

void ClinicModule::CleanControl() {
    // The control stands for a saved setting: without it nothing was changed, and restoring would
    // write the field's default over the engine's value.
    if (!_control) return;
    eng::Input::SetMultiTouchEnabled(_orignanlMultiTouchEnabled);
    Unbind<ClinicControl>();
    eng::SceneObject::Destroy(_control.Get());
    _control.Reset();
}

void ClinicModule::CleanUnits() {
    // The role unit hands the patient back when it goes.
    if (_roleUnit) {
        Unbind<ClinicRoleUnit>();
        eng::SceneObject::Destroy(_roleUnit->Owner());
    }
    if (_toolUnit) {
        Unbind<ClinicToolUnit>();
        eng::SceneObject::Destroy(_toolUnit->Owner());
    }
    if (_roleChair) eng::SceneObject::Destroy(_roleChair.Get());
    _roleUnit.Reset();
    _toolUnit.Reset();
    _roleChair.Reset();
}

void ClinicModule::CleanRole() {
    if (_role) eng::SceneObject::Destroy(_role->Owner());
    _role.Reset();
}

void ClinicModule::Play(EndAction endAction) {
    if (_toolUnit) _toolUnit->Show();
    // The action runs straight after Show is called and does not depend on how the panel proceeds.
    if (endAction) endAction();
}

void ClinicModule::End(bool /*complete*/, EndAction endAction) {
    // The panel takes over the action when there is one; otherwise it is called here, so the
    // caller still gets its answer.
    if (_toolUnit) {
        _toolUnit->Hide(std::move(endAction));
    } else if (endAction) {
        endAction();
    }
}

}  // namespace game::clinic
