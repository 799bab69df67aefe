#pragma once
// The view on an item button that shows the item's lock label: owned or free items show none, a
// rewarded video can unlock it now (GetFree), locked without a video (Lock), buyable (Price), or
// locked until a game level (Level). A tap on a GetFree item asks the ad gate for the video; the
// video's success unlocks the item until the releases expire.
#include <functional>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "kit/core/KitSignals.h"
#include "kit/lockable/IQuibLockStateModel.h"
#include "kit/lockable/IQuibLockableStateControl.h"
#include "kit/lockable/QuibLockableItemData.h"
#include "kit/records/QuibGlobalData.h"
#include "kit/records/QuibGlobalRecordModel.h"
#include "presentation/views/GameView.h"

namespace kit {

class QuibLockableStateControl : public presentation::GameView, public IQuibLockableStateControl {
public:
    enum class LabelState { None = 0, GetFree = 1, Lock = 2, Price = 3, Level = 4 };

    std::shared_ptr<QuibGlobalData> GlobalData;
    std::shared_ptr<UpdateRvStatusSignal> refreshRvSignal;
    std::shared_ptr<QuibGlobalRecordModel> globalRecordModel;
    eng::Ref<eng::SceneObject> m_GetFreeLabel;
    eng::Ref<eng::SceneObject> m_LockLabel;
    eng::Ref<eng::SceneObject> m_PriceLabel;
    eng::Ref<eng::SceneObject> m_LevelLabel;
    std::function<void()> onTempUnlocked;

    template <class V>
    void Fields(V& v) {
        v("m_GetFreeLabel", m_GetFreeLabel);
        v("m_LockLabel", m_LockLabel);
        v("m_PriceLabel", m_PriceLabel);
        v("m_LevelLabel", m_LevelLabel);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in.Optional(GlobalData);
        in(refreshRvSignal);
        in.Optional(globalRecordModel);
    }

    std::string GetRVKey() override { return m_StateData.itemId; }
    void OnRvReleased() override;
    // The model is not owned: it is a singleton of the game context.
    virtual void InitState(const QuibLockableItemData& data, IQuibLockStateModel* model);
    virtual void InitPriceLabel();
    virtual void InitLevelLabel();
    [[nodiscard]] virtual LabelState GetLabelState();
    virtual void UpdateState();
    virtual void SetState(LabelState state) { (void)state; }
    // The player's highest reached level; the game's control answers it.
    [[nodiscard]] virtual int GetGameLevel() { return 1; }
    virtual void SetLevelState();
    // Buys a Price item (the caller takes the price); false in every other state.
    virtual bool Purchase();

    // The button's tap.
    void TryUnlock();
    [[nodiscard]] bool IsLocked() const;
    [[nodiscard]] bool IsPurchased() const { return m_LabelState == LabelState::None; }
    [[nodiscard]] LabelState CurrentLabelState() const { return m_LabelState; }
    [[nodiscard]] bool IsInited() const { return m_IsInited; }

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    static void SetLabelActive(const eng::Ref<eng::SceneObject>& label, bool active);

    QuibLockableItemData m_StateData;
    IQuibLockStateModel* m_StateModel = nullptr;
    bool m_IsInited = false;
    LabelState m_LabelState = LabelState::None;

private:
    static void WriteNumber(const eng::Ref<eng::SceneObject>& label, int number);
    void ShowOnly(const eng::Ref<eng::SceneObject>* shown);
};

[[nodiscard]] const char* LabelStateName(QuibLockableStateControl::LabelState state);

}  // namespace kit
