#pragma once
// A sticker of the editor's palette. A tap (not after a drag) adds the sticker beside the middle
// of the photo, once its lock lets it; a drag lifts a copy of its picture out of the list, and
// the drop adds the sticker where the copy lies (the editor discards a drop off the photo).
// Only a tap reports the item's use, for the rewarded-video bonus.
#include <functional>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "game/styling/covershoot/CoverShootData.h"
#include "game/styling/dressup/DressupButtonLock.h"
#include "kit/lockable/QuibLockType.h"
#include "kit/role/QuibDressStateModel.h"
#include "kit/ui/QuibScrollDragButton.h"

namespace game {

class ContestStickerItemView : public kit::QuibScrollDragButton {
public:
    static constexpr const char* kLockPrefix = "Contest_Stickers_";
    using ItemAction = std::function<void(kit::QuibLockType, const std::string&)>;

    std::shared_ptr<CoverShootData> coverShootData_;
    eng::Ref<eng::Image> m_ContentImage;
    eng::Ref<eng::Image> m_DragImage;
    int m_Index = -1;
    bool isLoad = false;
    bool isMoved = false;
    ItemAction ItemClickAction = [](kit::QuibLockType, const std::string&) {};
    std::shared_ptr<role::QuibDressStateModel> dressStateModel;
    kit::QuibLockType _itemLockType = kit::QuibLockType::Non;

    template <class V>
    void Fields(V& v) {
        QuibScrollDragButton::Fields(v);
        v("m_ContentImage", m_ContentImage);
        v("m_DragImage", m_DragImage);
    }
    template <class I>
    void Inject(I& in) {
        QuibScrollDragButton::Inject(in);
        in(coverShootData_);
        in(dressStateModel);
    }

    // The catalogue index; the lock and the picture are set once.
    void SetIndex(int index);
    ButtonStateControl* StateControl() { return lock_.Control(*Owner()); }

    void OnStarted() override;
    void OnButtonPress(bool press) override;
    void OnQBDragStart(const eng::PointerEvent& event) override;
    void OnQBDragMove(const eng::PointerEvent& event) override;
    void OnQBDragEnd(const eng::PointerEvent& event) override;

protected:
    void OnClick() override;

private:
    void UpdateImage();
    void ShowDragImage(bool show);

    DressupButtonLock lock_;
};

}  // namespace game
