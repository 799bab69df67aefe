#pragma once
// The cover shoot's entrance: entered, it opens the stage choice popup on the map; any ended
// activity on the map (the popup's back button) closes the popup and exits.
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/core/map/MapSignals.h"
#include "game/core/map/MapStylingEntranceBase.h"

namespace game {

class MapStylingPhotoEntrance : public MapStylingEntranceBase {
public:
    std::shared_ptr<MapStylingModuleExitedSignal> StylingModuleExitedSignal;

    template <class V>
    void Fields(V& v) {
        MapStylingEntranceBase::Fields(v);
        v("_popupUiPoint", _popupUiPoint);
        v("_popupAssetPath", _popupAssetPath);
    }
    template <class I>
    void Inject(I& in) {
        MapStylingEntranceBase::Inject(in);
        in(StylingModuleExitedSignal);
    }

    void Enter() override;
    void OnExited() override;
    // The open popup's object, or null.
    // Owned by the world; null once gone.
    eng::SceneObject* SelectStagePopup() const { return _selectStagePopup.Get(); }

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnStylingModuleExited(GLDStylingType type);

    eng::Ref<eng::SceneObject> _popupUiPoint;
    std::string _popupAssetPath;
    eng::Ref<eng::SceneObject> _selectStagePopup;
};

}  // namespace game
