#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/TextMetrics.h"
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
    return TextMetrics::Width(text, static_cast<float>(fontSize));
}

float Text::PreferredHeight() const {
    const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
    return static_cast<float>(lines) * static_cast<float>(fontSize);
}

}  // namespace eng
