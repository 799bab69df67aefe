#pragma once
// An item button of the make-up panel, named by its item ("Hair_3"). A tap applies the item, or
// clears it when selected (a selected hair style ignores the tap); Hair and NailShape items 3, 4
// and 8 of every nine are behind a rewarded video.
#include <functional>
#include <memory>
#include <string>

#include "game/core/MakeupRoleData.h"
#include "game/styling/makeup/MakeupSelectableButton.h"
#include "game/styling/makeup/MakeupSignals.h"
#include "kit/role/QuibDressStateModel.h"

namespace game {

class MakeupItemButton : public MakeupSelectableButton {
public:
    std::shared_ptr<role::QuibDressStateModel> DressStateModel;
    std::shared_ptr<MakeupItemClickSignal> makeupItemClickSignal;
    MakeupRoleItemData m_ItemData;
    std::function<void(MakeupItemButton*)> onItemClick;

    template <class I>
    void Inject(I& in) {
        MakeupSelectableButton::Inject(in);
        in(DressStateModel);
        in(makeupItemClickSignal);
    }

    // Null when the template cannot be made; the caller then runs InitInfo.
    // Owned by the world, under parent.
    static MakeupItemButton* Create(const std::string& templatePath, eng::SceneObject* parent);
    void InitInfo(const MakeupRoleItemData& item);
    static kit::QuibLockableItemData GetButtonStateData(const MakeupRoleItemData& item);

protected:
    void OnClick() override;
    void Init();
};

}  // namespace game
