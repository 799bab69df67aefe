#pragma once
// The cover editor: the picked photo beside a palette of the 55 stickers. Stickers are added by a
// tap (beside the middle of the photo) or dropped onto the photo (a drop off the photo adds
// nothing), then moved, scaled, turned and removed on the photo; the save button writes the photo
// area as "contest_preview.png" into the temporary cache folder and hands it to the album. The
// editor opens at its sticker step; the filter palette and its handler are what a filter step
// would use.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "game/core/rules/GLDControl.h"
#include "game/styling/covershoot/CoverShootData.h"
#include "kit/core/KitSignals.h"
#include "kit/lockable/QuibLockType.h"
#include "kit/shots/SaveImageSignal.h"
#include "kit/ui/QuibScrollControl.h"
#include "kit/ui/QuibUINormalButton.h"
#include "presentation/views/GameView.h"

namespace game {

class ContestStickerOperateItemView;

class ContestFilterStickerView : public presentation::GameView {
public:
    static constexpr const char* kStickerItemPath = "FilterSticker/ContestStickerItem";
    static constexpr const char* kOperateItemPath = "FilterSticker/ContestStickerOperateItem";
    static constexpr const char* kFilterItemPath = "FilterSticker/ContestFilterItem";
    static constexpr const char* kPreviewFileName = "contest_preview.png";
    // The photo's rectangle in its parent's space: lower edges inside, upper edges outside.
    static constexpr eng::Rect kPhotoArea{-146, -158, 292, 316};

    std::shared_ptr<CoverShootData> contestData;
    std::shared_ptr<kit::QuibUIButtonClickSignal> uiButtonClickSignal;
    eng::Ref<GLDControl> m_GLDConrol;
    eng::Ref<eng::Image> m_ContentImage;
    eng::Ref<eng::SceneObject> m_GridFilter;
    eng::Ref<eng::SceneObject> m_GridSticker;
    eng::Ref<eng::SceneObject> m_ScorllFilter;
    eng::Ref<eng::SceneObject> m_ScorllSticker;
    eng::Ref<eng::SceneObject> m_RightMenu;
    eng::Ref<eng::SceneObject> m_tempParent;
    eng::Ref<eng::SceneObject> m_TitleSticker;
    eng::Ref<eng::SceneObject> m_TitleFilter;
    eng::Ref<eng::SceneObject> m_btnDownload;
    eng::Ref<kit::QuibUINormalButton> m_btnFilterNext;
    eng::Ref<kit::QuibUINormalButton> m_btnStickerNext;
    eng::Ref<kit::QuibScrollControl> m_StickerScroll;
    eng::Ref<eng::SceneObject> m_StartPos;
    eng::Ref<eng::SceneObject> m_EndPos;
    std::vector<eng::Ref<eng::SceneObject>> filterList;
    std::shared_ptr<kit::SaveImageSignal> saveImageSignal;
    bool isSaving = false;
    std::set<std::string> _reachedRVCategoryIds;

    template <class V>
    void Fields(V& v) {
        v("m_ContentImage", m_ContentImage);
        v("m_GridFilter", m_GridFilter);
        v("m_GridSticker", m_GridSticker);
        v("m_ScorllFilter", m_ScorllFilter);
        v("m_ScorllSticker", m_ScorllSticker);
        v("m_RightMenu", m_RightMenu);
        v("m_tempParent", m_tempParent);
        v("m_TitleSticker", m_TitleSticker);
        v("m_TitleFilter", m_TitleFilter);
        v("m_btnDownload", m_btnDownload);
        v("m_btnFilterNext", m_btnFilterNext);
        v("m_btnStickerNext", m_btnStickerNext);
        v("m_StickerScroll", m_StickerScroll);
        v("m_StartPos", m_StartPos);
        v("m_EndPos", m_EndPos);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(contestData);
        in(uiButtonClickSignal);
        in(m_GLDConrol);
        in(saveImageSignal);
    }

    void OnCreated() override;
    void OnStarted() override;

    void ChangeStepHandler(ContestStep step);
    // No place: a tap, which lands beside the middle of the photo.
    void AddStickerHandler(int index, const std::optional<eng::Vector3>& worldPos);
    void OnChangeFilterHandler(int index);
    void OnUIButtonClick(kit::QuibUINormalButton* button);
    // Counts the rewarded-video bonus once per item and visit.
    void OnItemUsed(kit::QuibLockType lockType, const std::string& name);
    // One filter button per filter, waiting under m_tempParent for the step's start.
    void LoadFilterItem();

    // Whether a point of the photo's parent space lies on the photo.
    [[nodiscard]] static bool OnPhoto(eng::Vector3 local);
    // The screen rectangle saved as the picture.
    [[nodiscard]] eng::Rect SaveRect() const;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void StartStep();
    eng::Routine StartStepRoutine();
    eng::Routine OnSavePhoto();
    void ShowSaveButton();
    ContestStickerOperateItemView* PlaceSticker(int index, eng::Vector3 localPos);
};

}  // namespace game
