/*
 * Makes the stage popup on entering and holds its object until the entrance exits. A popup that
 * cannot be made and an exited signal both lead to OnExited, which destroys the popup before the
 * base class finishes the exit.
 */
#include "game/core/map/MapStylingPhotoEntrance.h"

#include "engine/Console.h"
#include "game/core/map/IMapStagePopup.h"
#include "kit/resources/QuibLoad.h"

namespace game {

void MapStylingPhotoEntrance::AddListeners() {
    MapStylingEntranceBase::AddListeners();
    StylingModuleExitedSignal->AddListener(this, &MapStylingPhotoEntrance::OnStylingModuleExited);
}

void MapStylingPhotoEntrance::RemoveListeners() {
    StylingModuleExitedSignal->RemoveListeners(this);
    MapStylingEntranceBase::RemoveListeners();
}

void MapStylingPhotoEntrance::Enter() {
    StopInvitationPose();
    // A repeated Enter must not stack a second popup over the open one.
    if (_selectStagePopup) return;
    eng::SceneObject* object = kit::QuibLoad::Instantiate(_popupAssetPath, _popupUiPoint.Get(),
                                                          kit::QuibLoad::TransStayOption::Local);
    IMapStagePopup* popup = object ? object->GetComponent<IMapStagePopup>() : nullptr;
    if (!popup) {
        // Without its popup the entrance would hold the map for good: leave it at once.
        eng::Console::LogError("MapStylingPhotoEntrance->Enter: the stage popup [" +
                               _popupAssetPath + "] cannot be made!");
        // The object can exist without the popup component; _selectStagePopup does not hold it
        // yet, so OnExited would leave it behind.
        if (object) eng::SceneObject::Destroy(object);
        OnExited();
        return;
    }
    _selectStagePopup = object;
    popup->Show();
}

void MapStylingPhotoEntrance::OnExited() {
    if (_selectStagePopup) eng::SceneObject::Destroy(_selectStagePopup.Get());
    _selectStagePopup = nullptr;
    MapStylingEntranceBase::OnExited();
}

void MapStylingPhotoEntrance::OnStylingModuleExited(GLDStylingType /*type*/) { OnExited(); }

}  // namespace game
