#pragma once
// A character button of a radio group: a click marks it and tells the group, and every item then
// shows its selection images exactly when it is the marked one. The group works only where
// RoleSelectModule binds the group signal.
#include <memory>

#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "game/core/title/RoleSelectItemClickSignal.h"
#include "kit/ui/QuibUINormalButton.h"

namespace game {

class RoleSelectItem : public kit::QuibUINormalButton {
public:
    std::shared_ptr<RoleSelectItemClickSignal> m_roleItemClick;
    eng::Ref<eng::Image> m_BgSelect;
    eng::Ref<eng::Image> m_nameSelect;
    eng::Ref<eng::Text> roleNameText;
    bool m_isSelect = false;

    template <class V>
    void Fields(V& v) {
        QuibUINormalButton::Fields(v);
        v("m_BgSelect", m_BgSelect);
        v("m_nameSelect", m_nameSelect);
        v("roleNameText", roleNameText);
    }
    template <class I>
    void Inject(I& in) {
        QuibUINormalButton::Inject(in);
        in.Optional(m_roleItemClick);
    }

    void OnStarted() override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnClick() override;

private:
    void OnItemClick();
    void ShowSelect(bool show);
};

}  // namespace game
