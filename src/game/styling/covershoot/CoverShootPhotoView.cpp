/*
 * Takes one shot and flies it into its frame: TakeShoot runs the capture first, then waits on the
 * animation. m_ShotTexture owns the picture while PlayerPhotoDict in the shared record only
 * watches it, so this frame has to stay alive for as long as later screens read the shot.
 * m_SavePath stays empty until a file exists, which is how the scene control knows whether there
 * is one to delete.
 */
#include "game/styling/covershoot/CoverShootPhotoView.h"

#include "engine/Console.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Sprite.h"
#include "kit/audio/QuibAudio.h"
#include "kit/core/QuibMainHolder.h"
#include "kit/shots/QBShot.h"
#include "kit/tools/QBAction.h"
#include "kit/tools/QBTool.h"
#include "platform/tween/Tweener.h"

namespace game {

void CoverShootPhotoView::OnStarted() {
    GameView::OnStarted();
    m_MainControl = kit::QuibMainHolder::Controller();
}

// Once the last owner lets go of the texture, the weak entry in PlayerPhotoDict expires and
// whoever locks it gets null.
void CoverShootPhotoView::OnDestroyed() {
    GameView::OnDestroyed();
    if (m_Photo) m_Photo->sprite.reset();
    m_ShotTexture.reset();
    ClearImage();
}

eng::Routine CoverShootPhotoView::TakeShoot() {
    CaptureScreenshot();
    co_yield DelayMove();
}

void CoverShootPhotoView::CaptureScreenshot() {
    // Raised before the grab and lowered at the end even when no texture came back, so listeners
    // are not left in the capturing state.
    if (m_CoverShowSingal) m_CoverShowSingal->Dispatch(true);
    m_ShotTexture = GetScreenShotWithRatio(kShotRatio);
    if (m_ShotTexture) {
        if (coverShootData_) coverShootData_->PlayerPhotoDict[m_PhotoID] = m_ShotTexture;
        if (m_Photo) m_Photo->sprite = kit::QBTool::TextureToSprite(m_ShotTexture);
        const std::string fileName = "shot_" + std::to_string(kit::QBTool::GetTime()) + ".png";
        // The frame names a file only once it is really written, so that leaving never deletes
        // or keeps a file that is not there.
        std::string path = kit::QBShot::SaveTexture(fileName, m_ShotTexture);
        if (path.empty())
            eng::Console::LogError("CoverShootPhotoView->CaptureScreenshot: the shot [" + fileName +
                                   "] is not written");
        else
            m_SavePath = std::move(path);
    }
    if (m_CoverShowSingal) m_CoverShowSingal->Dispatch(false);
}

// Fits the largest area of the ratio into the screen and cuts off the fraction. 1920x1080 is wider
// than the ratio, so the height stays and the width is 1080 * 0.877551 = 947; 768x1024 is
// narrower, so the width stays and the height is 768 / 0.877551 = 875.
std::pair<int, int> CoverShootPhotoView::ShotSize(float ratio) {
    const auto width = static_cast<float>(eng::Screen::Width());
    const auto height = static_cast<float>(eng::Screen::Height());
    if (width / height > ratio) return {static_cast<int>(height * ratio), eng::Screen::Height()};
    return {eng::Screen::Width(), static_cast<int>(width / ratio)};
}

std::shared_ptr<eng::Texture2D> CoverShootPhotoView::GetScreenShotWithRatio(float ratio,
                                                                            eng::Camera* camera) {
    const auto [width, height] = ShotSize(ratio);
    return kit::QBShot::GetScreenShotWithRect(
        {0, 0, static_cast<float>(width), static_cast<float>(height)}, camera,
        eng::TextureFormat::RGB24);
}

eng::Routine CoverShootPhotoView::DelayMove() {
    // Comes before the early return, so the routine ends with touch off on either path.
    kit::QuibMainHolder::SetTouchEnable(false);
    if (!m_Photo) co_return;
    eng::SceneObject& photo = *m_Photo->Owner();
    eng::Transform& transform = photo.GetTransform();
    const eng::Vector3 centre{static_cast<float>(eng::Screen::Width() / 2),
                              static_cast<float>(eng::Screen::Height() / 2), 0};
    // The picture starts in the middle of the screen; its resting place is its parent's origin,
    // which the later MoveLocal to zero reaches.
    transform.SetPosition(kit::QBTool::GetScreenToUIWorldPos(centre));
    transform.SetLocalScale(eng::Vector3::One());
    photo.SetActive(true);
    kit::QBAction::ScaleTo(photo, eng::Vector3::One() * 1.2f, 0.3f, tween::Ease::Linear);
    co_yield eng::Seconds{0.3f};
    kit::QBAction::ScaleTo(photo, eng::Vector3::One(), 0.3f, tween::Ease::Linear);
    co_yield eng::Seconds{0.3f};
    kit::QuibAudio::PlaySound(kFlySound);
    kit::QBAction::MoveLocal(photo, eng::Vector3::Zero(), 0.5f, tween::Ease::Linear);
    kit::QBAction::ScaleTo(photo, eng::Vector3::One() * 0.3f, 0.5f, tween::Ease::Linear);
    // Two half turns of 0.25 s fill the 0.5 s of the move and the shrink, so all end together, and
    // 360 degrees leaves the picture upright.
    tween::Tweener::Current().RotateLocal(photo, {0, 0, 180}, 0.25f);
    co_yield eng::Seconds{0.25f};
    tween::Tweener::Current().RotateLocal(photo, {0, 0, 360}, 0.25f);
    co_yield eng::Seconds{0.25f};
    if (auto* effect = Owner()->GetComponentInChildren<eng::ParticleSystem>()) effect->Play();
    kit::QuibMainHolder::SetTouchEnable(false);
    SetSelectedEnable(true);
}

void CoverShootPhotoView::SetSelectedEnable(bool enable) {
    if (m_Selected) m_Selected->SetActive(enable);
}

void CoverShootPhotoView::ClearImage() {
    if (!m_Photo) return;
    m_Photo->sprite.reset();
    m_Photo->Owner()->SetActive(false);
}

}  // namespace game
