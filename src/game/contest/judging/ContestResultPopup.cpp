/*
 * Opens either season-end popup under its own name but with the same class, fills in the current
 * season number on start, and enters the map scene on closing.
 */
#include "game/contest/judging/ContestResultPopup.h"

#include <string>

#include "game/core/rules/GLDLevelUnit.h"
#include "kit/core/QuibMainHolder.h"

namespace game {

namespace {

ContestResultPopup* Open(const char* name) {
    return kit::QuibMainHolder::ShowPopup<ContestResultPopup>(name,
                                                              kernel::IModalMaskType::NonMasked);
}

}  // namespace

ContestResultPopup* ContestResultPopup::CreateNewSeason() { return Open(kNewSeasonPopup); }

ContestResultPopup* ContestResultPopup::CreateGameOver() { return Open(kGameOverPopup); }

void ContestResultPopup::OnStarted() {
    QuibGenericPopupBase::OnStarted();
    if (m_TextSeason) m_TextSeason->text = std::to_string(m_GLDControl->LevelUnit().CurrSeason());
}

void ContestResultPopup::ClosePopup() {
    // A repeated close stops here, so the map scene is entered once. The base closes the popup
    // before the scene changes.
    if (IsClosed()) return;
    QuibGenericPopupBase::ClosePopup();
    kit::QuibMainHolder::EnterScene(kit::QuibSceneID::Map);
}

}  // namespace game
