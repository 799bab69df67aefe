/*
 * Averages the per-frame rates between two samples and draws the result in a small GUI window.
 * Tick adds to accum and frames, the Sampling routine has FPS turn them into text and tint and
 * clear them, and DrawOverlay shows the last result. OnStarted places the window and starts the
 * sampling, so both are skipped when the switch is off.
 */
#include "devtools/display/QuibHudFPS.h"

#include <algorithm>
#include <cstdio>

#include "devtools/display/FrameRate.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/gfx/Screen.h"
#include "engine/gui/Gui.h"
#include "kit/records/QuibDebugSettingsData.h"

namespace devtools {

namespace {
constexpr eng::Color kGreen{0, 1, 0, 1};
constexpr eng::Color kYellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
constexpr eng::Color kRed{1, 0, 0, 1};
}  // namespace

void QuibHudFPS::OnStarted() {
    if (!kit::QuibDebugSettingsData::Instance().IsFPSHudEnabled()) {
        eng::SceneObject::Destroy(this);
        return;
    }
    displayRect.x = startPos.x * static_cast<float>(eng::Screen::Width());
    displayRect.y = startPos.y * static_cast<float>(eng::Screen::Height());
    StartRoutine(Sampling());
}

void QuibHudFPS::Tick() {
    accum += FrameRate::Instant(eng::Time::TimeScale(), eng::Time::UnscaledFrameTime());
    ++frames;
}

eng::Routine QuibHudFPS::Sampling() {
    while (true) {
        FPS();
        // Real seconds, so that a paused game still shows its rate of 0.
        co_yield eng::RealSeconds{frequency};
    }
}

void QuibHudFPS::FPS() {
    // Also covers a pass with no Tick since the last one, which would otherwise divide by zero.
    if (frames == 0) return;
    // The mean of the single-frame rates, not frames over elapsed time: frames at 60 and 20 give
    // 40.
    const float rate = accum / static_cast<float>(frames);
    char text[64];
    // The clamp bounds the length: the largest float has 39 digits, so with the point and 10
    // decimals it fits in 64 bytes.
    std::snprintf(text, sizeof text, "%.*f", std::clamp(nbDecimal, 0, kMaxDecimals),
                  static_cast<double>(rate));
    sFPS = text;
    // The tint follows the unrounded rate: 29.96 reads "30.0" with one decimal but is yellow.
    color = rate >= 30 ? kGreen : rate > 15 ? kYellow : kRed;
    accum = 0;
    frames = 0;
}

void QuibHudFPS::DrawOverlay() {
    if (!style) {
        style = eng::Gui::Skin().label;
        style->textColor = eng::Color::White();
        style->alignment = eng::TextAnchor::MiddleCenter;
    }
    eng::Gui::SetColor(updateColor ? color : eng::Color::White());
    // The returned rectangle carries any drag and must be stored, or the window would jump back at
    // the next drawing.
    displayRect = eng::Gui::Window(
        0, displayRect, [this](int windowId) { DoMyWindow(windowId); }, "");
    startPos = {displayRect.x / static_cast<float>(eng::Screen::Width()),
                displayRect.y / static_cast<float>(eng::Screen::Height())};
}

void QuibHudFPS::DoMyWindow(int) {
    eng::Gui::Label({0, 0, displayRect.width, displayRect.height}, sFPS + " FPS", *style);
    if (allowDrag) {
        // The drag area starts at the window's own corner and is as large as the screen, so the
        // whole window serves as its handle.
        eng::Gui::DragWindow({0, 0, static_cast<float>(eng::Screen::Width()),
                              static_cast<float>(eng::Screen::Height())});
    }
}

}  // namespace devtools
