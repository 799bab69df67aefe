/*
 * Turns the safe area from pixels into anchor fractions for the panel. Each moment in the
 * component's life calls Refresh with its own flag, and ShouldRefresh lets through the one the
 * mode names. RefreshSafeArea then finds the panel, returns early if nothing changed, and
 * otherwise calls FitSafeArea and remembers its inputs. Success sets _alreadyRefreshed, which ends
 * the work in the modes that run once.
 */
#include "kit/ui/SafeAreaFitter.h"

#include "engine/Console.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Screen.h"
#include "foundation/text/Format.h"
#include "kit/records/QuibDebugSettingsData.h"

namespace kit {

namespace {

std::string RectText(eng::Rect r) {
    return foundation::Format("(x:{0}, y:{1}, width:{2}, height:{3})", r.x, r.y, r.width, r.height);
}

}  // namespace

bool SafeAreaFitter::RefreshIsContinuous() const {
    return (static_cast<int32_t>(_refreshMode) & static_cast<int32_t>(RefreshFlag::Continuous)) !=
           0;
}

bool SafeAreaFitter::MatchFitMode(FitMode mode) const {
    const auto bits = static_cast<int32_t>(mode);
    // Left and Top together are 5; a fit mode of Left alone gives 1 & 5 = 1, so the pair does not
    // match.
    return (static_cast<int32_t>(_fitMode) & bits) == bits;
}

bool SafeAreaFitter::MatchRefreshFlag(RefreshFlag flag) const {
    const auto bits = static_cast<int32_t>(flag);
    return (static_cast<int32_t>(_refreshMode) & bits) == bits;
}

bool SafeAreaFitter::ShouldRefresh(RefreshFlag point) const {
    // OnUpdateContinuously is 2049, OnUpdate (2048) plus Continuous (1), so ticks are still
    // accepted after a success; OnUpdateOnce, 2048, stops at the first.
    return MatchRefreshFlag(point) && (RefreshIsContinuous() || !_alreadyRefreshed);
}

void SafeAreaFitter::OnCreated() { Refresh(RefreshFlag::OnAwake); }

void SafeAreaFitter::OnStarted() {
    Refresh(RefreshFlag::OnStart);
    if (_refreshMode != RefreshMode::AfterStart) return;
    // The pointer is a parameter, not a capture: a coroutine copies its parameters into its frame,
    // while captures die with the lambda object at the end of this statement.
    StartRoutine([](SafeAreaFitter* self) -> eng::Routine {
        co_yield eng::EndOfFrame{};
        self->Refresh(RefreshFlag::AfterStart);
    }(this));
}

void SafeAreaFitter::Tick() { Refresh(RefreshFlag::OnUpdate); }

void SafeAreaFitter::Refresh(RefreshFlag point) {
    if (!ShouldRefresh(point)) return;
    if (RefreshSafeArea()) _alreadyRefreshed = true;
}

bool SafeAreaFitter::RefreshSafeArea() {
    if (!_panel) _panel = Owner()->GetComponent<eng::UiRect>();
    // Failure leaves _alreadyRefreshed unset, so OnUpdateOnce tries again on the next tick.
    if (!_panel) return false;
    const eng::Rect safe = eng::Screen::SafeArea();
    if (!NeedFitSafeArea(safe)) return true;
    if (QuibDebugSettingsData::Instance().IsDebugLogEnabled()) {
        eng::Console::LogError(
            foundation::Format("ScreenSafeAreaFitter->RefreshSafeArea: obj: [{0}] {1} -> {2}",
                               Owner()->Name(), RectText(_lastSafeArea), RectText(safe)));
    }
    FitSafeArea(safe);
    _lastSafeArea = safe;
    _lastFitMode = _fitMode;
    return true;
}

bool SafeAreaFitter::NeedFitSafeArea(eng::Rect safe) const {
    return !(safe == _lastSafeArea && _fitMode == _lastFitMode);
}

void SafeAreaFitter::RecordOriginalAnchors() {
    // Recorded again after a fit, the fitted anchors would pass for the original ones, and a side
    // dropped from the fit mode could not return to its own.
    if (anchorsRecorded_) return;
    anchorsRecorded_ = true;
    _originalAnchorMin = _panel->AnchorMin();
    _originalAnchorMax = _panel->AnchorMax();
}

void SafeAreaFitter::FitSafeArea(eng::Rect safe) {
    RecordOriginalAnchors();
    const auto width = static_cast<float>(eng::Screen::Width());
    const auto height = static_cast<float>(eng::Screen::Height());
    eng::Vector2 min = _originalAnchorMin;
    eng::Vector2 max = _originalAnchorMax;
    // A screen without size has no fraction to give: that axis keeps its anchors.
    if (width > 0) {
        // On a screen 1000 wide with a safe area from x = 50 to 950, the anchors become 0.05 and
        // 0.95.
        if (MatchFitMode(FitMode::Left)) min.x = safe.x / width;
        if (MatchFitMode(FitMode::Right)) max.x = safe.XMax() / width;
    }
    if (height > 0) {
        if (MatchFitMode(FitMode::Bottom)) min.y = safe.y / height;
        if (MatchFitMode(FitMode::Top)) max.y = safe.YMax() / height;
    }
    _panel->SetAnchorMin(min);
    _panel->SetAnchorMax(max);
}

}  // namespace kit
