#pragma once
// An item button of the dress panel (button id 211); selected means worn. A locked item asks its
// lock control first; the unlock clicks it through.
#include <memory>

#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "game/core/common/IDressupPanelItem.h"
#include "game/styling/dressup/DressupButtonLock.h"
#include "game/styling/dressup/DressupSignals.h"
#include "kit/role/QuibDressStateModel.h"
#include "kit/role/QuibRoleDressItemHolder.h"
#include "kit/role/QuibRoleEntity.h"
#include "kit/ui/QuibUISelectableButton.h"

namespace game {

class DressupUIItem : public kit::QuibUISelectableButton, public IDressupPanelItem {
public:
    std::shared_ptr<DressupRoleDressChangedSignal> RoleDressChangedSignal;
    role::QuibRoleDressItemHolder* ItemData = nullptr;  // owned by the role's dress holders
    eng::Ref<eng::Image> iconImage;
    std::shared_ptr<role::QuibDressStateModel> DressStateModel;

    template <class V>
    void Fields(V& v) {
        QuibUISelectableButton::Fields(v);
        v("iconImage", iconImage);
    }
    template <class I>
    void Inject(I& in) {
        QuibUISelectableButton::Inject(in);
        in(RoleDressChangedSignal);
        in(DressStateModel);
    }

    // ItemData; the object is this button's own, owned by the world.
    role::QuibRoleDressItemHolder* DressItemHolder() override { return ItemData; }
    eng::SceneObject* ItemObject() override { return Owner(); }

    void OnStarted() override;
    void UpdateSelectStatus(role::QuibRoleEntity* character);
    // Owned by the world, as a component under this button; null when it has none.
    ButtonStateControl* StateControl() { return lock_.Control(*Owner()); }

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnClick() override;

private:
    void Init();
    void InitStateControl();
    bool ExecuteStateControl() { return lock_.Execute(*Owner()); }
    void OnRoleDressChanged(role::QuibRoleEntity* const& character);

    DressupButtonLock lock_;
};

}  // namespace game
