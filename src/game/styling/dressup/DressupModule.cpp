/*
 * Brings the dress-up station to life and takes it down again in paired steps for signals, data
 * and objects. InitObjects creates the role view and the dress panel, then the introduction if it
 * is still due. Play starts either the introduction or the game itself, and the end of the
 * introduction leads to the same StartGamePlay. The units get their character right after
 * creation, because they read it when they start.
 */
#include "game/styling/dressup/DressupModule.h"

#include "engine/Resources.h"
#include "game/core/rules/GLDFTUEUnit.h"
#include "game/styling/dressup/DressupConfigData.h"
#include "game/styling/dressup/DressupSignals.h"
#include "kit/resources/QuibLoad.h"

namespace game {

void DressupModule::InitSignals() {
    MapStylingModuleBase::InitSignals();
    Bind<DressupChangeRoleDressSignal>();
    Bind<DressupRoleDressChangedSignal>();
    Bind<DressupDressCategoryChangedSignal>();
    Bind<DressupDressPanelItemShowedSignal>();
}

void DressupModule::CleanSignals() {
    Unbind<DressupChangeRoleDressSignal>();
    Unbind<DressupRoleDressChangedSignal>();
    Unbind<DressupDressCategoryChangedSignal>();
    Unbind<DressupDressPanelItemShowedSignal>();
    // The base goes last here and first in InitSignals, so its bindings outlast the ones added on
    // top of it.
    MapStylingModuleBase::CleanSignals();
}

void DressupModule::InitDatas() {
    MapStylingModuleBase::InitDatas();
    BindValue<DressupConfigData>(DressupConfigData::Load());
}

void DressupModule::CleanDatas() {
    Unbind<DressupConfigData>();
    MapStylingModuleBase::CleanDatas();
}

void DressupModule::InitObjects() {
    MapStylingModuleBase::InitObjects();
    InitUnits();
    InitFTUEFlow();
}

void DressupModule::CleanObjects() {
    // The flow holds a callback into this module that shows the units, so it is cleaned before
    // they are destroyed.
    CleanFTUEFlow();
    CleanUnits();
    MapStylingModuleBase::CleanObjects();
}

void DressupModule::InitUnits() {
    // May be null. The units are created all the same, and the role view then does nothing in Init
    // and Show.
    role::QuibRoleEntity* character = RoleControl ? RoleControl->CurRole() : nullptr;
    roleUnit = kit::QuibLoad::Instantiate<DressupRoleUnit>(roleUnitTemplate.get(),
                                                           RolePoint() ? RolePoint() : Owner(),
                                                           kit::QuibLoad::TransStayOption::Non);
    if (roleUnit) {
        // Must be set before the view's OnStarted, which moves the character under the view and
        // returns early without her.
        roleUnit->Role = character;
        roleUnit->CameraPoint = CameraPoint();
    }
    eng::SceneObject* ui = UIPoint() ? UIPoint()->Owner() : Owner();
    dressUnit = kit::QuibLoad::Instantiate<DressupDressUnit>(dressUnitTemplate.get(), ui,
                                                             kit::QuibLoad::TransStayOption::Local);
    if (dressUnit) dressUnit->Role = character;
}

void DressupModule::CleanUnits() {
    // The character is handed back first: left under the role view, she would go with it.
    if (roleUnit) {
        // Clean empties the view's Role, so the second Clean, made from its OnDestroyed, returns
        // at once.
        roleUnit->Clean();
        eng::SceneObject::Destroy(roleUnit->Owner());
    }
    if (dressUnit) eng::SceneObject::Destroy(dressUnit->Owner());
    roleUnit.Reset();
    dressUnit.Reset();
}

bool DressupModule::IsFTUEInProgress() const {
    // Without the control the step counts as done, and Play goes straight to the game.
    return m_GLDControl && !m_GLDControl->FTUEUnit().IsStepCompleted(GLDFTUEStepId::Dressup);
}

void DressupModule::InitFTUEFlow() {
    // On either condition ftueControl stays empty, which is how ShowFTUEFlow later tells Play that
    // there is no introduction.
    if (!IsFTUEInProgress() || !eng::Resources::Exists(ftueControlAssetPath)) return;
    ftueControl = kit::QuibLoad::Instantiate<FTUEDressupControl>(
        ftueControlAssetPath, Owner(), kit::QuibLoad::TransStayOption::Local);
    if (!ftueControl) return;
    ftueControl->RolePoint = RolePoint();
    ftueControl->UIPoint = UIPoint();
    ftueControl->Role = RoleControl ? RoleControl->CurRole() : nullptr;
    // The callback captures this module and is set with the other fields before InitFlow, so the
    // flow has all it needs from the start.
    ftueControl->OnFlowEnded = [this] { OnFlowEnded(); };
    ftueControl->InitFlow();
}

bool DressupModule::ShowFTUEFlow() {
    if (!ftueControl) return false;
    ftueControl->StartFlow();
    return true;
}

void DressupModule::HideFTUEFlow() {
    if (!ftueControl) return;
    ftueControl->HideFlow();
}

void DressupModule::CleanFTUEFlow() {
    if (ftueControl) ftueControl->CleanFlow();
    ftueControl.Reset();
}

void DressupModule::OnFlowEnded() { StartGamePlay(); }

// Reached from Play or from the end of the introduction. Both units put the request off themselves
// if they have not started yet.
void DressupModule::StartGamePlay() {
    if (dressUnit) dressUnit->Show();
    if (roleUnit) roleUnit->Show();
}

void DressupModule::Play(EndAction endAction) {
    if (!ShowFTUEFlow()) StartGamePlay();
    // The shared controls show at once, during the introduction too.
    if (endAction) endAction();
}

// The action is handed to the panel's Hide, so ending waits for the panel when it has a
// show-and-hide tween. The role view is left in place until CleanUnits, and the complete flag
// makes no difference here.
void DressupModule::End(bool /*complete*/, EndAction endAction) {
    HideFTUEFlow();
    if (dressUnit) {
        dressUnit->Hide(std::move(endAction));
    } else if (endAction) {
        endAction();
    }
}

}  // namespace game
