#pragma once
// A sticker placed on the cover photo. Selected, it shows its frame, its remove button and its
// corner handle and is drawn above the other stickers, which lose their selection. Each frame the
// handle's offset from the centre sets the sticker's size (a handle at (50, -50) gives 100 units)
// and its turn about z (the signed angle from (50, -50)); the remove button mirrors the handle.
#include <memory>
#include <optional>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "game/styling/covershoot/ContestStickerSaveInfo.h"
#include "game/styling/covershoot/CoverShootData.h"
#include "kit/core/KitSignals.h"
#include "presentation/views/GameView.h"

namespace game {

class ContestStickerOperateItemView : public presentation::GameView {
public:
    static constexpr const char* kCloseKey = "btnOperateClose";
    static constexpr const char* kBlankKey = "btnFilterBlank";
    // Where the handle rests on an unscaled, unturned sticker.
    static constexpr eng::Vector2 kRestHandle{50, -50};

    std::shared_ptr<CoverShootData> coverShootData_;
    std::shared_ptr<kit::QuibUIButtonClickSignal> uiButtonClickSignal;
    eng::Ref<eng::Image> m_ContentImage;
    eng::Ref<eng::SceneObject> Content;
    eng::Ref<eng::SceneObject> btnScale;
    eng::Ref<eng::SceneObject> btnClose;
    eng::Ref<eng::SceneObject> Frame;
    int m_Index = -1;
    bool isLoad = false;
    bool m_isSelected = false;

    template <class V>
    void Fields(V& v) {
        v("m_ContentImage", m_ContentImage);
        v("Content", Content);
        v("btnScale", btnScale);
        v("btnClose", btnClose);
        v("Frame", Frame);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(coverShootData_);
        in(uiButtonClickSignal);
    }

    void OnStarted() override;
    void Tick() override;

    bool isSelected() const { return m_isSelected; }
    // Updates the look when the value changes.
    void SetSelected(bool selected);
    // The catalogue index; the picture is loaded once.
    void SetData(int index);
    void OnUIButtonClick(kit::QuibUINormalButton* button);
    [[nodiscard]] ContestStickerSaveInfo CreateStickerSaveInfo() const;

    // Side and angle (degrees, counterclockwise positive) for a handle at `handle`.
    [[nodiscard]] static float SideOf(eng::Vector2 handle);
    [[nodiscard]] static float AngleOf(eng::Vector2 handle);

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void UpdateImage();
    void UpdateSelectStatus();

    std::optional<eng::Vector3> shownHandle_;
};

}  // namespace game
