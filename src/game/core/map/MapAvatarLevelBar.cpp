#include "game/core/map/MapAvatarLevelBar.h"

#include <string>
#include <string_view>

#include "engine/Console.h"
#include "foundation/text/Format.h"
#include "game/core/rules/GLDLevelUnit.h"
#include "kit/localisation/QuibLocalization.h"

namespace game {

namespace {

// Whether every placeholder of the pattern is "{0}" (doubled braces stand for braces).
bool TakesOnlyFirstArgument(std::string_view pattern) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            ++i;
        } else if (c == '}') {
            return false;
        } else if (c == '{') {
            if (pattern.substr(i, 3) != "{0}") return false;
            i += 2;
        }
    }
    return true;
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
    if (!GLDControl) return;
    const GLDLevelData level = GLDControl->LevelUnit().DisplayLevelData();
    if (_levelText) _levelText->text = foundation::Format("E{0}", level.Level);
    if (!_seasonText) return;
    const std::string pattern = kit::QuibLocalization::Get(SEASON_TEXT_KEY);
    if (TakesOnlyFirstArgument(pattern)) {
        _seasonText->text = foundation::Format(pattern, level.Season);
        return;
    }
    // A translation with other placeholders would show half-filled: show it as it stands.
    eng::Console::LogWarning(std::string("MapAvatarLevelBar->UpdateLevel: the text [") +
                             SEASON_TEXT_KEY + "] is not a format of the season: " + pattern);
    _seasonText->text = pattern;
}

}  // namespace game
