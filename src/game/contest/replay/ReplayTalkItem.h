#pragma once
// One spectator comment under a saved show: the spectator's picture and the comment, the item as
// tall as its text needs.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "game/core/ReplayTalkItemData.h"

namespace game {

class ReplayTalkItem : public eng::Behaviour {
public:
    static constexpr const char* kTemplate = "ReplayTalkItem";
    // Room around the text: the picture's row and the margins.
    static constexpr float kPadding = 55;

    eng::Ref<eng::Image> m_IconBG;
    eng::Ref<eng::Image> m_IconRole;
    eng::Ref<eng::Text> m_TextTalk;
    ReplayTalkItemData m_TalkData;
    float m_Height = 0;

    template <class V>
    void Fields(V& v) {
        v("m_IconBG", m_IconBG);
        v("m_IconRole", m_IconRole);
        v("m_TextTalk", m_TextTalk);
    }

    // The template under parent, set up for the comment; null when the template is missing.
    // Owned by the world, under parent.
    static ReplayTalkItem* Create(const ReplayTalkItemData& talk, eng::SceneObject* parent);
    void Init(const ReplayTalkItemData& talk);
    float height() const { return m_Height; }
};

}  // namespace game
