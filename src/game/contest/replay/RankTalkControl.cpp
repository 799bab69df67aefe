/*
 * Rebuilds one comment panel from a saved show: the old items go, an item is created per comment,
 * and the content height follows from the items' heights.
 */
#include "game/contest/replay/RankTalkControl.h"

#include <vector>

#include "engine/SceneObject.h"
#include "game/contest/replay/ReplayTalkItem.h"

namespace game {

void RankTalkControl::Init(const ContestReplayItemData* show) {
    if (!m_TalkRoot) return;
    eng::SceneObject* root = m_TalkRoot->Owner();
    // A copy of the child list, so destroying the items cannot disturb the loop.
    const std::vector<eng::Transform*> children = root->GetTransform().Children();
    for (eng::Transform* child : children) eng::SceneObject::Destroy(child->Owner());
    float sum = 0;
    if (show) {
        for (const ReplayTalkItemData& talk : show->talkData) {
            if (ReplayTalkItem* item = ReplayTalkItem::Create(talk, root)) sum += item->height();
        }
    }
    // The scroll view is off while its content changes size, so it does not scroll to follow.
    if (m_ScrollView) m_ScrollView->SetEnabled(false);
    // Items of 40 and 60 give a content height of 110; no show leaves just 10. Setting y to 0
    // below returns the content to its top.
    m_TalkRoot->SetSizeDelta({m_TalkRoot->SizeDelta().x, sum + kBottomSpace});
    const eng::Vector3 at = m_TalkRoot->AnchoredPosition3D();
    m_TalkRoot->SetAnchoredPosition3D({at.x, 0, at.z});
    if (m_ScrollView) m_ScrollView->SetEnabled(true);
}

void RankTalkControl::SetShowState() {
    if (auto* rect = Owner()->GetComponent<eng::UiRect>()) {
        const eng::Vector3 at = rect->AnchoredPosition3D();
        rect->SetAnchoredPosition3D({0, at.y, at.z});
    }
}

}  // namespace game
