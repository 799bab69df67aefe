#pragma once
// One frame of the saved-show carousel: the show's pose screenshot, read from the contest folder,
// or the empty sign while the frame holds no show.
#include <memory>
#include <optional>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "game/core/ContestReplayItemData.h"
#include "presentation/views/GameView.h"

namespace eng {
class Sprite;
class Texture2D;
}  // namespace eng

namespace game {

class GameReplayItemView : public presentation::GameView {
public:
    eng::Ref<eng::Image> m_SceneShot;
    eng::Ref<eng::SceneObject> m_EmptySign;
    std::optional<ContestReplayItemData> m_ReplayData;
    std::shared_ptr<eng::Texture2D> m_Texture2D;
    std::shared_ptr<eng::Sprite> m_Sprite2D;

    template <class V>
    void Fields(V& v) {
        v("m_SceneShot", m_SceneShot);
        v("m_EmptySign", m_EmptySign);
    }

    // No show changes nothing. A show without a readable screenshot keeps the image enabled with
    // no new picture; a stored name that is not a plain file name is refused with a warning.
    void SetInfo(const ContestReplayItemData* show);
    // Releases the loaded screenshot, if any.
    void ClearAsset();

    void OnDestroyed() override;

private:
    void LoadShot(const ContestReplayItemData& show);
};

}  // namespace game
