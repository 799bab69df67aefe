/*
 * Turns pointer events and trigger signals into press feedback and clicks. Pointer down and up go
 * through OnButtonPress, which tweens the scale and swaps the sprite; a pointer click passes the
 * gate in OnButtonClick, while a trigger signal reaches the same virtual OnClick through an id
 * comparison. Feedback returns to the scale and sprite captured in OnRegister, so registration
 * must come before the first press. Click handlers live in a shared list that is replaced, not
 * edited, on each change.
 */
#include "kit/ui/QuibUINormalButton.h"

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "kit/audio/QuibAudio.h"
#include "kit/core/QuibMainHolder.h"
#include "platform/tween/Tweener.h"

namespace kit {

void QuibUINormalButton::SetButtonID(QuibUIButtonID id) {
    buttonId.SetFirstUsed(true);
    buttonId.SetFirst(id);
}

void QuibUINormalButton::SetButtonKey(std::string key) {
    buttonId.SetFirstUsed(false);
    buttonId.SetSecond(std::move(key));
}

// The nearest canvas at or above the image decides: the walk ends there even when its camera is
// null.
eng::Camera* QuibUINormalButton::uiCamera() const {
    eng::Image* image = MainImage();
    if (!image) return nullptr;
    for (eng::SceneObject* at = image->Owner(); at; at = at->Parent())
        if (auto* canvas = at->GetComponent<eng::Canvas>()) return canvas->worldCamera.Get();
    return nullptr;
}

int QuibUINormalButton::AddClickHandler(ClickHandler handler) {
    // Copy on write: a click in progress holds the old list through its own shared pointer, so a
    // handler that adds or removes handlers cannot invalidate the loop. Ids count up from 1.
    auto next = std::make_shared<std::vector<std::pair<int, ClickHandler>>>(*clickHandlers_);
    next->emplace_back(++nextHandlerId_, std::move(handler));
    clickHandlers_ = std::move(next);
    return nextHandlerId_;
}

void QuibUINormalButton::RemoveClickHandler(int id) {
    auto next = std::make_shared<std::vector<std::pair<int, ClickHandler>>>(*clickHandlers_);
    std::erase_if(*next, [id](const auto& entry) { return entry.first == id; });
    clickHandlers_ = std::move(next);
}

void QuibUINormalButton::OnRegister() {
    GameView::OnRegister();
    m_OriginalScale = Owner()->GetTransform().LocalScale();
    if (!m_MainImage) m_MainImage = Owner()->GetComponentInChildren<eng::Image>(true);
    m_OriginalSprite = m_MainImage ? m_MainImage->sprite : nullptr;
}

void QuibUINormalButton::AddListeners() {
    GameView::AddListeners();
    if (uiButtonTriggerClickSignal)
        uiButtonTriggerClickSignal->AddListener(this, &QuibUINormalButton::OnTriggerClick);
}

void QuibUINormalButton::RemoveListeners() {
    if (uiButtonTriggerClickSignal) uiButtonTriggerClickSignal->RemoveListeners(this);
    GameView::RemoveListeners();
}

void QuibUINormalButton::OnButtonClick() {
    if (IsTouchEnabled() && handleClick) OnClick();
}

void QuibUINormalButton::OnPointerDown(const eng::PointerEvent& /*event*/) { OnButtonPress(true); }
void QuibUINormalButton::OnPointerUp(const eng::PointerEvent& /*event*/) { OnButtonPress(false); }
void QuibUINormalButton::OnPointerClick(const eng::PointerEvent& /*event*/) { OnButtonClick(); }

bool QuibUINormalButton::IsTouchEnabled() const { return QuibMainHolder::TouchEnable(); }

void QuibUINormalButton::OnButtonPress(bool press) {
    // Only a press is gated: if touch goes off while a finger is down, the release must still
    // bring the button back to rest.
    if (press && !IsTouchEnabled()) return;
    if (press && audioPlayType == AudioPlayType::PressDown) PlayTapSound();
    if (pressScale.Used()) {
        const eng::Vector3 target = press ? m_OriginalScale * pressScale.Value() : m_OriginalScale;
        tween::Tweener& tweener = tween::Tweener::Current();
        // After a tap shorter than 0.15 s the press tween is still running; left alive, it would
        // keep pulling the scale towards its own target.
        if (m_UniqueId != kNoTween) tweener.Cancel(m_UniqueId);
        m_UniqueId = tweener.Scale(*Owner(), target, kPressSeconds)
                         .SetIgnoreTimeScale(true)
                         .SetEase(tween::Ease::Linear)
                         .Id();
    }
    if (pressSprite.Used()) SwitchSpriteOnPress(press);
}

void QuibUINormalButton::SwitchSpriteOnPress(bool press) {
    if (eng::Image* image = MainImage())
        image->sprite = press ? pressSprite.Value() : m_OriginalSprite;
}

void QuibUINormalButton::PlayTapSound() const {
    if (clickAudio.FirstUsed())
        QuibAudio::PlaySound(clickAudio.First(), false);
    else
        QuibAudio::PlaySound(clickAudio.Second().value_or(std::string()), false);
}

void QuibUINormalButton::OnClick() {
    // A signal listener may destroy the button; this reference is then null, and no member may be
    // touched after that.
    const eng::Ref<QuibUINormalButton> self = this;
    if (audioPlayType == AudioPlayType::Click) PlayTapSound();
    if (uiButtonClickSignal) uiButtonClickSignal->Dispatch(this);
    if (!self) return;
    const auto snapshot = clickHandlers_;
    for (const auto& [id, handler] : *snapshot) handler(*this);
}

void QuibUINormalButton::OnTriggerClick(const QuibUIButtonIDProperty& id) {
    if (handleClick && buttonId.ValueIsEquals(&id)) OnClick();
}

}  // namespace kit
