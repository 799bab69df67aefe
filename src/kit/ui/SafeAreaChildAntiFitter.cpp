/*
 * Moves the child's anchors beyond its parent's range until they meet the screen's edges.
 * OnStarted captures the child's own anchors through Init and starts Follow, which calls AntiFit
 * only when the parent fitter reports a refresh and repeats each frame while that fitter is
 * continuous. AntiFit starts from the captured anchors each time, so repeated passes do not add
 * up.
 */
#include "kit/ui/SafeAreaChildAntiFitter.h"

#include "engine/SceneObject.h"

namespace kit {

bool SafeAreaChildAntiFitter::Init() {
    _trans = Owner()->GetComponent<eng::UiRect>();
    if (!_trans) return false;
    _parentFitter = Owner()->GetComponentInParent<SafeAreaFitter>();
    if (!_parentFitter) return false;
    _originalAnchorMin = _trans->AnchorMin();
    _originalAnchorMax = _trans->AnchorMax();
    return true;
}

void SafeAreaChildAntiFitter::OnStarted() {
    if (Init()) StartRoutine(Follow());
}

eng::Routine SafeAreaChildAntiFitter::Follow() {
    do {
        if (!_parentFitter) co_return;
        if (_parentFitter->AlreadyRefreshed()) AntiFit();
        co_yield eng::EndOfFrame{};
    } while (_parentFitter && _parentFitter->RefreshIsContinuous());
}

bool SafeAreaChildAntiFitter::MatchAntiFitMode(FitMode mode) const {
    const auto bits = static_cast<int32_t>(mode);
    return (static_cast<int32_t>(_antiFitMode) & bits) == bits;
}

bool SafeAreaChildAntiFitter::ShouldAntiFit(FitMode mode) const {
    return MatchAntiFitMode(mode) && _parentFitter && _parentFitter->MatchFitMode(mode);
}

void SafeAreaChildAntiFitter::AntiFit() {
    eng::UiRect* panel = _parentFitter ? _parentFitter->Panel() : nullptr;
    if (!_trans || !panel) return;
    const eng::Vector2 pMin = panel->AnchorMin();
    const eng::Vector2 pMax = panel->AnchorMax();
    const eng::Vector2 span{pMax.x - pMin.x, pMax.y - pMin.y};
    eng::Vector2 min = _originalAnchorMin;
    eng::Vector2 max = _originalAnchorMax;
    // Over a parent of no width (or height) no anchor reaches the edge: that axis keeps its own.
    if (span.x != 0) {
        // With the panel as parent, a child anchor a lies at pMin + a * span of the screen. The
        // left edge (0) therefore needs -pMin / span, and the right edge (1) needs (1 - pMin) /
        // span, which equals (1 - pMax) / span + 1. A panel from 0.1 to 0.9 gives -0.125 and
        // 1.125.
        if (ShouldAntiFit(FitMode::Left)) min.x = -pMin.x / span.x;
        if (ShouldAntiFit(FitMode::Right)) max.x = (1 - pMax.x) / span.x + 1;
    }
    if (span.y != 0) {
        if (ShouldAntiFit(FitMode::Bottom)) min.y = -pMin.y / span.y;
        if (ShouldAntiFit(FitMode::Top)) max.y = (1 - pMax.y) / span.y + 1;
    }
    _trans->SetAnchorMin(min);
    _trans->SetAnchorMax(max);
}

}  // namespace kit
