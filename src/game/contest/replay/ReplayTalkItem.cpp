/*
 * Turns one comment record into a sized list item: Create instantiates the template and Init fills
 * it in, then measures the text to set the item's height.
 */
#include "game/contest/replay/ReplayTalkItem.h"

#include "engine/ui/UiRect.h"
#include "game/core/PaddedNumber.h"
#include "kit/localisation/GameLocalization.h"
#include "kit/resources/QuibLoad.h"
#include "kit/tools/QuibSprite.h"

namespace game {

ReplayTalkItem* ReplayTalkItem::Create(const ReplayTalkItemData& talk, eng::SceneObject* parent) {
    auto* item = kit::QuibLoad::Instantiate<ReplayTalkItem>(kTemplate, parent,
                                                            kit::QuibLoad::TransStayOption::Non);
    if (item) item->Init(talk);
    return item;
}

void ReplayTalkItem::Init(const ReplayTalkItemData& talk) {
    m_TalkData = talk;
    if (m_IconBG)
        kit::QuibSprite::SetSprite(*m_IconBG, "follower/head_" + PaddedNumber(talk.roleIndex, 2),
                                   true);
    // Without a text there is nothing to measure, so a new item keeps its template size and
    // height() stays 0.
    if (!m_TextTalk) return;
    m_TextTalk->text =
        kit::GameLocalization::Get("txt_comments_" + PaddedNumber(talk.talkIndex, 2));
    // Asked for only after the text is set, since the height depends on it.
    const float h = m_TextTalk->PreferredHeight();
    if (auto* rect = m_TextTalk->Owner()->GetComponent<eng::UiRect>())
        rect->SetSizeDelta({rect->SizeDelta().x, h});
    // A text 40 high gives an item 95 high, 40 + 55; the width stays as it was.
    m_Height = h + kPadding;
    if (auto* rect = Owner()->GetComponent<eng::UiRect>())
        rect->SetSizeDelta({rect->SizeDelta().x, m_Height});
}

}  // namespace game
