#pragma once
// What the item buttons and the hair colour swatches of the make-up panel share: the icon, the
// selection mark, the lock control (found among the children) and the tap that passes the kit's
// click handling and then the lock.
#include <functional>
#include <string>

#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "game/styling/dressup/DressupButtonLock.h"
#include "kit/lockable/IQuibLockStateModel.h"
#include "kit/lockable/QuibLockableItemData.h"
#include "kit/ui/QuibUINormalButton.h"

namespace game {

class MakeupSelectableButton : public kit::QuibUINormalButton {
public:
    eng::Ref<eng::Image> m_Icons;
    eng::Ref<eng::Image> m_selectedIcon;
    bool m_IsSelect = false;

    template <class V>
    void Fields(V& v) {
        QuibUINormalButton::Fields(v);
        v("m_Icons", m_Icons);
        v("m_selectedIcon", m_selectedIcon);
    }

    // Without a selection mark the button keeps its state.
    void SetSelected(bool selected);
    bool IsSelected() const { return m_IsSelect; }
    // Owned by the world, as a component under this button; null when it has none.
    ButtonStateControl* StateControl() { return lock_.Control(*Owner()); }

protected:
    // Sets the icon (not at native size) and the lock; an unlock replays the tap.
    void InitButton(const std::string& iconPath, const kit::QuibLockableItemData& lock,
                    kit::IQuibLockStateModel* model);
    // The kit's click handling, then the lock: false when the lock took the tap.
    bool PassClick();

private:
    DressupButtonLock lock_;
};

}  // namespace game
