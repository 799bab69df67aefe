#pragma once
// A button with a selected state: while selected it shows its selection object and, when asked,
// hides its main image; pressed while selected it may show a sprite of its own.
#include "kit/ui/QuibUINormalButton.h"

namespace kit {

class QuibUISelectableButton : public QuibUINormalButton {
public:
    bool m_IsSelected = false;
    bool m_HideMainOnSelected = true;
    eng::Ref<eng::SceneObject> m_SelectGo;
    QuibOptionalSpriteProperty selectPressSprite;
    eng::Ref<eng::Image> m_SelectImage;

    template <class V>
    void Fields(V& v) {
        QuibUINormalButton::Fields(v);
        v("m_IsSelected", m_IsSelected);
        v("m_HideMainOnSelected", m_HideMainOnSelected);
        v("m_SelectGo", m_SelectGo);
        v("selectPressSprite", selectPressSprite);
        v("m_SelectImage", m_SelectImage);
    }

    bool IsSelected() const { return m_IsSelected; }
    void SetIsSelected(bool value);

protected:
    void OnRegister() override;
    void SwitchSpriteOnPress(bool press) override;

private:
    std::shared_ptr<eng::Sprite> m_OriginSelectSprite;
};

}  // namespace kit
