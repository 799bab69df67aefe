#pragma once
// A drag button on a placed sticker. On the body (isLimitRect false) the sticker follows the
// finger with the grab point kept under it; on the corner handle (isLimitRect true) the handle
// follows the finger in the sticker's space, at most MAX_DIS from its centre, which scales and
// turns the sticker. A press selects the sticker; a drag's end leaves everything where it is.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "kit/ui/QuibUIDragButton.h"

namespace game {

class ContestStickerOperateItemView;

class ContestStickerOperateDragButton : public kit::QuibUIDragButton {
public:
    eng::Ref<ContestStickerOperateItemView> item;
    bool isLimitRect = false;
    int MAX_DIS = 100;
    eng::Vector3 m_TouchStartPos;
    eng::Vector3 m_TempPos;
    eng::Vector3 m_offSet;
    eng::Vector3 m_TargetTempPos;

    template <class V>
    void Fields(V& v) {
        QuibUIDragButton::Fields(v);
        v("item", item);
        v("isLimitRect", isLimitRect);
        v("MAX_DIS", MAX_DIS);
    }

    void OnButtonPress(bool press) override;
    void OnQBDragStart(const eng::PointerEvent& event) override;
    void OnQBDragMove(const eng::PointerEvent& event) override;
    void OnQBDragEnd(const eng::PointerEvent& event) override;
};

}  // namespace game
