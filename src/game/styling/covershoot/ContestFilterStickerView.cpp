/*
 * Runs the cover editor by switching palettes, placing stickers, applying filters and saving the
 * picture. Palette items do not call the editor to change the photo: they dispatch signals on the
 * shared cover data, and the handlers registered in AddListeners do the work. The items' click
 * callbacks serve just the bonus count. The view starts off screen, is filled in OnStarted and is
 * then moved into place. Saving is a routine guarded by isSaving, which stays set until the
 * receiver of the save signal answers.
 */
#include "game/styling/covershoot/ContestFilterStickerView.h"

#include <cstdio>

#include "engine/Console.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Canvas.h"
#include "game/core/rules/GLDContestUnit.h"
#include "game/styling/covershoot/ContestFilterItemView.h"
#include "game/styling/covershoot/ContestStickerItemView.h"
#include "game/styling/covershoot/ContestStickerOperateItemView.h"
#include "game/styling/covershoot/CoverFilterMaterial.h"
#include "kit/base/QuibUIPlacement.h"
#include "kit/core/QuibMainHolder.h"
#include "kit/resources/QuibLoad.h"
#include "kit/shots/QBShot.h"
#include "kit/tools/QBAction.h"
#include "kit/tools/QBTool.h"

namespace game {

namespace {

constexpr const char* kFilterNextKey = "btnFilterNext";
constexpr const char* kDownloadKey = "btnDownload";
constexpr float kMenuHiddenX = 100;
constexpr float kMenuShownX = -135;
constexpr float kOffScreenX = 2000;

// Pads the index to three digits, so index 7 with "StickerItem_" gives "StickerItem_007". The
// buffer limits a name to 31 characters; snprintf cuts off the rest. OnItemUsed tells items apart
// by these names, so they must stay distinct.
std::string Numbered(const char* prefix, int index) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%03d", prefix, index);
    return name;
}

void SetLocalX(eng::SceneObject* object, float x) {
    if (!object) return;
    eng::Vector3 at = object->GetTransform().LocalPosition();
    at.x = x;
    object->GetTransform().SetLocalPosition(at);
}

void SetLocalY(eng::SceneObject* object, float y) {
    if (!object) return;
    eng::Vector3 at = object->GetTransform().LocalPosition();
    at.y = y;
    object->GetTransform().SetLocalPosition(at);
}

void Show(eng::SceneObject* object, bool show) {
    if (object) object->SetActive(show);
}

// Passes a missing component on as a null object, which Show ignores, so optional buttons need no
// check at the call.
template <class T>
eng::SceneObject* ObjectOf(const eng::Ref<T>& component) {
    return component ? component->Owner() : nullptr;
}

}  // namespace

// Parks the view to the side while its palette is still being built; StartStep brings it back to x
// = 0.
void ContestFilterStickerView::OnCreated() {
    GameView::OnCreated();
    SetLocalX(Owner(), kOffScreenX);
}

// Sets the filter layout first, then ChangeStepHandler swaps it for the sticker layout. Without
// contestData that handler returns early and the filter palette stays visible. StartStep comes
// last because it moves the view onto the screen.
void ContestFilterStickerView::OnStarted() {
    GameView::OnStarted();
    Show(m_ScorllFilter.Get(), true);
    Show(m_TitleFilter.Get(), true);
    Show(m_ScorllSticker.Get(), false);
    Show(m_TitleSticker.Get(), false);
    Show(ObjectOf(m_btnFilterNext), false);
    Show(ObjectOf(m_btnStickerNext), false);
    Show(m_btnDownload.Get(), false);
    SetLocalX(m_RightMenu.Get(), kMenuHiddenX);
    filterList.clear();
    ChangeStepHandler(ContestStep::Sticker);
    StartStep();
}

void ContestFilterStickerView::AddListeners() {
    GameView::AddListeners();
    if (contestData) {
        contestData->signalChangeStep.AddListener(this,
                                                  &ContestFilterStickerView::ChangeStepHandler);
        contestData->signalAddSticker.AddListener(this,
                                                  &ContestFilterStickerView::AddStickerHandler);
        contestData->signalChangeFilter.AddListener(
            this, &ContestFilterStickerView::OnChangeFilterHandler);
    }
    if (uiButtonClickSignal)
        uiButtonClickSignal->AddListener(this, &ContestFilterStickerView::OnUIButtonClick);
}

void ContestFilterStickerView::RemoveListeners() {
    if (contestData) {
        contestData->signalChangeStep.RemoveListeners(this);
        contestData->signalAddSticker.RemoveListeners(this);
        contestData->signalChangeFilter.RemoveListeners(this);
    }
    if (uiButtonClickSignal) uiButtonClickSignal->RemoveListeners(this);
    GameView::RemoveListeners();
}

// Reacts to the sticker step and ignores other values, so a dispatched step of another kind leaves
// the layout as it is.
void ContestFilterStickerView::ChangeStepHandler(ContestStep step) {
    if (step != ContestStep::Sticker || !contestData) return;
    Show(m_ScorllFilter.Get(), false);
    Show(m_TitleFilter.Get(), false);
    Show(ObjectOf(m_btnFilterNext), false);
    Show(m_ScorllSticker.Get(), true);
    Show(m_TitleSticker.Get(), true);
    Show(ObjectOf(m_btnStickerNext), true);
    const int count = static_cast<int>(contestData->StickerFileNames.size());
    for (int i = 0; i < count; ++i) {
        auto* item = kit::QuibLoad::Instantiate<ContestStickerItemView>(
            kStickerItemPath, m_GridSticker.Get(), kit::QuibLoad::TransStayOption::Non);
        // A failed item is skipped without shifting the others: i stays the index into
        // StickerFileNames, for both the item and its name.
        if (!item) continue;
        item->SetIndex(i);
        item->Owner()->SetName(Numbered("StickerItem_", i));
        item->ItemClickAction = [this](kit::QuibLockType lockType, const std::string& name) {
            OnItemUsed(lockType, name);
        };
    }
    // Done after the loop, when the grid already holds its items.
    if (m_StickerScroll) {
        m_StickerScroll->InitSize();
        m_StickerScroll->SetGridEnable(true);
    }
    SetLocalY(m_GridSticker.Get(), -10000);
    ShowSaveButton();
}

// The button starts at scale zero, waits half a second and grows for 0.7 seconds, so it reaches
// full size 1.2 seconds after the call. OutBack carries it slightly past full size before it
// settles.
void ContestFilterStickerView::ShowSaveButton() {
    if (!m_btnDownload) return;
    eng::SceneObject& button = *m_btnDownload;
    button.SetActive(true);
    button.GetTransform().SetLocalScale(eng::Vector3::Zero());
    kit::QBAction::ScaleTo(button, eng::Vector3::One(), 0.7f, tween::Ease::OutBack).SetDelay(0.5f);
}

// The photo must be set before the routine starts, since the routine hands this same sprite to the
// waiting filter buttons.
void ContestFilterStickerView::StartStep() {
    if (m_ContentImage && contestData)
        m_ContentImage->sprite = kit::QBTool::TextureToSprite(contestData->PlayerTargetPhoto());
    SetLocalX(Owner(), 0);
    StartRoutine(StartStepRoutine());
}

eng::Routine ContestFilterStickerView::StartStepRoutine() {
    if (m_RightMenu)
        kit::QBAction::MoveLocalX(*m_RightMenu, kMenuShownX, 0.5f, tween::Ease::Linear);
    // The menu slides for 0.5 seconds, so the filter buttons are moved into the grid about 0.2
    // seconds after it has stopped.
    co_yield eng::Seconds{0.7f};
    for (const eng::Ref<eng::SceneObject>& button : filterList) {
        if (!button || !m_GridFilter) continue;
        button->GetTransform().SetParent(&m_GridFilter->GetTransform(), false);
        if (auto* item = button->GetComponent<ContestFilterItemView>())
            item->SetSprite(m_ContentImage ? m_ContentImage->sprite : nullptr);
    }
    SetLocalY(m_GridFilter.Get(), -1000);
}

// With kPhotoArea, x runs from -146 up to but not including 146, and y from -158 up to but not
// including 158. A drop at x = -146 counts as on the photo, one at x = 146 does not.
bool ContestFilterStickerView::OnPhoto(eng::Vector3 local) {
    return local.x >= kPhotoArea.x && local.x < kPhotoArea.x + kPhotoArea.width &&
           local.y >= kPhotoArea.y && local.y < kPhotoArea.y + kPhotoArea.height;
}

// Both ways of adding end in a position in the space of the photo's parent, which is where the
// stickers live. A drop is converted from world space and tested before anything is created; the
// random place used for a tap is not tested.
void ContestFilterStickerView::AddStickerHandler(int index,
                                                 const std::optional<eng::Vector3>& worldPos) {
    if (!m_ContentImage || !contestData) return;
    eng::Transform* photoParent = m_ContentImage->GetTransform().Parent();
    if (!photoParent) return;
    eng::Vector3 local;
    if (!worldPos) {
        local = CoverShootData::GetRandomStickerPostion();
    } else {
        local = photoParent->InverseTransformPoint(*worldPos);
        if (!OnPhoto(local)) return;
    }
    PlaceSticker(index, local);
}

void ContestFilterStickerView::PlaceSticker(int index, eng::Vector3 localPos) {
    // Relies on the caller having checked m_ContentImage, its parent and contestData, as
    // AddStickerHandler does.
    eng::SceneObject* photoParent = m_ContentImage->GetTransform().Parent()->Owner();
    auto* sticker = kit::QuibLoad::Instantiate<ContestStickerOperateItemView>(
        kOperateItemPath, photoParent, kit::QuibLoad::TransStayOption::Non);
    if (!sticker) return;
    // The list in the cover data is what OnSavePhoto walks to clear the selection, so a sticker
    // left out of it would keep its selected state in the saved picture.
    contestData->Stickers.emplace_back(sticker);
    sticker->SetData(index);
    sticker->SetSelected(true);
    kit::QuibUIPlacement::SetLocalPosition(*sticker->Owner(), localPos);
}

// Also receives kNoFilter, when a chosen filter button is clicked again. The index is stored even
// if there is no image to show it on, because other screens take the player's filter from the
// shared data.
void ContestFilterStickerView::OnChangeFilterHandler(int index) {
    if (!contestData) return;
    if (m_ContentImage) m_ContentImage->material = FilterMaterial(*contestData, index);
    contestData->PlayerFilterType = index;
}

void ContestFilterStickerView::LoadFilterItem() {
    if (!contestData) return;
    const auto sprite = m_ContentImage ? m_ContentImage->sprite : nullptr;
    // Taken by reference because each item keeps a pointer to its filter; the address of a loop
    // copy would dangle after the iteration. The entries in FilterDataDic must therefore outlive
    // the buttons.
    for (auto& [type, filter] : contestData->FilterDataDic) {
        const int i = static_cast<int>(type);
        auto* item = kit::QuibLoad::Instantiate<ContestFilterItemView>(
            kFilterItemPath, m_tempParent.Get(), kit::QuibLoad::TransStayOption::Non);
        if (!item) continue;
        item->SetData(i, &filter);
        item->SetSprite(sprite);
        item->ItemClickAction = [this](kit::QuibLockType lockType, const std::string& name) {
            OnItemUsed(lockType, name);
        };
        item->Owner()->SetName(Numbered("FilterItem_", i));
        filterList.emplace_back(item->Owner());
    }
}

// A download press during a running save is dropped, not queued.
void ContestFilterStickerView::OnUIButtonClick(kit::QuibUINormalButton* button) {
    if (!button) return;
    const std::string key = button->ButtonKey();
    if (key == kFilterNextKey) {
        ChangeStepHandler(ContestStep::Sticker);
    } else if (key == kDownloadKey && !isSaving) {
        isSaving = true;
        StartRoutine(OnSavePhoto());
    }
}

void ContestFilterStickerView::OnItemUsed(kit::QuibLockType lockType, const std::string& name) {
    // The order of the two tests matters: a name is recorded only for a rewarded-video item, and
    // insert reports false for a name already in the set. Two taps on "StickerItem_003" therefore
    // raise the flag once.
    if (lockType != kit::QuibLockType::RV || !_reachedRVCategoryIds.insert(name).second) return;
    if (m_GLDConrol) m_GLDConrol->ContestUnit().ReachBonusFlag(GLDContestBonusType::UseRV);
}

// Builds the rectangle from two marker objects: corners at (100, 50) and (500, 450) give x 100, y
// 50, width 400 and height 400. The end marker must lie beyond the start marker on both axes, or a
// size turns negative. A missing marker gives an empty rectangle.
eng::Rect ContestFilterStickerView::SaveRect() const {
    if (!m_StartPos || !m_EndPos) return {};
    // The corners where the interface shows them now.
    if (eng::Canvas* canvas = eng::Canvas::RootOf(*Owner())) canvas->Layout();
    const eng::Vector3 start = kit::QBTool::GetUIToScreenPos(m_StartPos->GetTransform().Position());
    const eng::Vector3 end = kit::QBTool::GetUIToScreenPos(m_EndPos->GetTransform().Position());
    return {start.x, start.y, end.x - start.x, end.y - start.y};
}

// Clears the selection first and then waits for the end of the frame, so that the change has taken
// effect before the corners are measured and the picture is captured.
eng::Routine ContestFilterStickerView::OnSavePhoto() {
    if (contestData) {
        for (const eng::Ref<ContestStickerOperateItemView>& sticker : contestData->Stickers) {
            if (sticker) sticker->SetSelected(false);
        }
    }
    co_yield eng::EndOfFrame{};
    const eng::Rect rect = SaveRect();
    Show(m_btnDownload.Get(), false);
    // An interface on overlay canvases has no camera of its own: the screen shows it.
    eng::Camera* uiCamera = kit::QuibMainHolder::UICamera();
    std::shared_ptr<eng::Texture2D> picture =
        uiCamera ? kit::QBShot::CaptureCameras(rect, {uiCamera}) : kit::QBShot::CaptureScreen(rect);
    Show(m_btnDownload.Get(), true);
    const std::string path = kit::QBShot::SaveTexture(kPreviewFileName, picture);
    // Drops this routine's hold on the texture once it is written, as just the file path is needed
    // from here on.
    picture.reset();
    if (path.empty() || !saveImageSignal) {
        eng::Console::LogError("ContestFilterStickerView->OnSavePhoto: the picture is not saved");
        // This exit must release the flag itself: no callback will come, and later download
        // presses would be ignored.
        isSaving = false;
        co_return;
    }
    eng::Console::Log([&] {
        return path + "  rect:" + std::to_string(rect.x) + "  " + std::to_string(rect.y) + "  " +
               std::to_string(rect.width) + "  " + std::to_string(rect.height);
    });
    // The answer may arrive after the editor is gone, so the callback holds a Ref and tests it.
    // Whatever result is reported, saving becomes possible again.
    const eng::Ref<ContestFilterStickerView> self(this);
    saveImageSignal->Dispatch(path, [self](bool) {
        if (self) self->isSaving = false;
    });
}

}  // namespace game
