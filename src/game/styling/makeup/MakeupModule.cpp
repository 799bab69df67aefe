/*
 * Extends the base station with two signals, the side panel and the role unit. In each setup and
 * cleanup step except the object cleanup the base runs first; there the station's own objects go
 * before the base's. Play and End only drive the panel and see that the end action is run.
 */
#include "game/styling/makeup/MakeupModule.h"

#include "game/styling/makeup/MakeupSignals.h"
#include "kit/resources/QuibLoad.h"

namespace game {

void MakeupModule::InitSignals() {
    MapStylingModuleBase::InitSignals();
    Bind<MakeupCategoryClickSignal>();
    Bind<MakeupItemClickSignal>();
}

void MakeupModule::CleanSignals() {
    MapStylingModuleBase::CleanSignals();
    Unbind<MakeupCategoryClickSignal>();
    Unbind<MakeupItemClickSignal>();
}

void MakeupModule::InitObjects() {
    MapStylingModuleBase::InitObjects();
    // Without a UI anchor the panel goes under the module's own object; the role unit falls back
    // in the same way.
    eng::SceneObject* ui = UIPoint() ? UIPoint()->Owner() : Owner();
    _makeupPopupPopupView = kit::QuibLoad::Instantiate<GameMakeupPopupView>(
        _makeupPopupPopupPrefab.get(), ui, kit::QuibLoad::TransStayOption::Non);
    _makeupRoleUnit = kit::QuibLoad::Instantiate<MakeupRoleUnit>(
        _makeupRoleUnitPrefab.get(), RolePoint() ? RolePoint() : Owner(),
        kit::QuibLoad::TransStayOption::Non);
    if (_makeupRoleUnit) {
        // May be null when there is no role control, so the unit can start without a character.
        _makeupRoleUnit->CurRole = RoleControl ? RoleControl->CurRole() : nullptr;
        _makeupRoleUnit->makeupModule = this;
    }
}

void MakeupModule::CleanObjects() {
    // The character is handed back first: left under the role view, she would go with it.
    if (_makeupPopupPopupView) eng::SceneObject::Destroy(_makeupPopupPopupView->Owner());
    if (_makeupRoleUnit) {
        // Clean has to come before Destroy, while the unit can still give the character back.
        _makeupRoleUnit->Clean();
        eng::SceneObject::Destroy(_makeupRoleUnit->Owner());
    }
    _makeupPopupPopupView.Reset();
    _makeupRoleUnit.Reset();
    MapStylingModuleBase::CleanObjects();
}

void MakeupModule::Play(EndAction endAction) {
    if (_makeupPopupPopupView) _makeupPopupPopupView->Show();
    // The shared controls show at once; they do not wait for the slide.
    if (endAction) endAction();
}

// With a panel the action is handed to Hide and waits for the slide; without one it runs here, so
// the caller is not left waiting. The complete flag makes no difference.
void MakeupModule::End(bool /*complete*/, EndAction endAction) {
    if (_makeupPopupPopupView) {
        _makeupPopupPopupView->Hide(std::move(endAction));
    } else if (endAction) {
        endAction();
    }
}

}  // namespace game
