/*
 * Keeps a radio group in step without a central owner: the clicked item marks itself and
 * dispatches the shared signal, and each listening item redraws from its own mark.
 */
#include "game/core/title/RoleSelectItem.h"

#include "engine/SceneObject.h"

namespace game {

void RoleSelectItem::OnStarted() {
    QuibUINormalButton::OnStarted();
    ShowSelect(false);
}

void RoleSelectItem::AddListeners() {
    QuibUINormalButton::AddListeners();
    if (m_roleItemClick) m_roleItemClick->AddListener(this, &RoleSelectItem::OnItemClick);
}

void RoleSelectItem::RemoveListeners() {
    if (m_roleItemClick) m_roleItemClick->RemoveListeners(this);
    QuibUINormalButton::RemoveListeners();
}

void RoleSelectItem::OnClick() {
    QuibUINormalButton::OnClick();
    // The mark must be set before the dispatch, because this item's own OnItemClick reads it and
    // then clears it for the next round.
    m_isSelect = true;
    if (m_roleItemClick) m_roleItemClick->Dispatch();
}

void RoleSelectItem::OnItemClick() {
    ShowSelect(m_isSelect);
    m_isSelect = false;
}

void RoleSelectItem::ShowSelect(bool show) {
    if (m_BgSelect) m_BgSelect->Owner()->SetActive(show);
    if (m_nameSelect) m_nameSelect->Owner()->SetActive(show);
}

}  // namespace game
