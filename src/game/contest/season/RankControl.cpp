#include "game/contest/season/RankControl.h"

#include "engine/Console.h"
#include "game/core/RankData.h"
#include "kit/base/QBPosition.h"
#include "platform/tween/Tweener.h"

namespace game {

namespace {
// Rows above this index are below the first screen of the list.
constexpr int kLastRowInView = 12;
constexpr float kScrolledListY = 124;
}  // namespace

void RankControl::ShowPopup() {
    Owner()->SetActive(true);
    if (m_Inited) return;
    m_Inited = true;
    InitRows();
}

void RankControl::InitRows() {
    if (!RoleModule || !m_ItemRoot) {
        eng::Console::LogError("RankControl->ShowPopup: no role record or no rows, nothing shown");
        return;
    }
    m_RankData = &RoleModule->RankData();
    bool changed = false;
    for (RankItem* item : m_ItemRoot->GetComponentsInChildren<RankItem>(true)) {
        m_ItemDict[item->index] = item;
        ShowFans(*item);
        RankItemData* entry = m_RankData->GetItemData(item->index);
        if (!entry || !entry->failed) continue;
        if (entry->failedShow) {
            item->SetFadeOut();
            continue;
        }
        entry->failedShow = true;
        m_FadeoutItem = item;
        changed = true;
    }
    if (changed) (void)RoleModule->SaveState();
    if (RoleModule->ContestSaveData().showRank) {
        RoleModule->ContestSaveData().showRank = false;
        (void)RoleModule->SaveState();
    }
    if (m_FadeoutItem && m_FadeoutItem->index > kLastRowInView) {
        eng::ScrollView* scroll = m_ScrollView.Get();
        if (scroll) scroll->SetEnabled(false);
        if (eng::SceneObject* list = m_ItemRoot->Parent())
            kit::QBPosition::SetLocal_Y(list->GetTransform(), kScrolledListY);
        if (scroll) scroll->SetEnabled(true);
    }
}

void RankControl::ShowFans(RankItem& item) const {
    RankFansView* fans = item.m_Fans.Get();
    if (!fans) return;
    // A rival's figure is the row's own; the player's row shows her likes, as her profile does.
    if (item.index == RankData::kPlayerIndex) fans->fans = RoleModule->Likes();
    fans->SetFans();
}

void RankControl::PlayFadeout() {
    if (!m_FadeoutItem) return;
    m_FadeoutItem->PlayFadeOut();
    tween::Tweener::Current().DelayedCall(*Owner(), kShowFinishedDelay, [this] {
        if (OnShowFinished) OnShowFinished();
    });
}

}  // namespace game
