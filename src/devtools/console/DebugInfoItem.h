#pragma once
// One row of the kit's on-screen log list: a text on a background, as tall as the text plus a
// margin.
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace devtools {

class DebugInfoItem : public eng::Behaviour {
public:
    static constexpr const char* kTemplate = "DebugInfoItem";
    static constexpr float kMargin = 10;

    eng::Ref<eng::Image> m_ImageBg;
    eng::Ref<eng::Text> m_TextInfo;
    float m_Height = 0;

    template <class V>
    void Fields(V& v) {
        v("m_ImageBg", m_ImageBg);
        v("m_TextInfo", m_TextInfo);
    }

    // A row made from its template under the parent, or null (warned) without the template.
    // Owned by the world, under parent.
    static DebugInfoItem* Create(std::string_view text, eng::SceneObject& parent);
    void InitInfo(std::string_view text);
    float Height() const { return m_Height; }
};

}  // namespace devtools
