/*
 * Keeps one static mode and paints two buttons to match it. Each handler sets the mode before
 * repainting, and creation runs the handler of the current mode, so the colours agree with it from
 * the start.
 */
#include "game/contest/dance/DrawEdit.h"

#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace game {

void DrawEdit::OnCreated() {
    // The listeners capture this Ref and test it on each click instead of holding a bare pointer.
    const eng::Ref<DrawEdit> self = this;
    if (m_ButtonDraw)
        m_ButtonDraw->onClick.AddListener([self] {
            if (self) self->OnDraw();
        });
    if (m_ButtonClick)
        m_ButtonClick->onClick.AddListener([self] {
            if (self) self->OnClick();
        });
    if (DrawEnable)
        OnDraw();
    else
        OnClick();
}

void DrawEdit::OnDraw() {
    DrawEnable = true;
    Highlight(m_ButtonDraw.Get(), m_ButtonClick.Get());
}

void DrawEdit::OnClick() {
    DrawEnable = false;
    Highlight(m_ButtonClick.Get(), m_ButtonDraw.Get());
}

void DrawEdit::Highlight(eng::Button* chosen, eng::Button* other) {
    const auto paint = [](eng::Button* button, eng::Color color) {
        // A missing button or one without an Image is passed over; the mode has changed all the
        // same.
        eng::Image* image = button ? button->Owner()->GetComponent<eng::Image>() : nullptr;
        if (image) image->color = color;
    };
    paint(chosen, eng::Color{1, 0, 0, 1});
    paint(other, eng::Color::White());
}

}  // namespace game
