#pragma once
// The button of every game screen and popup: a view on a UI element whose click travels as
// QuibUIButtonClickSignal (carrying the button), then as its own OnClickEvent. A press gives
// feedback (a short scale tween, an optional press sprite, an optional sound). It clicks only
// while the main controller's touch switch is on and it handles clicks; a release always
// returns it to rest. Listeners tell buttons apart by id: a numeric QuibUIButtonID or a text
// key. QuibUIButtonTriggerClickSignal with an equal id clicks it without a touch, touch on or
// off.
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "kit/base/QuibOptionalProperty.h"
#include "kit/base/QuibUIButtonAudioProperty.h"
#include "kit/base/QuibUIButtonIDProperty.h"
#include "kit/core/KitSignals.h"
#include "presentation/views/GameView.h"

namespace kit {

class QuibUINormalButton : public presentation::GameView,
                           public eng::PointerDownHandler,
                           public eng::PointerUpHandler,
                           public eng::PointerClickHandler {
public:
    using ClickHandler = std::function<void(QuibUINormalButton&)>;
    enum class AudioPlayType : int32_t { PressDown = 0, Click = 1 };
    static constexpr int kNoTween = INT_MAX;
    static constexpr float kPressSeconds = 0.15f;

    QuibUIButtonIDProperty buttonId;
    QuibOptionalFloatProperty pressScale{1.1f};
    QuibOptionalSpriteProperty pressSprite;
    eng::Ref<eng::Image> m_MainImage;
    bool handleClick = true;
    QuibUIButtonAudioProperty clickAudio;
    AudioPlayType audioPlayType = AudioPlayType::PressDown;
    std::shared_ptr<QuibUIButtonClickSignal> uiButtonClickSignal;
    std::shared_ptr<QuibUIButtonTriggerClickSignal> uiButtonTriggerClickSignal;

    template <class V>
    void Fields(V& v) {
        v("buttonId", buttonId);
        v("pressScale", pressScale);
        v("pressSprite", pressSprite);
        v("m_MainImage", m_MainImage);
        v("handleClick", handleClick);
        v("clickAudio", clickAudio);
        v("audioPlayType", audioPlayType);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(uiButtonClickSignal);
        in(uiButtonTriggerClickSignal);
    }

    bool UseButtonID() const { return buttonId.FirstUsed(); }
    QuibUIButtonID ButtonID() const { return buttonId.First(); }
    // Empty while the numeric id is in use.
    std::string ButtonKey() const { return buttonId.Second().value_or(std::string()); }
    void SetButtonID(QuibUIButtonID id);
    void SetButtonKey(std::string key);

    // Owned by the world; null once gone.
    eng::Image* MainImage() const { return m_MainImage.Get(); }
    // The camera of the canvas that holds the main image; null for an overlay canvas.
    // Owned by the world.
    eng::Camera* uiCamera() const;
    eng::Vector3 OriginalScale() const { return m_OriginalScale; }

    // Handlers run over a snapshot: one added or removed during a click waits for the next.
    int AddClickHandler(ClickHandler handler);
    void RemoveClickHandler(int id);

    // The same entry as a pointer click.
    void OnButtonClick();
    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override;
    void OnPointerClick(const eng::PointerEvent& event) override;
    virtual bool IsTouchEnabled() const;
    virtual void OnButtonPress(bool press);
    void PlayTapSound() const;

protected:
    void OnRegister() override;
    void AddListeners() override;
    void RemoveListeners() override;
    virtual void SwitchSpriteOnPress(bool press);
    virtual void OnClick();

private:
    void OnTriggerClick(const QuibUIButtonIDProperty& id);

    eng::Vector3 m_OriginalScale{1, 1, 1};
    std::shared_ptr<eng::Sprite> m_OriginalSprite;
    int m_UniqueId = kNoTween;
    std::shared_ptr<std::vector<std::pair<int, ClickHandler>>> clickHandlers_ =
        std::make_shared<std::vector<std::pair<int, ClickHandler>>>();
    int nextHandlerId_ = 0;
};

}  // namespace kit
