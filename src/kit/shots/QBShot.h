#pragma once
// Screenshots: one camera, or several drawn over each other, rendered into a temporary target
// and copied into a new texture (the caller's); texture scaling; and PNG files in the temporary
// cache folder or the data folder. A capture whose rectangle does not lie inside its target, or
// that finds no camera, gives null and logs an error; file names must be relative and must not
// climb out with ".."; a failed write logs an error and leaves the old file as it was.
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/gfx/Texture2D.h"

namespace eng {
class Camera;
}

namespace kit {

class QBShot {
public:
    // The main camera at the screen's size times the ratio, RGB.
    static std::shared_ptr<eng::Texture2D> GetScreenShot(float ratio);
    // A full-height strip of screen height / 768 x _ShotWidth pixels from the middle of the
    // screen-sized picture; null when the strip is wider than the screen.
    static std::shared_ptr<eng::Texture2D> GetScreenShotWithWidth(
        int _ShotWidth, eng::Camera* pCamera = nullptr,
        eng::TextureFormat pTextureFormat = eng::TextureFormat::RGB24);
    // The camera's whole view at the rectangle's size (the rectangle is at the origin).
    static std::shared_ptr<eng::Texture2D> GetScreenShotWithRect(
        eng::Rect pRect, eng::Camera* pCamera = nullptr,
        eng::TextureFormat pTextureFormat = eng::TextureFormat::RGB24);
    // A crop of the screen-sized picture rendered with 4 samples, RGB.
    static std::shared_ptr<eng::Texture2D> GetScreenShotWithRectaa(eng::Rect pRect,
                                                                   eng::Camera* pCamera = nullptr);
    // The non-null cameras in order into one screen-sized target, then a crop, RGB.
    static std::shared_ptr<eng::Texture2D> CaptureCameras(eng::Rect rect,
                                                          const std::vector<eng::Camera*>& cameras);
    // What the player sees (the screen's cameras, then the overlay canvases), then a crop, RGB:
    // the capture of an interface drawn on overlay canvases, which no camera renders.
    static std::shared_ptr<eng::Texture2D> CaptureScreen(eng::Rect rect);

    // Sampled bilinearly at (j / width, i / height); null for an unreadable source or a size
    // below one pixel.
    static std::shared_ptr<eng::Texture2D> ScaleTexture(const eng::Texture2D& source,
                                                        int targetWidth, int targetHeight);

    // The PNG in the temporary cache folder under the name (sub-folders made); its path, or ""
    // for a null texture or a failure.
    [[nodiscard]] static std::string SaveTexture(const std::string& fileName,
                                                 const std::shared_ptr<eng::Texture2D>& texture);
    // The data folder, "/", the name and ".png".
    [[nodiscard]] static std::string GetTexturePersistentDataPath(const std::string& pTextureName);
    [[nodiscard]] static bool SaveTextureToPersistentDataPath(const eng::Texture2D& pTargetTexture,
                                                              const std::string& pTextureName);
    static void DeleteTextureInPersistentDataPath(const std::string& pTextureName);

private:
    static std::shared_ptr<eng::Texture2D> Capture(const char* operation,
                                                   const std::vector<eng::Camera*>& cameras,
                                                   int targetWidth, int targetHeight,
                                                   int antiAliasing, eng::Rect rect,
                                                   eng::TextureFormat format);
    [[nodiscard]] static bool WritePng(const char* operation, const std::string& name,
                                       const std::string& fileName, const eng::Texture2D& texture);
};

}  // namespace kit
