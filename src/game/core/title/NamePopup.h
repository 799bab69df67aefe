#pragma once
// Renames the player's gymnast: the field starts with her name; the save button stores a changed
// name and closes. The panel rises above the on-screen keyboard while the field has focus, and a
// grey cover lies over the save button while the field is empty (the template makes it block).
#include <memory>

#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextInput.h"
#include "game/core/GameRoleModule.h"
#include "kit/screens/QuibGenericPopupBase.h"

namespace game {

class NamePopup : public kit::QuibGenericPopupBase {
public:
    static constexpr float kKeyboardLift = 70;

    std::shared_ptr<GameRoleModule> RoleModule;
    eng::Ref<eng::Text> m_Text;
    eng::Ref<eng::TextInput> m_InputField;
    eng::Ref<eng::Image> conformButton_gray;

    template <class V>
    void Fields(V& v) {
        QuibGenericPopupBase::Fields(v);
        v("m_Text", m_Text);
        v("m_InputField", m_InputField);
        v("conformButton_gray", conformButton_gray);
    }
    template <class I>
    void Inject(I& in) {
        QuibGenericPopupBase::Inject(in);
        in(RoleModule);
    }

    void OnStarted() override;
    void Tick() override;

protected:
    void OnButtonClickWithButtonId(kit::QuibUIButtonID buttonID) override;
};

}  // namespace game
