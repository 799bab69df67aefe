#include "kit/lockable/QuibLockableStateControl.h"

#include "engine/Console.h"
#include "engine/ui/Graphic.h"
#include "kit/core/IQuibAdsControl.h"
#include "kit/core/KitPublishing.h"
#include "kit/core/QuibMainHolder.h"

namespace kit {

using LabelState = QuibLockableStateControl::LabelState;

const char* LabelStateName(LabelState state) {
    switch (state) {
        case LabelState::None:
            return "None";
        case LabelState::GetFree:
            return "GetFree";
        case LabelState::Lock:
            return "Lock";
        case LabelState::Price:
            return "Price";
        case LabelState::Level:
            return "Level";
    }
    return "None";
}

void QuibLockableStateControl::InitState(const QuibLockableItemData& data,
                                         IQuibLockStateModel* model) {
    m_StateData = data;
    m_StateModel = model;
    m_IsInited = true;
    InitPriceLabel();
    InitLevelLabel();
    UpdateState();
}

void QuibLockableStateControl::WriteNumber(const eng::Ref<eng::SceneObject>& label, int number) {
    if (!label) return;
    if (auto* text = label->GetComponentInChildren<eng::Text>(true))
        text->text = std::to_string(number);
}

void QuibLockableStateControl::InitPriceLabel() {
    if (m_StateData.price > 0) WriteNumber(m_PriceLabel, m_StateData.price);
}

void QuibLockableStateControl::InitLevelLabel() {
    if (m_StateData.lockType == QuibLockType::Level && m_StateData.level > 0)
        WriteNumber(m_LevelLabel, m_StateData.level);
}

LabelState QuibLockableStateControl::GetLabelState() {
    const std::string& id = m_StateData.itemId;
    const bool priced = m_StateData.price > 0;
    if (m_StateModel && m_StateModel->IsItemPurchased(id)) return LabelState::None;
    if (m_StateData.lockType != QuibLockType::RV && m_StateData.lockType != QuibLockType::Level)
        return priced ? LabelState::Price : LabelState::None;
    if (m_StateModel && m_StateModel->IsTempUnlocked(id)) {
        if (!priced) return LabelState::None;
        return m_StateData.tempUnlockAsPurchased ? LabelState::None : LabelState::Price;
    }
    if (m_StateData.lockType == QuibLockType::Level)
        return GetGameLevel() < m_StateData.level ? LabelState::Level : LabelState::None;
    IQuibAdsControl* ads = QuibMainHolder::AdsControl();
    const bool ready = ads && ads->RVReady();
    KitPublishing::Analytics().LogEvent(
        ready ? "Video_Available_Impression" : "Video_NOT_Available_Impression", "Impression",
        m_StateData.FlurryKey());
    return ready ? LabelState::GetFree : LabelState::Lock;
}

void QuibLockableStateControl::SetLabelActive(const eng::Ref<eng::SceneObject>& label,
                                              bool active) {
    if (label) label->SetActive(active);
}

void QuibLockableStateControl::ShowOnly(const eng::Ref<eng::SceneObject>* shown) {
    for (const eng::Ref<eng::SceneObject>* label :
         {&m_GetFreeLabel, &m_LockLabel, &m_PriceLabel, &m_LevelLabel}) {
        SetLabelActive(*label, label == shown);
    }
}

void QuibLockableStateControl::SetLevelState() { ShowOnly(&m_LevelLabel); }

void QuibLockableStateControl::UpdateState() {
    if (!m_IsInited) return;
    m_LabelState = GetLabelState();
    switch (m_LabelState) {
        case LabelState::GetFree:
            ShowOnly(&m_GetFreeLabel);
            break;
        case LabelState::Lock:
            ShowOnly(&m_LockLabel);
            break;
        case LabelState::Price:
            ShowOnly(&m_PriceLabel);
            break;
        case LabelState::Level:
            SetLevelState();
            break;
        case LabelState::None:
            ShowOnly(nullptr);
            break;
    }
    SetState(m_LabelState);
}

bool QuibLockableStateControl::IsLocked() const {
    return m_LabelState == LabelState::GetFree || m_LabelState == LabelState::Lock ||
           m_LabelState == LabelState::Level;
}

void QuibLockableStateControl::TryUnlock() {
    IQuibAdsControl* ads = QuibMainHolder::AdsControl();
    if (ads && ads->IsRVRequesting()) return;
    eng::Console::LogError(std::string("TryUnlock m_LabelState is : ") +
                           LabelStateName(m_LabelState));
    if (m_LabelState != LabelState::GetFree) return;
    KitPublishing::Analytics().LogEvent("Video_Available_Clicked", "Clicks",
                                        m_StateData.FlurryKey());
    if (ads) (void)ads->RequesetRV(this);
}

void QuibLockableStateControl::OnRvReleased() {
    if (!m_StateModel) return;
    m_StateModel->TempUnlockItem(m_StateData.itemId);
    UpdateState();
    if (onTempUnlocked) onTempUnlocked();
}

bool QuibLockableStateControl::Purchase() {
    if (!m_StateModel || m_LabelState != LabelState::Price) return false;
    m_StateModel->PurchaseItem(m_StateData.itemId);
    UpdateState();
    return true;
}

void QuibLockableStateControl::AddListeners() {
    GameView::AddListeners();
    refreshRvSignal->AddListener(this, &QuibLockableStateControl::UpdateState);
}

void QuibLockableStateControl::RemoveListeners() {
    refreshRvSignal->RemoveListeners(this);
    GameView::RemoveListeners();
}

}  // namespace kit
