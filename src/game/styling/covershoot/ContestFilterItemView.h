#pragma once
// A filter button of the editor's filter palette: a thumbnail of the photo with the filter on,
// shown a few frames after the one before it (thumbnails appear one after another). A click,
// once the lock lets it, chooses the filter, or chooses none when the button is already chosen;
// every filter button follows the chosen filter.
#include <functional>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Graphic.h"
#include "game/styling/covershoot/CoverShootData.h"
#include "game/styling/covershoot/GameInstaFilterData.h"
#include "game/styling/dressup/DressupButtonLock.h"
#include "kit/lockable/QuibLockType.h"
#include "kit/role/QuibDressStateModel.h"
#include "kit/ui/QuibUISelectableButton.h"

namespace game {

class ContestFilterItemView : public kit::QuibUISelectableButton {
public:
    static constexpr const char* kLockPrefix = "Contest_PostProcessing_";
    using ItemAction = std::function<void(kit::QuibLockType, const std::string&)>;

    std::shared_ptr<CoverShootData> coverShootData_;
    eng::Ref<eng::Image> m_ContentImage;
    eng::Ref<eng::SceneObject> _selectBg;
    int MAX_W = 160;
    int MAX_H = 180;
    // The filter of CoverShootData's table (owned there).
    GameInstaFilterData* data = nullptr;
    int m_Index = 0;
    std::shared_ptr<eng::Sprite> m_CurSprite;
    ItemAction ItemClickAction = [](kit::QuibLockType, const std::string&) {};
    std::shared_ptr<role::QuibDressStateModel> dressStateModel;
    kit::QuibLockType _itemLockType = kit::QuibLockType::Non;

    template <class V>
    void Fields(V& v) {
        QuibUISelectableButton::Fields(v);
        v("m_ContentImage", m_ContentImage);
        v("_selectBg", _selectBg);
        v("MAX_W", MAX_W);
        v("MAX_H", MAX_H);
    }
    template <class I>
    void Inject(I& in) {
        QuibUISelectableButton::Inject(in);
        in(coverShootData_);
        in(dressStateModel);
    }

    void SetData(int index, GameInstaFilterData* filter);
    void SetSprite(std::shared_ptr<eng::Sprite> sprite) { m_CurSprite = std::move(sprite); }
    // Frames before the thumbnail shows: 1 for the first five, then 2 per index.
    [[nodiscard]] static int ShowDelayFrames(int index) { return index < 5 ? 1 : 2 * index; }
    // The picture's size fitted into the MAX_W x MAX_H box.
    [[nodiscard]] eng::Vector2 ThumbnailSize(eng::Vector2 picture) const;

    void OnStarted() override;
    void OnDestroyed() override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnClick() override;

private:
    eng::Routine ShowThumbnail();
    void OnFilterChanged(int index);

    DressupButtonLock lock_;
};

}  // namespace game
