#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/Console.h"
#include "engine/SceneObject.h"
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

void Image::TakeFillAmount(float amount) {
    SetFillAmount(amount);
    if (amount == fillAmount_) return;
    const std::string name = Owner() ? Owner()->Name() : std::string();
    const std::string warning =
        "Image '" + name + "': the fill amount " + std::to_string(amount) +
        (std::isfinite(amount) ? " lies outside 0..1; clamped to " : " is not a number; kept at ") +
        std::to_string(fillAmount_);
    // Read again for the template's check and each copy made of it, the fault is told once.
    static std::set<std::string> warned;
    if (warned.insert(warning).second) Console::LogWarning(warning);
}

float Text::PreferredWidth() const {
    return TextMetrics::Width(text, static_cast<float>(fontSize));
}

float Text::PreferredHeight() const {
    const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
    return static_cast<float>(lines) * static_cast<float>(fontSize);
}

}  // namespace eng
