#pragma once
// A category button of the dress panel (button id 210 on its template). A locked category asks
// its lock control first; the unlock clicks it through.
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "game/core/common/DressupCategoryConfigData.h"
#include "game/core/common/GroupItemStateModel.h"
#include "game/styling/dressup/DressupButtonLock.h"
#include "kit/ui/QuibUISelectableButton.h"

namespace game {

class DressupUICategory : public kit::QuibUISelectableButton {
public:
    const DressupCategoryConfigData* CategoryData = nullptr;  // owned by the configuration
    eng::Ref<eng::Image> iconImage;
    eng::Ref<eng::Image> iconSelectedImage;
    std::shared_ptr<GroupItemStateModel> m_GroupItemStateModel;
    std::string flurryKeyPrefix;

    template <class V>
    void Fields(V& v) {
        QuibUISelectableButton::Fields(v);
        v("iconImage", iconImage);
        v("iconSelectedImage", iconSelectedImage);
        v("flurryKeyPrefix", flurryKeyPrefix);
    }
    template <class I>
    void Inject(I& in) {
        QuibUISelectableButton::Inject(in);
        in(m_GroupItemStateModel);
    }

    void OnStarted() override;
    // Owned by the world, as a component under this button; null when it has none.
    ButtonStateControl* StateControl() { return lock_.Control(*Owner()); }

protected:
    void OnClick() override;

private:
    void Init();
    void InitStateControl();
    // True when the lock took the tap.
    bool ExecuteStateControl() { return lock_.Execute(*Owner()); }

    DressupButtonLock lock_;
};

}  // namespace game
