/*
 * Writes the player's level and season into two texts, at start and on each refresh signal. The
 * season's wording comes from the localisation, so its pattern is checked before it is used for
 * formatting.
 */
#include "game/core/map/MapAvatarLevelBar.h"

#include <string>
#include <string_view>

#include "engine/Console.h"
#include "foundation/text/Format.h"
#include "game/core/rules/GLDLevelUnit.h"
#include "kit/localisation/QuibLocalization.h"

namespace game {

namespace {

// Whether the pattern shows "{0}" and no other placeholder (doubled braces stand for braces).
bool IsSeasonFormat(std::string_view pattern) {
    bool hasSeason = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // A doubled brace is skipped as a pair: "{{0}}" holds no placeholder and is refused, while
        // "S{0}" passes.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            ++i;
        } else if (c == '}') {
            return false;
        } else if (c == '{') {
            // Refuses "{1}", and also a "{0" cut off at the end, where substr returns fewer
            // characters.
            if (pattern.substr(i, 3) != "{0}") return false;
            hasSeason = true;
            // Together with the loop's own step this passes the closing brace, which would
            // otherwise be taken for a stray one.
            i += 2;
        }
    }
    return hasSeason;
}

}  // namespace

void MapAvatarLevelBar::OnStarted() {
    GameView::OnStarted();
    UpdateLevel();
}

void MapAvatarLevelBar::AddListeners() {
    GameView::AddListeners();
    AvatarRefreshLevelBarSignal->AddListener(this, &MapAvatarLevelBar::UpdateLevel);
}

void MapAvatarLevelBar::RemoveListeners() {
    AvatarRefreshLevelBarSignal->RemoveListeners(this);
    GameView::RemoveListeners();
}

void MapAvatarLevelBar::UpdateLevel() {
    // Without the control both texts keep what they show.
    if (!GLDControl) return;
    const GLDLevelData level = GLDControl->LevelUnit().DisplayLevelData();
    // Level 12 shows as "E12".
    if (_levelText) _levelText->text = foundation::Format("E{0}", level.Level);
    if (!_seasonText) return;
    const std::string pattern = kit::QuibLocalization::Get(SEASON_TEXT_KEY);
    if (IsSeasonFormat(pattern)) {
        _seasonText->text = foundation::Format(pattern, level.Season);
        return;
    }
    // A missing key, or a translation with other placeholders, is shown as it stands.
    eng::Console::LogWarning(std::string("MapAvatarLevelBar->UpdateLevel: the text [") +
                             SEASON_TEXT_KEY + "] is not a format of the season: " + pattern);
    _seasonText->text = pattern;
}

}  // namespace game
