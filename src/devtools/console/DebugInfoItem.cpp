/*
 * Loads the row template, copies it under the parent and sizes the copy to its text before
 * returning it, so the caller can read the height at once and place the next row.
 */
#include "devtools/console/DebugInfoItem.h"

#include <string>

#include "engine/Console.h"
#include "engine/Instantiate.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"

namespace devtools {

namespace {
void SetHeight(eng::Component& part, float height) {
    // Only the height changes; the width is read back and kept.
    if (auto* rect = part.Owner()->GetComponent<eng::UiRect>())
        rect->SetSizeDelta({rect->SizeDelta().x, height});
}
}  // namespace

DebugInfoItem* DebugInfoItem::Create(std::string_view text, eng::SceneObject& parent) {
    const auto rowTemplate = eng::Resources::Load<eng::ObjectTemplate>(kTemplate);
    eng::SceneObject* row =
        rowTemplate ? eng::Instantiate(*rowTemplate, &parent, eng::StayOption::None) : nullptr;
    DebugInfoItem* item = row ? row->GetComponent<DebugInfoItem>() : nullptr;
    if (!item) {
        eng::Console::LogWarning(std::string("DebugInfoItem: no row template \"") + kTemplate +
                                 "\" with a row; the line is dropped");
        return nullptr;
    }
    item->InitInfo(text);
    return item;
}

void DebugInfoItem::InitInfo(std::string_view text) {
    if (!m_TextInfo) return;
    m_TextInfo->text = text;
    // The text has to be set first, because the preferred height follows from its content. A text
    // 20 high gives a row and a background of 20 + 10 = 30.
    const float textHeight = m_TextInfo->PreferredHeight();
    SetHeight(*m_TextInfo, textHeight);
    m_Height = textHeight + kMargin;
    SetHeight(*this, m_Height);
    if (m_ImageBg) SetHeight(*m_ImageBg, m_Height);
}

}  // namespace devtools
