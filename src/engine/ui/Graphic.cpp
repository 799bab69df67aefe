#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiHitList.h"

namespace eng {

// Targets come and go with their graphics.
Graphic::Graphic() { UiHitList::Invalidate(); }

Graphic::~Graphic() { UiHitList::Invalidate(); }

void Graphic::OnActivated() { UiHitList::Invalidate(); }

void Graphic::OnDeactivated() { UiHitList::Invalidate(); }

void Image::SetFillAmount(float amount) {
    if (std::isfinite(amount)) fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

float Text::PreferredWidth() const {
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    return static_cast<float>(characters) * static_cast<float>(fontSize) * 0.5f;
}

}  // namespace eng
