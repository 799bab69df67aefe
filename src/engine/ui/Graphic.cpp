/*
 * Invalidates the hit list as graphics come, go or switch, checks an image's fill amount, and
 * measures and lays out labels. Each label request turns the public fields into settings and goes
 * through LaidOut, so layout and measuring share one cache of shaped text.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/Console.h"
#include "engine/SceneObject.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/UiHitList.h"
#include "engine/ui/UiRect.h"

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
    // NaN equals nothing, so it goes on to the warning; 1.5 was clamped to 1 and does too.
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

// Defined here, where TextLayoutCache is complete, as the unique_ptr needs to delete it.
Text::Text() = default;

Text::~Text() = default;

TextSettings Text::Settings() const {
    // Filled by position, so the order must match the members of TextSettings.
    return {static_cast<float>(fontSize),
            alignment,
            horizontalOverflow,
            verticalOverflow,
            lineSpacing,
            bestFit,
            minSize,
            maxSize};
}

const TextLayout& Text::Layout(Vector2 size) const { return LaidOut(Settings(), size); }

const TextLayout& Text::LaidOut(const TextSettings& settings, Vector2 size) const {
    // The returned reference points into this cache, and a later call may overwrite its entry.
    if (!layout_) layout_ = std::make_unique<TextLayoutCache>();
    return layout_->Get(text, settings, size);
}

// Measured laid out from the upper left, so that the width and the unwrapped height share one
// layout.
TextSettings Text::MeasureSettings() const {
    TextSettings settings = Settings();
    settings.alignment = TextAnchor::UpperLeft;
    settings.horizontalOverflow = HorizontalOverflow::Overflow;
    settings.verticalOverflow = VerticalOverflow::Overflow;
    settings.bestFit = false;
    return settings;
}

// An empty size serves: unwrapped and without best fit, the width does not depend on it.
float Text::PreferredWidth() const { return LaidOut(MeasureSettings(), {}).width; }

float Text::PreferredHeight() const {
    TextSettings settings = MeasureSettings();
    const UiRect* rect = Owner() ? UiRect::Of(*Owner()) : nullptr;
    if (!rect || horizontalOverflow != HorizontalOverflow::Wrap)
        return LaidOut(settings, {}).height;
    settings.horizontalOverflow = HorizontalOverflow::Wrap;
    // The height of 0 cuts nothing from the result, which counts all lines, shown or not.
    return LaidOut(settings, {rect->GetRect().width, 0}).height;
}

}  // namespace eng
