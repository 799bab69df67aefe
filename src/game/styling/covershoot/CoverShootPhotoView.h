#pragma once
// One of the cover shoot's three shot frames: it captures the main camera at the cover's
// portrait aspect (43 wide for 49 high, the full screen height on wide screens and the full width
// on narrow ones), keeps the shot as a texture for the later screens, writes it as
// "shot_<seconds>.png" into the temporary cache folder and flies the picture into the frame.
// The path is kept only once the file is really written.
#include <memory>
#include <string>
#include <utility>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "game/styling/covershoot/CoverShootData.h"
#include "game/styling/covershoot/CoverShootSignals.h"
#include "kit/core/QuibModuleContainer.h"
#include "presentation/views/GameView.h"

namespace eng {
class Camera;
}

namespace game {

class CoverShootPhotoView : public presentation::GameView {
public:
    // 43 / 49 in single precision.
    static constexpr float kShotRatio = 0.877551f;
    static constexpr const char* kFlySound = "contest/camera_picture_fly_up";

    CoverPhotoID m_PhotoID = CoverPhotoID::CS_Cover_01;
    eng::Ref<eng::SceneObject> m_Selected;
    eng::Ref<eng::Image> m_Photo;
    eng::Ref<kit::QuibModuleContainer> m_MainControl;
    std::shared_ptr<CSCoverShowSingal> m_CoverShowSingal;
    std::shared_ptr<CoverShootData> coverShootData_;
    std::shared_ptr<eng::Texture2D> m_ShotTexture;
    std::string m_SavePath;

    template <class V>
    void Fields(V& v) {
        v("m_PhotoID", m_PhotoID);
        v("m_Selected", m_Selected);
        v("m_Photo", m_Photo);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(m_CoverShowSingal);
        in(coverShootData_);
    }

    void OnStarted() override;
    void OnDestroyed() override;

    // The capture, then the fly-in; touch stays off at its end for the caller to switch on.
    eng::Routine TakeShoot();
    void CaptureScreenshot();
    // The camera (the main one when null) at the shot's size, always RGB; null (logged) without
    // a camera.
    static std::shared_ptr<eng::Texture2D> GetScreenShotWithRatio(float ratio,
                                                                  eng::Camera* camera = nullptr);
    // Width and height of a shot of the ratio on the current screen.
    static std::pair<int, int> ShotSize(float ratio);
    eng::Routine DelayMove();

    void SetSelectedEnable(bool enable);
    void ClearImage();

    // Owned by the world; null once gone.
    eng::Image* Photo() const { return m_Photo.Get(); }
    CoverPhotoID PhotoID() const { return m_PhotoID; }
    const std::string& SavePath() const { return m_SavePath; }
    void SetSavePath(std::string path) { m_SavePath = std::move(path); }
};

}  // namespace game
