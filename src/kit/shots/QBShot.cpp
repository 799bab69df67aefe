/*
 * Takes pictures from cameras or from the screen, resizes them, and stores them as PNG files. The
 * camera methods differ in target size, rectangle, format and antialiasing and hand these to
 * Capture, which checks them, renders into a temporary target and reads the rectangle back.
 * CaptureScreen instead copies what the screen capture already holds. Saving goes through
 * WritePng, which checks the name before it writes. Failures come back as null, false or an empty
 * string, mostly with a logged reason, so callers must test the result.
 */
#include "kit/shots/QBShot.h"

#include <filesystem>
#include <system_error>

#include "engine/App.h"
#include "engine/Console.h"
#include "engine/WriteFile.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/gfx/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "foundation/text/Format.h"
#include "kit/shots/QuibShotRender.h"

namespace kit {

namespace fs = std::filesystem;

namespace {

void LogError(const char* operation, const std::string& why) {
    eng::Console::LogError(std::string("QBShot->") + operation + ": " + why);
}

// Relative, and every part a plain name: no way out of the folder it is put in.
bool SafeName(const std::string& name) {
    if (name.empty()) return false;
    const fs::path path(name);
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
    // "shots/a" passes with the parts "shots" and "a"; "../a" fails on its first part, and "a/"
    // fails because the trailing slash yields an empty last part.
    for (const fs::path& part : path) {
        if (part == ".." || part == "." || part.empty()) return false;
    }
    return name.back() != '/';
}

std::vector<eng::Camera*> OrMain(eng::Camera* camera) {
    // With neither a given nor a main camera the list is empty, which Capture reports as having no
    // camera.
    if (!camera) camera = eng::Camera::Main();
    return camera ? std::vector<eng::Camera*>{camera} : std::vector<eng::Camera*>{};
}

}  // namespace

// Refuses bad input before a temporary target is taken, so the early returns have nothing to
// release. The operation name serves only to label the log lines.
std::shared_ptr<eng::Texture2D> QBShot::Capture(const char* operation,
                                                const std::vector<eng::Camera*>& cameras,
                                                int targetWidth, int targetHeight, int antiAliasing,
                                                eng::Rect rect, eng::TextureFormat format) {
    if (cameras.empty()) {
        LogError(operation, "there is no camera to capture");
        return nullptr;
    }
    const auto targetFormat = QuibShotRender::TargetFormatOf(format);
    if (!targetFormat) {
        LogError(operation, std::string("texture format [") + eng::TextureFormatName(format) +
                                "] NOT supported");
        return nullptr;
    }
    if (targetWidth < 1 || targetHeight < 1) {
        LogError(operation, foundation::Format("a capture of {0} x {1} pixels is empty",
                                               targetWidth, targetHeight));
        return nullptr;
    }
    const std::shared_ptr<eng::RenderTarget> target =
        eng::RenderTarget::GetTemporary(targetWidth, targetHeight, 24, *targetFormat, antiAliasing);
    std::shared_ptr<eng::Texture2D> texture;
    if (QuibShotRender::Inside(rect, *target)) {
        texture = QuibShotRender::RenderAndRead(cameras, target, rect, format);
    } else {
        LogError(
            operation,
            foundation::Format("the rectangle ({0}, {1}, {2}, {3}) is not inside the {4} x {5} "
                               "capture",
                               rect.x, rect.y, rect.width, rect.height, targetWidth, targetHeight));
    }
    // Reached whether the rectangle fitted or not, so the temporary target is given back in both
    // cases.
    eng::RenderTarget::ReleaseTemporary(target);
    if (texture) texture->Apply(false);
    return texture;
}

std::shared_ptr<eng::Texture2D> QBShot::GetScreenShot(float ratio) {
    // The scene is rendered at the reduced size rather than shrunk afterwards: a 1920 x 1080
    // screen at ratio 0.5 gives 960 x 540. Fractions are cut off, and a ratio that leaves a side
    // below 1 makes Capture return null.
    const auto width = static_cast<int>(static_cast<float>(eng::Screen::Width()) * ratio);
    const auto height = static_cast<int>(static_cast<float>(eng::Screen::Height()) * ratio);
    return Capture("GetScreenShot", OrMain(nullptr), width, height, 1,
                   {0, 0, static_cast<float>(width), static_cast<float>(height)},
                   eng::TextureFormat::RGB24);
}

std::shared_ptr<eng::Texture2D> QBShot::GetScreenShotWithWidth(int _ShotWidth, eng::Camera* pCamera,
                                                               eng::TextureFormat pTextureFormat) {
    const int screenWidth = eng::Screen::Width(), screenHeight = eng::Screen::Height();
    // _ShotWidth is measured on a screen 768 units high and scaled to the real height. On 1920 x
    // 1080 a _ShotWidth of 768 gives 1080 pixels, and the strip starts at (1920 - 1080) / 2 = 420,
    // centred and full height. A strip wider than the screen gets a negative x.
    const float uncut = static_cast<float>(screenHeight) / 768.0f * static_cast<float>(_ShotWidth);
    const auto width = static_cast<float>(static_cast<int>(uncut));
    const eng::Rect strip{(static_cast<float>(screenWidth) - uncut) * 0.5f, 0, width,
                          static_cast<float>(screenHeight)};
    return Capture("GetScreenShotWithWidth", OrMain(pCamera), screenWidth, screenHeight, 1, strip,
                   pTextureFormat);
}

std::shared_ptr<eng::Texture2D> QBShot::GetScreenShotWithRect(eng::Rect pRect, eng::Camera* pCamera,
                                                              eng::TextureFormat pTextureFormat) {
    return Capture("GetScreenShotWithRect", OrMain(pCamera), static_cast<int>(pRect.width),
                   static_cast<int>(pRect.height), 1, pRect, pTextureFormat);
}

std::shared_ptr<eng::Texture2D> QBShot::GetScreenShotWithRectaa(eng::Rect pRect,
                                                                eng::Camera* pCamera) {
    // The target has the full screen size and pRect is cut out of it, so pRect is in screen
    // pixels; the 4 asks for antialiasing, where the other captures pass 1.
    return Capture("GetScreenShotWithRectaa", OrMain(pCamera), eng::Screen::Width(),
                   eng::Screen::Height(), 4, pRect, eng::TextureFormat::RGB24);
}

std::shared_ptr<eng::Texture2D> QBShot::CaptureCameras(eng::Rect rect,
                                                       const std::vector<eng::Camera*>& cameras) {
    std::vector<eng::Camera*> present;
    for (eng::Camera* camera : cameras) {
        // Null entries are dropped and the order of the rest is kept; if none remain, Capture logs
        // it and returns null.
        if (camera) present.push_back(camera);
    }
    return Capture("CaptureCameras", present, eng::Screen::Width(), eng::Screen::Height(), 1, rect,
                   eng::TextureFormat::RGB24);
}

std::shared_ptr<eng::Texture2D> QBShot::CaptureScreen(eng::Rect rect) {
    const std::shared_ptr<eng::RenderTarget> screen = eng::ScreenCapture::CaptureTarget();
    if (!screen || !QuibShotRender::Inside(rect, *screen)) {
        LogError("CaptureScreen",
                 foundation::Format("the rectangle ({0}, {1}, {2}, {3}) is not on the screen",
                                    rect.x, rect.y, rect.width, rect.height));
        return nullptr;
    }
    // ReadPixels works on the active target, so the previous one is remembered here and put back
    // before the result is checked; a failed read must not leave later drawing pointed at the
    // capture.
    const std::shared_ptr<eng::RenderTarget> active = eng::RenderTarget::Active();
    eng::RenderTarget::SetActive(screen);
    auto texture = std::make_shared<eng::Texture2D>(static_cast<int>(rect.width),
                                                    static_cast<int>(rect.height),
                                                    eng::TextureFormat::RGB24, false);
    // The corner is cut to whole pixels, so an x of 10.7 reads from column 10.
    const eng::Rect whole{static_cast<float>(static_cast<int>(rect.x)),
                          static_cast<float>(static_cast<int>(rect.y)), rect.width, rect.height};
    const bool read = texture->ReadPixels(whole, 0, 0);
    eng::RenderTarget::SetActive(active);
    if (!read) return nullptr;
    texture->Apply(false);
    return texture;
}

std::shared_ptr<eng::Texture2D> QBShot::ScaleTexture(const eng::Texture2D& source, int targetWidth,
                                                     int targetHeight) {
    if (!source.IsReadable() || targetWidth < 1 || targetHeight < 1) {
        LogError("ScaleTexture", "the source is unreadable or the size is empty");
        return nullptr;
    }
    auto result = std::make_shared<eng::Texture2D>(targetWidth, targetHeight, source.Format());
    std::vector<eng::Color> pixels;
    // Both sides are widened before multiplying, so a large size does not overflow int.
    pixels.reserve(static_cast<size_t>(targetWidth) * static_cast<size_t>(targetHeight));
    for (int i = 0; i < targetHeight; ++i) {
        for (int j = 0; j < targetWidth; ++j) {
            // Pixels are added row by row, so column j of row i lands at i * targetWidth + j. The
            // sample position runs from 0 to just under 1: a width of 4 samples at 0, 0.25, 0.5
            // and 0.75.
            pixels.push_back(
                source.GetPixelBilinear(static_cast<float>(j) / static_cast<float>(targetWidth),
                                        static_cast<float>(i) / static_cast<float>(targetHeight)));
        }
    }
    (void)result->SetPixels(pixels);
    result->Apply();
    return result;
}

bool QBShot::WritePng(const char* operation, const std::string& name, const std::string& fileName,
                      const eng::Texture2D& texture) {
    // The caller's relative name is checked, not fileName, which already has the folder in front
    // and would be refused if absolute.
    if (!SafeName(name)) {
        LogError(operation, "[" + name + "] is not a plain relative name");
        return false;
    }
    // Encoding comes before any folder is created, so a texture that cannot be encoded leaves
    // nothing on disk.
    const std::string png = texture.EncodeToPNG();
    if (png.empty()) {
        LogError(operation, "the texture could not be encoded");
        return false;
    }
    const fs::path file(fileName);
    std::error_code ec;
    // Folders that already exist are no error, and a name such as "shots/a" gets its subfolder
    // made here. With ec passed, a file system failure is reported through it and not thrown.
    fs::create_directories(file.parent_path(), ec);
    if (ec || !eng::WriteFileAtomically(file, png)) {
        LogError(operation, "[" + fileName + "] could not be written" +
                                (ec ? ": " + ec.message() : std::string()));
        return false;
    }
    return true;
}

std::string QBShot::SaveTexture(const std::string& fileName,
                                const std::shared_ptr<eng::Texture2D>& texture) {
    // A null texture gives an empty path without a log line, so the result of a failed capture can
    // be passed straight in.
    if (!texture) return "";
    // The file name is used as given, with no extension added, although the content is PNG.
    const std::string path = eng::App::TemporaryCachePath().string() + "/" + fileName;
    return WritePng("SaveTexture", fileName, path, *texture) ? path : "";
}

std::string QBShot::GetTexturePersistentDataPath(const std::string& pTextureName) {
    // Only builds the path, without checking the name or whether the file exists: "icons/a"
    // becomes "icons/a.png" under the persistent folder.
    return eng::App::PersistentDataPath().string() + "/" + pTextureName + ".png";
}

bool QBShot::SaveTextureToPersistentDataPath(const eng::Texture2D& pTargetTexture,
                                             const std::string& pTextureName) {
    return WritePng("SaveTextureToPersistentDataPath", pTextureName,
                    GetTexturePersistentDataPath(pTextureName), pTargetTexture);
}

void QBShot::DeleteTextureInPersistentDataPath(const std::string& pTextureName) {
    // The same name check as in saving, so a name that could not be saved is not deleted either.
    if (!SafeName(pTextureName)) {
        LogError("DeleteTextureInPersistentDataPath",
                 "[" + pTextureName + "] is not a plain relative name");
        return;
    }
    std::error_code ec;
    // A file that is already gone is not an error, and other failures end in ec without being
    // reported.
    fs::remove(GetTexturePersistentDataPath(pTextureName), ec);
}

}  // namespace kit
