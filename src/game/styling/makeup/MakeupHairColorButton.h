#pragma once
// A swatch of the hair colour strip, named "haircolor_<n>" for colour n (1..21); never locked. A
// tap on the selected swatch does nothing.
#include <functional>
#include <memory>

#include "game/styling/makeup/MakeupSelectableButton.h"
#include "game/styling/makeup/MakeupSignals.h"
#include "kit/role/QuibDressStateModel.h"

namespace game {

class MakeupHairColorButton : public MakeupSelectableButton {
public:
    static constexpr const char* kTemplatePath = "prefabs/Makeup_Item_HairColor";

    std::shared_ptr<role::QuibDressStateModel> dressStateModel;
    std::shared_ptr<MakeupItemClickSignal> makeupItemClickSignal;
    int m_ColorIndex = 1;
    std::function<void(MakeupHairColorButton*)> onItemClick;

    template <class I>
    void Inject(I& in) {
        MakeupSelectableButton::Inject(in);
        in(dressStateModel);
        in(makeupItemClickSignal);
    }

    // Null when the template cannot be made.
    // Owned by the world, under parent.
    static MakeupHairColorButton* Create(int colourIndex, eng::SceneObject* parent);

protected:
    void OnClick() override;
    void Init();
};

}  // namespace game
