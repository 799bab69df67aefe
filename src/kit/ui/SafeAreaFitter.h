#pragma once
// Keeps the chosen sides of a UI panel inside the screen's safe area by setting its anchors (the
// panel's parent is taken to cover the whole screen). It refreshes at the moment its mode names:
// once (the first success), or on every frame with OnUpdateContinuously, writing anchors only
// when the safe area or the fit mode changed. Sides not fitted keep the anchors the panel had
// before the first fit.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Geometry.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UiRect.h"

namespace kit {

class SafeAreaFitter : public eng::Behaviour {
public:
    enum class FitMode : int32_t { Left = 1, Right = 2, Top = 4, Bottom = 8 };
    static constexpr FitMode FIT_MODE_ALL = FitMode{15};
    enum class RefreshFlag : int32_t {
        Once = 0,
        Continuous = 1,
        OnAwake = 256,
        OnStart = 512,
        AfterStart = 1024,
        OnUpdate = 2048
    };
    enum class RefreshMode : int32_t {
        OnAwake = 256,
        OnStart = 512,
        AfterStart = 1024,
        OnUpdateOnce = 2048,
        OnUpdateContinuously = 2049
    };

    template <class V>
    void Fields(V& v) {
        v("_refreshMode", _refreshMode);
        v("_fitMode", _fitMode);
        v("_panel", _panel);
    }

    bool AlreadyRefreshed() const { return _alreadyRefreshed; }
    bool RefreshIsContinuous() const;
    // Owned by the world; null once gone.
    eng::UiRect* Panel() const { return _panel.Get(); }
    // Every bit of `mode` is fitted.
    [[nodiscard]] bool MatchFitMode(FitMode mode) const;
    FitMode GetFitMode() const { return _fitMode; }
    void SetFitMode(FitMode mode) { _fitMode = mode; }
    void SetRefreshMode(RefreshMode mode) { _refreshMode = mode; }

    void OnCreated() override;
    void OnStarted() override;
    void Tick() override;

    // A request from one moment; ignored unless the mode accepts every bit of it.
    void Refresh(RefreshFlag point);

private:
    [[nodiscard]] bool ShouldRefresh(RefreshFlag point) const;
    [[nodiscard]] bool MatchRefreshFlag(RefreshFlag flag) const;
    [[nodiscard]] bool RefreshSafeArea();
    void FitSafeArea(eng::Rect safe);
    [[nodiscard]] bool NeedFitSafeArea(eng::Rect safe) const;
    void RecordOriginalAnchors();

    RefreshMode _refreshMode = RefreshMode::OnStart;
    bool _alreadyRefreshed = false;
    FitMode _fitMode = FIT_MODE_ALL;
    FitMode _lastFitMode = FitMode{0};
    bool anchorsRecorded_ = false;
    eng::Vector2 _originalAnchorMin;
    eng::Vector2 _originalAnchorMax;
    eng::Ref<eng::UiRect> _panel;
    eng::Rect _lastSafeArea;
};

}  // namespace kit
