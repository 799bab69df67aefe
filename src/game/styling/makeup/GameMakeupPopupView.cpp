/*
 * Runs the item panel of the make-up and hair stations. Once the panel has slid in, it builds the
 * category buttons and dispatches a click for the starting one; each category click then refills
 * the item grid and shows or hides the hair colour strip. A tap on an item or colour changes the
 * role record, saves it and dresses the character through the same MakeupRoleControl. Sets of used
 * ids, cleared at each Init, keep progress steps and bonuses from being counted twice.
 */
#include "game/styling/makeup/GameMakeupPopupView.h"

#include "engine/Console.h"
#include "foundation/extensions/RectTransformExtensions.h"
#include "game/core/rules/GLDContestUnit.h"
#include "kit/audio/QuibAudio.h"
#include "kit/base/QuibTransformExtensions.h"
#include "kit/core/TouchOffHold.h"
#include "platform/tween/Tweener.h"

namespace game {

namespace {

using C = GameMakeupCategory;

constexpr int kHairColorCount = MakeupRoleData::kHairColorMax;

bool IsNail(GameMakeupCategory category) {
    return category == C::NailShape || category == C::NailColor || category == C::NailSticker;
}

// Without a rect the slide is over at once.
void SlideX(eng::UiRect* rect, float x, float time, std::function<void()> onComplete) {
    if (!rect) {
        if (onComplete) onComplete();
        return;
    }
    tween::Tweener& tweener = tween::Tweener::Current();
    // A new slide replaces one still running on the same object, so that two tweens don't pull it
    // to different places.
    tweener.Cancel(*rect->Owner());
    const eng::Vector3 at = rect->AnchoredPosition3D();
    tweener.AnchoredPosition(*rect, {x, at.y, at.z}, time)
        .SetEase(tween::Ease::InOutQuad)
        .OnComplete(std::move(onComplete));
}

}  // namespace

void GameMakeupPopupView::AddListeners() {
    GameView::AddListeners();
    if (categoryClickSignal)
        categoryClickSignal->AddListener(this, &GameMakeupPopupView::OnCategoryClick);
}

void GameMakeupPopupView::RemoveListeners() {
    if (categoryClickSignal)
        categoryClickSignal->RemoveListener(this, &GameMakeupPopupView::OnCategoryClick);
    GameView::RemoveListeners();
}

void GameMakeupPopupView::Show() {
    // The content is built when the slide ends. Without _showTras the slide counts as finished and
    // Init runs at once.
    SlideView(_showTras.Get(), [this] {
        _isShowed = true;
        Init();
    });
}

void GameMakeupPopupView::Hide(std::function<void()> endAction) {
    _isShowed = false;
    StartRoutine(HideAsync(std::move(endAction)));
}

eng::Routine GameMakeupPopupView::HideAsync(std::function<void()> endAction) {
    // The colour strip leaves first and the panel follows after the delay; endAction runs when the
    // panel's own slide is over, or right after the delay if there is no _hideTras.
    HideHairColorPanel(kListSlideSeconds);
    co_yield eng::Seconds{kHideDelaySeconds};
    SlideView(_hideTras.Get(), std::move(endAction));
}

void GameMakeupPopupView::SlideView(const eng::UiRect* target, std::function<void()> onComplete) {
    if (!target) {
        if (onComplete) onComplete();
        return;
    }
    // The target is just a marker: its x is used, and the panel keeps its own height.
    SlideX(_viewParent.Get(), target->AnchoredPosition().x, _time, std::move(onComplete));
}

void GameMakeupPopupView::Init() {
    // Has to come first: InitCategories needs the station type and the catalogue set here, and the
    // click it dispatches leads on to the role record.
    InitDatas();
    InitCategories();
    InitItemUsedState();
}

void GameMakeupPopupView::InitDatas() {
    _curModuleStylingType = SceneData ? SceneData->StylingType : GLDStylingType::None;
    _makeupRoleData = gameRoleModule ? &gameRoleModule->MakeUpData() : nullptr;
    // A fresh catalogue for each Init, so its single category list is built for the current
    // station.
    _makeupData = std::make_unique<GameMakeupData>();
    _makeupControl = std::make_unique<MakeupRoleControl>();
    if (_makeupRoleData) _makeupControl->SetRole(CurRole(), *_makeupRoleData);
}

void GameMakeupPopupView::InitCategories() {
    // Gives the reference below something to bind to for any other station type; no buttons are
    // made then and no category is opened.
    static const GameMakeupData::CategoryList kNone;
    const GameMakeupData::CategoryList& categories =
        _curModuleStylingType == GLDStylingType::Makeup ? _makeupData->GetMakeupCategoryList()
        : _curModuleStylingType == GLDStylingType::Hair ? _makeupData->GetHairCategoryList()
                                                        : kNone;
    eng::SceneObject* parent = _categoryScrollGrid ? _categoryScrollGrid.Get() : Owner();
    for (const GameMakeupCategoryData& entry : categories) {
        if (MakeupCategoryButton* button = MakeupCategoryButton::Create(entry, parent))
            CategoryButtonList.emplace_back(button);
    }
    MakeupCategoryButton* start = nullptr;
    for (const eng::Ref<MakeupCategoryButton>& button : CategoryButtonList) {
        if (!button) continue;
        // Hair opens with its first button that exists; make-up looks for Eyeshadow wherever it
        // stands, and opens nothing if that button is missing.
        const bool wanted =
            _curModuleStylingType == GLDStylingType::Hair || button->Category() == C::Eyeshadow;
        if (wanted) {
            start = button.Get();
            break;
        }
    }
    // Sent as a signal instead of calling OnCategoryClick directly, so that other listeners learn
    // of the starting category too.
    if (start && categoryClickSignal) categoryClickSignal->Dispatch(start);
}

void GameMakeupPopupView::InitItemUsedState() {
    _usedItemIds.clear();
    _usedColorItemIndexes.clear();
    _bonusElementIds.clear();
}

void GameMakeupPopupView::OnCategoryClick(MakeupCategoryButton* const& button) {
    // A second tap on the open category is ignored, otherwise the same list would be cleared and
    // refilled.
    if (!button || button == m_CurCategoryButton.Get()) return;
    if (button->Category() == C::Hair) {
        InitHairColorItems();
    } else {
        HideHairColorPanel(kListSlideSeconds);
    }
    m_CurCategoryButton = button;
    StartRoutine(UpdateItemList(button->Category()));
}

eng::Routine GameMakeupPopupView::UpdateItemList(GameMakeupCategory category) {
    // No tap may reach a list being destroyed; the hold gives touch back however this ends.
    kit::TouchOffHold touchOff = kit::TouchOffHold::Take();
    eng::ScrollView* scroll = m_ItemScroll ? m_ItemScroll->ScrollRect() : nullptr;
    eng::GridLayout* grid = m_ItemScroll ? m_ItemScroll->GridGroup() : nullptr;
    eng::UiRect* gridRect = grid ? eng::UiRect::Of(*grid->Owner()) : nullptr;
    // Scrolling stays off until the end of the refill, so that a drag cannot move the grid while
    // it slides out and is rebuilt.
    if (scroll) scroll->SetEnabled(false);
    if (gridRect) {
        const eng::Vector3 at = gridRect->AnchoredPosition3D();
        tween::Tweener::Current().AnchoredPosition(*gridRect, {at.x, kListSlideOutY, at.z},
                                                   kListSlideSeconds);
    }
    // Waits as long as the slide takes, so the old buttons are cleared once the grid has moved
    // away.
    co_yield eng::Seconds{kListSlideSeconds};
    if (m_ItemScroll) m_ItemScroll->Clear();
    co_yield eng::EndOfFrame{};
    InitCategoryItems(category);
    co_yield eng::EndOfFrame{};
    // The engine's scroll view has no elastic return: the refilled grid is put back at its top.
    if (gridRect) {
        const eng::Vector3 at = gridRect->AnchoredPosition3D();
        gridRect->SetAnchoredPosition3D({at.x, 0, at.z});
    }
    if (scroll) scroll->SetEnabled(true);
}

void GameMakeupPopupView::InitCategoryItems(GameMakeupCategory category) {
    eng::GridLayout* grid = m_ItemScroll ? m_ItemScroll->GridGroup() : nullptr;
    if (!grid || !_makeupData) return;
    kit::QBGridExtensions::SetInfo(*grid, GameMakeupData::GetGridInfo(category));
    const GameMakeupData::ItemList* items = _makeupData->GetMakeupItemList(category);
    const GameMakeupCategoryData* entry = _makeupData->GetMakeupCategoryData(category);
    const MakeupRoleItemData* current =
        _makeupRoleData ? _makeupRoleData->GetItemData(category) : nullptr;
    int made = 0;
    // The items come from the table for both stations, but the prefab path comes from this
    // station's category list, so a category of the other station yields no buttons.
    if (items && entry) {
        for (const MakeupRoleItemData& item : *items) {
            MakeupItemButton* button =
                MakeupItemButton::Create(entry->ItemPrefabsPath, grid->Owner());
            if (!button) continue;
            ++made;
            button->InitInfo(item);
            button->onItemClick = [this](MakeupItemButton* tapped) { OnItemClick(tapped); };
            // A cleared choice has index 0, which matches no item, so no button starts selected.
            if (current && current->index == item.index) {
                button->SetSelected(true);
                m_SelectButton = button;
            }
        }
    }
    // The cleared buttons are still children until the end of the frame: count the new ones.
    const int columns = grid->ConstraintCount() > 0 ? grid->ConstraintCount() : 1;
    // Rounds up: 16 buttons in 3 columns give (16 + 3 - 1) / 3 = 6 rows, hence a height of 6 * 160
    // = 960. No buttons give 0 rows.
    const int rows = (made + columns - 1) / columns;
    foundation::RectTransformExtensions::SetHeight(
        eng::UiRect::Of(*grid->Owner()),
        static_cast<float>(rows) * (grid->CellSize().y + grid->Spacing().y));
    // m_ItemScroll needs no test here, since the grid checked at the top came from it.
    m_ItemScroll->SetGridEnable(true);
}

void GameMakeupPopupView::OnItemClick(MakeupItemButton* button) {
    if (!button || !_makeupRoleData || !_makeupControl) return;
    const bool wasSelected = button->IsSelected();
    const GameMakeupCategory category = button->m_ItemData.category;
    // A tap on the selected item takes it off: Lipstick 5 tapped again becomes {Lipstick, 0}.
    const MakeupRoleItemData choice =
        wasSelected ? GameMakeupData::GetClearItemData(category) : button->m_ItemData;
    // Must precede SaveChoice, which uses its argument for the error text alone; what SaveState is
    // to store is the record.
    _makeupRoleData->SetItemData(choice);
    SaveChoice(choice.GetItemOnlyId());
    _makeupControl->SetRoleItem(choice);
    // Taking an item off plays no effect and counts as no progress.
    if (!wasSelected) {
        if (_effectControl) _effectControl->PlayEffect(category, CurRole());
        OnItemUsed(*button, m_CurCategoryButton.Get());
    }
    if (IsNail(category)) kit::QuibAudio::PlaySound(wasSelected ? "nail_01" : "nail_02");
    button->SetSelected(!wasSelected);
    // The test for the same button matters after a clear: the button is still m_SelectButton, and
    // tapping it again would otherwise deselect it right after the line above selected it.
    if (m_SelectButton && m_SelectButton.Get() != button) m_SelectButton->SetSelected(false);
    m_SelectButton = button;
}

GameMakeupPopupView::ItemLock GameMakeupPopupView::GetItemLockType(MakeupItemButton& button,
                                                                   MakeupCategoryButton* category) {
    // A category's lock goes before the item's own and lends its id as the bonus key, so two items
    // of one RV-locked category share a single bonus.
    if (category) {
        const kit::QuibLockableItemData lock =
            MakeupCategoryButton::GetButtonStateData(category->Category());
        if (lock.lockType != kit::QuibLockType::Non) return {lock.lockType, lock.itemId};
    }
    ButtonStateControl* control = button.StateControl();
    return {control ? control->StateData().lockType : kit::QuibLockType::Non,
            button.m_ItemData.GetItemOnlyId()};
}

void GameMakeupPopupView::OnItemUsed(MakeupItemButton& button, MakeupCategoryButton* category) {
    const ItemLock lock = GetItemLockType(button, category);
    // The insert succeeds just the first time, so putting an item on again adds no step. The flag
    // tells whether a lock type applied to the item or its category.
    if (_usedItemIds.insert(button.m_ItemData.GetItemOnlyId()).second && ProgressAddStepSignal)
        ProgressAddStepSignal->Dispatch(lock.lockType != kit::QuibLockType::Non);
    if (lock.lockType == kit::QuibLockType::RV && _bonusElementIds.insert(lock.bonusKey).second &&
        m_GLDControl) {
        m_GLDControl->ContestUnit().ReachBonusFlag(GLDContestBonusType::UseRV);
    }
}

void GameMakeupPopupView::SaveChoice(const std::string& choice) {
    if (gameRoleModule && gameRoleModule->SaveState()) return;
    // The look stays applied for the visit; the record in memory keeps the choice for the next
    // save.
    eng::Console::LogError("GameMakeupPopupView->SaveChoice: the make-up choice [" + choice +
                           "] could not be saved, it stays applied");
}

void GameMakeupPopupView::InitHairColorItems() {
    if (!_hairColorGrid || !_makeupRoleData) return;
    eng::UiRect* gridRect = eng::UiRect::Of(*_hairColorGrid->Owner());
    // Swatches a cut-short slide-out left behind go first.
    kit::QuibTransformExtensions::RemoveAllChildren(_hairColorGrid->GetTransform());
    foundation::RectTransformExtensions::SetWidth(gridRect, 0);
    for (int n = 1; n <= kHairColorCount; ++n) {
        MakeupHairColorButton* swatch = MakeupHairColorButton::Create(n, _hairColorGrid->Owner());
        if (!swatch) continue;
        swatch->onItemClick = [this](MakeupHairColorButton* tapped) { OnHairColorClick(tapped); };
        if (n == _makeupRoleData->hairColorIndex) {
            swatch->SetSelected(true);
            m_SelectColorButton = swatch;
        }
    }
    // Reckoned from the number of colours, not of swatches made: each takes a cell and a spacing,
    // with kStripPadding added once.
    foundation::RectTransformExtensions::SetWidth(
        gridRect, static_cast<float>(kHairColorCount) *
                          (_hairColorGrid->CellSize().x + _hairColorGrid->Spacing().x) +
                      kStripPadding);
    ShowHairColorPanel();
}

void GameMakeupPopupView::ShowHairColorPanel() {
    if (!_colorGridParent) return;
    _colorGridParent->SetEnabled(false);
    if (_firstColor) _firstColor->SetActive(false);
    if (_hairColorGrid) {
        if (eng::UiRect* gridRect = eng::UiRect::Of(*_hairColorGrid->Owner())) {
            const eng::Vector3 at = gridRect->AnchoredPosition3D();
            // Puts the strip back at its first colour, wherever it was scrolled to before.
            gridRect->SetAnchoredPosition3D({0, at.y, at.z});
        }
    }
    // The callback holds its own Ref and tests it when the slide ends, as the strip may be gone by
    // then.
    eng::Ref<eng::ScrollView> strip = _colorGridParent;
    SlideX(eng::UiRect::Of(*strip->Owner()), kStripShownX, kListSlideSeconds, [strip] {
        if (strip) strip->SetEnabled(true);
    });
}

void GameMakeupPopupView::HideHairColorPanel(float time) {
    if (!_colorGridParent) return;
    _colorGridParent->SetEnabled(false);
    // The swatches stay until the strip is out of view. If the strip is shown again before that,
    // SlideX cancels this slide, and InitHairColorItems has already cleared the old swatches
    // itself.
    SlideX(eng::UiRect::Of(*_colorGridParent->Owner()), kStripHiddenX, time, [this] {
        if (_firstColor) _firstColor->SetActive(true);
        if (_hairColorGrid)
            kit::QuibTransformExtensions::RemoveAllChildren(_hairColorGrid->GetTransform());
    });
}

void GameMakeupPopupView::OnHairColorClick(MakeupHairColorButton* button) {
    if (!button || !_makeupRoleData || !_makeupControl) return;
    const int n = button->m_ColorIndex;
    _makeupControl->SetHairColor(CurRole(), n);
    // Set before the save for the same reason as an item choice: the record is what gets stored.
    _makeupRoleData->hairColorIndex = n;
    SaveChoice("haircolor_" + std::to_string(n));
    // Tapping the selected colour applies and saves it again, without effect or progress. Starting
    // from another colour, taps on 3, 5 and 3 play the effect three times but add two steps.
    if (!button->IsSelected()) {
        if (_effectControl) _effectControl->PlayEffect(C::Hair, CurRole());
        if (_usedColorItemIndexes.insert(n).second && ProgressAddStepSignal)
            ProgressAddStepSignal->Dispatch(false);
    }
    // Unlike an item, a colour has no cleared state, so a second tap leaves it selected.
    button->SetSelected(true);
    if (m_SelectColorButton && m_SelectColorButton.Get() != button)
        m_SelectColorButton->SetSelected(false);
    m_SelectColorButton = button;
}

role::QuibRoleEntity* GameMakeupPopupView::CurRole() const {
    // Asked anew at each use, so effects and hair colour go to whichever character is current;
    // null without a roleControl.
    return roleControl ? roleControl->CurRole() : nullptr;
}

}  // namespace game
