#pragma once
// The kit's animated more-apps button: it slides in once the stand is first ready (and stays),
// cycles through the "icon_moreapps_" icons with a fade, and opens the stand on click.
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "kit/ui/QuibUINormalButton.h"

namespace publishing {

class QuibAdsControl;

class QuibMoreAppButton : public kit::QuibUINormalButton {
public:
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.25f;

    eng::Ref<eng::TextureImage> mIconRawTexture;
    std::vector<std::shared_ptr<eng::Texture2D>> iconTexturesList;
    int curDiplayIconIndex = 0;
    std::string iconPathPrefix = "icon_moreapps_";
    int iconNumLimit = 10;
    eng::Vector3 showPosVec{-61, 50, 0};
    eng::Vector3 hidePosVec{-61, -110, 0};
    eng::Ref<eng::SceneObject> mTargetTransform;
    bool mIsNeedShow = true;
    bool hideIfNotReady = true;
    float checkTime = 0;

    template <class V>
    void Fields(V& v) {
        QuibUINormalButton::Fields(v);
        v("mIconRawTexture", mIconRawTexture);
        v("iconPathPrefix", iconPathPrefix);
        v("iconNumLimit", iconNumLimit);
        v("showPosVec", showPosVec);
        v("hidePosVec", hidePosVec);
        v("mTargetTransform", mTargetTransform);
    }

    void OnStarted() override;
    void Tick() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
    void OnMoreAppsButtonShowOrHide(bool show);

protected:
    void OnClick() override;

private:
    eng::SceneObject& Target();
    void StartIcons();
    eng::Routine ShowIcons();
    eng::Routine ChangColor(eng::Color target);
    // Owned by the world, as a component of the main controller's template.
    static QuibAdsControl* Ads();

    eng::RoutineHandle iconRoutine_;
    bool started_ = false;
};

}  // namespace publishing
