#pragma once
// The button of every game screen and popup: a view on a UI element whose click travels as
// QuibUIButtonClickSignal (carrying the button), then as its own OnClickEvent. It clicks only
// while the main controller's touch switch is on and it handles clicks. Listeners tell buttons
// apart by id: a numeric QuibUIButtonID or a text key.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/PointerEvents.h"
#include "kit/KitSignals.h"
#include "kit/ui/QuibUIButtonIDProperty.h"
#include "presentation/views/GameView.h"

namespace kit {

class QuibUINormalButton : public presentation::GameView, public eng::PointerClickHandler {
public:
    using ClickHandler = std::function<void(QuibUINormalButton&)>;

    QuibUIButtonIDProperty buttonId;
    bool handleClick = true;
    std::shared_ptr<QuibUIButtonClickSignal> uiButtonClickSignal;
    std::shared_ptr<QuibUIButtonTriggerClickSignal> uiButtonTriggerClickSignal;

    template <class V>
    void Fields(V& v) {
        v("buttonId", buttonId);
        v("handleClick", handleClick);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(uiButtonClickSignal);
        in(uiButtonTriggerClickSignal);
    }

    bool UseButtonID() const { return buttonId.FirstUsed(); }
    QuibUIButtonID ButtonID() const { return buttonId.First(); }
    const std::string& ButtonKey() const { return buttonId.Second(); }
    void SetButtonID(QuibUIButtonID id);
    void SetButtonKey(std::string key);

    // Handlers run over a snapshot: one added or removed during a click waits for the next.
    int AddClickHandler(ClickHandler handler);
    void RemoveClickHandler(int id);

    // The same entry as a pointer click.
    void OnButtonClick();
    void OnPointerClick(const eng::PointerEvent& event) override;
    virtual bool IsTouchEnabled() const;

protected:
    virtual void OnClick();

private:
    std::shared_ptr<std::vector<std::pair<int, ClickHandler>>> clickHandlers_ =
        std::make_shared<std::vector<std::pair<int, ClickHandler>>>();
    int nextHandlerId_ = 0;
};

}  // namespace kit
