#pragma once
// A category button of the make-up and hair panel. The last category dispatched is the selected
// one; a locked category (NailColor and NailSticker, behind a rewarded video) asks its lock
// control first and replays the tap after the unlock.
#include <memory>

#include "engine/Ref.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Graphic.h"
#include "game/core/common/GroupItemStateModel.h"
#include "game/styling/dressup/DressupButtonLock.h"
#include "game/styling/makeup/GameMakeupCategoryData.h"
#include "game/styling/makeup/MakeupSignals.h"
#include "kit/lockable/QuibLockableItemData.h"
#include "kit/ui/QuibUINormalButton.h"

namespace game {

class MakeupCategoryButton : public kit::QuibUINormalButton {
public:
    static constexpr const char* DefaultMakeupCategoryPath = "prefabs/Makeup_Category";

    std::shared_ptr<MakeupCategoryClickSignal> makeupCategoryBtnClick;
    std::shared_ptr<::game::GroupItemStateModel> GroupItemStateModel;
    GameMakeupCategoryData m_CategoryData;
    bool m_IsSelect = false;
    eng::Ref<eng::Image> m_CategoryIcon;
    eng::Ref<eng::Image> m_CategoryBG;
    std::shared_ptr<eng::Sprite> _label;
    std::shared_ptr<eng::Sprite> _label_xz;

    template <class V>
    void Fields(V& v) {
        QuibUINormalButton::Fields(v);
        v("m_CategoryIcon", m_CategoryIcon);
        v("m_CategoryBG", m_CategoryBG);
        v("_label", _label);
        v("_label_xz", _label_xz);
    }
    template <class I>
    void Inject(I& in) {
        QuibUINormalButton::Inject(in);
        in(makeupCategoryBtnClick);
        in(GroupItemStateModel);
    }

    // Null when the template cannot be made.
    // Owned by the world, under parent.
    static MakeupCategoryButton* Create(const GameMakeupCategoryData& categoryData,
                                        eng::SceneObject* parent);
    void InitInfo(const GameMakeupCategoryData& categoryData);
    // The category's lock: a rewarded video for NailColor and NailSticker, none for the others.
    static kit::QuibLockableItemData GetButtonStateData(GameMakeupCategory category);

    GameMakeupCategory Category() const { return m_CategoryData.Category; }
    // Owned by the world, as a component under this button; null when it has none.
    ButtonStateControl* StateControl() { return lock_.Control(*Owner()); }
    void OnMakeupCategoryBtnClick(MakeupCategoryButton* const& button);

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnClick() override;

private:
    void ChangeStatus();
    void InitStatusControl();

    DressupButtonLock lock_;
};

}  // namespace game
