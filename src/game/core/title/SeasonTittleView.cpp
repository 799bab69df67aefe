/*
 * Writes a season number into one of two title blocks and shows that block, chosen by the language
 * setting. SeasonPopup calls the static method with its own texts; the view itself calls it at
 * start with the current season.
 */
#include "game/core/title/SeasonTittleView.h"

#include <string>

#include "engine/SceneObject.h"
#include "game/core/rules/GLDLevelUnit.h"
#include "kit/localisation/QuibLanguageSetting.h"

namespace game {

namespace {

void ShowBlock(eng::Text* text, bool show) {
    if (!text) return;
    // The parent is switched rather than the text, so whatever else sits in the block is shown or
    // hidden with it.
    if (eng::Transform* block = text->GetTransform().Parent()) block->Owner()->SetActive(show);
}

}  // namespace

eng::Text* SeasonTittleView::ShowSeason(eng::Text* english, eng::Text* chinese, int season) {
    const kit::QuibLanguage language = kit::QuibLanguageSetting::Language();
    const bool useChinese = language == kit::QuibLanguage::ChineseSimplified ||
                            language == kit::QuibLanguage::ChineseTraditional;
    eng::Text* used = useChinese ? chinese : english;
    eng::Text* other = useChinese ? english : chinese;
    if (used) used->text = std::to_string(season);
    ShowBlock(used, true);
    ShowBlock(other, false);
    return used;
}

void SeasonTittleView::OnStarted() {
    GameView::OnStarted();
    if (m_GLDControl)
        ShowSeason(m_TextTittle_EN.Get(), m_TextTittle_CN.Get(),
                   m_GLDControl->LevelUnit().CurrSeason());
}

}  // namespace game
