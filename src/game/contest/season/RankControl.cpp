/*
 * Builds the contestant ladder on its first showing and fades out a newly eliminated row. InitRows
 * fits the figures to the player's likes and leaves the row to fade in m_FadeoutItem; PlayFadeout,
 * called after it, animates that row and later reports through OnShowFinished.
 */
#include "game/contest/season/RankControl.h"

#include <algorithm>
#include <limits>
#include <vector>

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
    const std::vector<RankItem*> rows = m_ItemRoot->GetComponentsInChildren<RankItem>(true);
    int32_t playersFigure = 0;
    // A pass of its own, because ShowFans overwrites the figures and each row needs the player's
    // authored one.
    for (RankItem* item : rows) {
        if (item->index == RankData::kPlayerIndex && item->m_Fans)
            playersFigure = item->m_Fans->fans;
    }
    for (RankItem* item : rows) {
        m_ItemDict[item->index] = item;
        ShowFans(*item, playersFigure);
        RankItemData* entry = m_RankData->GetItemData(item->index);
        if (!entry || !entry->failed) continue;
        if (entry->failedShow) {
            item->SetFadeOut();
            continue;
        }
        // Marked when the row is picked, not when the fade has played, so the next setup shows it
        // already faded out.
        entry->failedShow = true;
        m_FadeoutItem = item;
        changed = true;
    }
    if (changed) (void)RoleModule->SaveState();
    if (RoleModule->ContestSaveData().showRank) {
        RoleModule->ContestSaveData().showRank = false;
        (void)RoleModule->SaveState();
    }
    // Index 13 is the first that needs the list moved. Scrolling is off during the move, so that
    // it does not work against the new position.
    if (m_FadeoutItem && m_FadeoutItem->index > kLastRowInView) {
        eng::ScrollView* scroll = m_ScrollView.Get();
        if (scroll) scroll->SetEnabled(false);
        if (eng::SceneObject* list = m_ItemRoot->Parent())
            kit::QBPosition::SetLocal_Y(list->GetTransform(), kScrolledListY);
        if (scroll) scroll->SetEnabled(true);
    }
}

void RankControl::ShowFans(RankItem& item, int32_t playersFigure) const {
    RankFansView* fans = item.m_Fans.Get();
    if (!fans) return;
    fans->fans = LadderFigure(item.index, fans->fans, playersFigure, RoleModule->Likes());
    fans->SetFans();
}

int32_t RankControl::LadderFigure(int index, int32_t authored, int32_t playersAuthored,
                                  int32_t likes) {
    if (index == RankData::kPlayerIndex || playersAuthored <= 0) return likes;
    // Above her the authored gaps are added to her likes; below her the authored figures are
    // scaled to them, so every row stays in rank order around hers, whatever she has.
    const int64_t mine = std::max<int32_t>(likes, 0);
    // With 1000 likes and an authored 500 for the player, a row above with 800 shows 1000 + 300 =
    // 1300, and one below with 250 shows 1000 * 250 / 500 = 500. The 64-bit type keeps the product
    // from overflowing.
    const int64_t figure = index < RankData::kPlayerIndex
                               ? mine + std::max(0, authored - playersAuthored)
                               : mine * std::clamp(authored, 0, playersAuthored) / playersAuthored;
    // A sum beyond the 32-bit range is capped at its maximum instead of wrapping.
    return static_cast<int32_t>(std::min<int64_t>(figure, std::numeric_limits<int32_t>::max()));
}

void RankControl::PlayFadeout() {
    // With no row to fade, OnShowFinished is not called either.
    if (!m_FadeoutItem) return;
    m_FadeoutItem->PlayFadeOut();
    tween::Tweener::Current().DelayedCall(*Owner(), kShowFinishedDelay, [this] {
        if (OnShowFinished) OnShowFinished();
    });
}

}  // namespace game
