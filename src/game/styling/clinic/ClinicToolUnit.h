#pragma once
// The clinic's tool panel: the tool buttons and the tools' content objects, shown and hidden with
// the panel's tweens; each completed treatment becomes one progress step.
#include <functional>
#include <memory>

#include "engine/Ref.h"
#include "engine/ui/UiRect.h"
#include "game/core/StylingProgressSignals.h"
#include "game/styling/clinic/ClinicSignals.h"
#include "kit/ui/QuibTweenShowOrHide.h"
#include "presentation/views/GameView.h"

namespace game::clinic {

class ClinicToolUnit : public presentation::GameView {
public:
    eng::Ref<kit::QuibTweenShowOrHide> _panelEntity;
    std::shared_ptr<ClinicItemCompleteSignal> ItemCompleteSignal;
    std::shared_ptr<StylingProgressAddStepSignal> ProgressAddStepSignal;
    eng::Ref<eng::UiRect> _itemPanel;
    eng::Ref<eng::UiRect> _contentPanel;

    template <class V>
    void Fields(V& v) {
        v("_panelEntity", _panelEntity);
        v("_itemPanel", _itemPanel);
        v("_contentPanel", _contentPanel);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(ItemCompleteSignal);
        in.Optional(ProgressAddStepSignal);
    }

    // The panels themselves when the template names none.
    // Both are owned by the world: the panel's object, else this unit's own.
    eng::SceneObject* ItemPanel() const;
    eng::SceneObject* ContentPanel() const;
    void Show();
    void Hide(std::function<void()> endAction);
    void OnItemComplete();

protected:
    void AddListeners() override;
    void RemoveListeners() override;
};

}  // namespace game::clinic
