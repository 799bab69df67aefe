#pragma once
// One shot thumbnail of the photo choice screen. A selected thumbnail stops taking clicks and
// hands them to its enlarged panel (scalePanel), whose reaction the template configures.
#include <functional>
#include <memory>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Graphic.h"
#include "game/styling/covershoot/CoverShootTypes.h"
#include "kit/ui/QuibUINormalButton.h"

namespace game {

class CSResultItem : public kit::QuibUINormalButton {
public:
    using PhotoClick = std::function<void(CSResultItem&)>;

    CoverPhotoID m_PhotoID = CoverPhotoID::CS_Cover_01;
    eng::Ref<eng::SceneObject> m_Selected;
    eng::Ref<eng::Image> m_Photo;
    eng::Ref<kit::QuibUINormalButton> scalePanel;
    PhotoClick onPhotoClick = [](CSResultItem&) {};

    template <class V>
    void Fields(V& v) {
        QuibUINormalButton::Fields(v);
        v("m_PhotoID", m_PhotoID);
        v("m_Selected", m_Selected);
        v("m_Photo", m_Photo);
        v("scalePanel", scalePanel);
    }

    void OnCreated() override;
    void SetSelected(bool enable);
    void SetAbleClick(bool enable);
    void SetSprite(std::shared_ptr<eng::Sprite> sprite);
    CoverPhotoID PhotoID() const { return m_PhotoID; }

protected:
    void OnClick() override;
};

}  // namespace game
