#pragma once
// The cover shoot's stage choice on the map: a figure's speech bubble, the training, fans and
// judges stages and a back button. A stage stores the shoot type and enters the cover shoot; the
// back button hides the panel and tells the map the activity was left. Until the cover shoot was
// entered once, a tap hint points at the stages. The device back key clicks the back button
// while the panel is shown.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRoleModule.h"
#include "game/core/common/IBackButtonOwner.h"
#include "game/core/common/SimpleClickGuide.h"
#include "game/core/map/IMapStagePopup.h"
#include "game/core/map/MapSignals.h"
#include "game/core/rules/GLDControl.h"
#include "kit/core/KitSignals.h"
#include "kit/ui/QuibUINormalButton.h"
#include "presentation/views/GameView.h"

namespace game {

class SelectStagePopup : public presentation::GameView,
                         public IBackButtonOwner,
                         public IMapStagePopup {
public:
    static constexpr float kItemSeconds = 0.3f;
    static constexpr float kItemGapSeconds = 0.05f;
    static constexpr float kGuideDelaySeconds = 0.5f;

    std::shared_ptr<kit::QuibUIButtonClickSignal> UiButtonClickSignal;
    std::shared_ptr<GameGlobalData> GlobalData;
    std::shared_ptr<MapStylingModuleExitedSignal> StylingModuleExitedSignal;
    std::shared_ptr<GameRoleModule> gameRoleModule;
    eng::Ref<GLDControl> m_GLDConrol;

    eng::Ref<eng::SceneObject> _trainingSelect;
    eng::Ref<eng::SceneObject> _fansSelect;
    eng::Ref<eng::SceneObject> _judgesSelect;
    float _time = 0.3f;
    std::vector<eng::Ref<eng::SceneObject>> _buttonItem;  // four
    eng::Ref<eng::SceneObject> _dialogItem;
    eng::Ref<eng::SceneObject> _backButton;
    eng::Ref<eng::SceneObject> _backBtnShowPos;
    eng::Ref<eng::SceneObject> _backBtnHidePos;
    eng::Ref<eng::Text> _dialogNpc;
    bool _isClickEnable = true;
    eng::RoutineHandle _showCoroutine;
    eng::Ref<eng::SceneObject> _handShowPos;
    eng::Ref<SimpleClickGuide> _clickGuide;
    eng::Ref<kit::QuibUINormalButton> _closeButton;
    bool _isShowed = false;

    template <class V>
    void Fields(V& v) {
        v("_trainingSelect", _trainingSelect);
        v("_fansSelect", _fansSelect);
        v("_judgesSelect", _judgesSelect);
        v("_time", _time);
        v("_buttonItem", _buttonItem);
        v("_dialogItem", _dialogItem);
        v("_backButton", _backButton);
        v("_backBtnShowPos", _backBtnShowPos);
        v("_backBtnHidePos", _backBtnHidePos);
        v("_dialogNpc", _dialogNpc);
        v("_handShowPos", _handShowPos);
        v("_closeButton", _closeButton);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(UiButtonClickSignal);
        in(GlobalData);
        in(StylingModuleExitedSignal);
        in(gameRoleModule);
        in(m_GLDConrol);
    }

    void OnStarted() override;
    void Show() override;
    void Hide(std::function<void()> endAction);
    static void EntryCoverShoot();

    bool IsShowed() override { return _isShowed; }
    bool IsBackButtonHolded() override { return true; }
    // Owned by the world; null once gone.
    kit::QuibUINormalButton* CloseButton() override { return _closeButton.Get(); }

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void Init();
    eng::Routine ShowCoroutine();
    eng::Routine HideCoroutine(std::function<void()> endAction);
    static void ShowItem(eng::SceneObject* object, float time);
    static void ShowDialog(eng::SceneObject* object, float time);
    static void HideItem(eng::SceneObject* object, float time);
    void MoveBackButton(const eng::Ref<eng::SceneObject>& anchor);
    void ShowGuide();
    void HideGuide();
    void OnButtonClick(kit::QuibUINormalButton* button);
    void ChooseStage(CoverShootType type, const eng::Ref<eng::SceneObject>& mark);
};

}  // namespace game
