/*
 * Shows a saved show's screenshot in one frame. SetInfo drops the previous picture, then LoadShot
 * reads, decodes and assigns the new one. The frame holds on to the texture and sprite until
 * ClearAsset, which both SetInfo and OnDestroyed run.
 */
#include "game/contest/replay/GameReplayItemView.h"

#include <filesystem>
#include <string>

#include "engine/Console.h"
#include "engine/ContentFiles.h"
#include "engine/gfx/Texture2D.h"
#include "game/contest/show/ContestData.h"
#include "kit/tools/QBTool.h"

namespace game {

void GameReplayItemView::SetInfo(const ContestReplayItemData* show) {
    if (!show) return;
    m_ReplayData = *show;
    // Cleared before loading, so a show whose picture cannot be loaded does not keep the last
    // show's.
    ClearAsset();
    if (m_EmptySign) m_EmptySign->SetActive(false);
    LoadShot(*show);
}

void GameReplayItemView::LoadShot(const ContestReplayItemData& show) {
    if (!m_SceneShot) return;
    m_SceneShot->SetEnabled(true);
    if (show.shotPath.empty()) return;
    // An empty name has already returned without a warning; one that is not plain never becomes a
    // path.
    if (!show.HasPlainShotPath()) {
        eng::Console::LogWarning("GameReplayItemView->SetInfo: shotPath [" + show.shotPath +
                                 "] is no file name of the contest folder, no picture shown");
        return;
    }
    const std::filesystem::path file = ContestData::GetLoadPath(show.shotPath);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return;
    const auto bytes = eng::ContentFiles::ReadText(file);
    if (!bytes) return;
    auto texture = std::make_shared<eng::Texture2D>(2, 2, eng::TextureFormat::ARGB32, false);
    std::string why;
    if (!texture->LoadImage(*bytes, &why)) {
        eng::Console::LogWarning("GameReplayItemView->SetInfo: [" + show.shotPath +
                                 "] is not a picture: " + why);
        return;
    }
    // Stored only after decoding has succeeded, so on failure both members stay empty.
    m_Texture2D = std::move(texture);
    m_Sprite2D = kit::QBTool::TextureToSprite(m_Texture2D);
    m_SceneShot->sprite = m_Sprite2D;
}

void GameReplayItemView::ClearAsset() {
    // The image lets the released picture go with it.
    if (m_SceneShot && m_Sprite2D && m_SceneShot->sprite == m_Sprite2D) m_SceneShot->sprite.reset();
    m_Sprite2D.reset();
    m_Texture2D.reset();
}

void GameReplayItemView::OnDestroyed() {
    GameView::OnDestroyed();
    ClearAsset();
}

}  // namespace game
