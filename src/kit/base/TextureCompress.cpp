/*
 * Makes reduced copies of a texture and leaves the source as it is. One path re-encodes to JPEG at
 * falling quality and decodes the smallest result; the other resamples the pixels into a smaller
 * texture.
 */
#include "kit/base/TextureCompress.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Console.h"
#include "engine/gfx/Screen.h"

namespace kit {

namespace {
constexpr int kFirstQuality = 95;
constexpr int kQualityStep = 5;
constexpr int kLowestQuality = 1;

// The division drops the remainder before the strict comparison: with a limit of 200, 204799 bytes
// give 199 and pass, while 204800 give 200 and do not.
bool UnderLimit(const std::string& encoding, int limitI) {
    return static_cast<long long>(encoding.size()) / 1024 < limitI;
}
}  // namespace

std::shared_ptr<eng::Texture2D> TextureCompress::File(const eng::Texture2D& source, int limitI) {
    std::string smallest = source.EncodeToJPG(100);
    if (smallest.empty()) return nullptr;
    eng::Console::Log("图原始读取的字节数 " + std::to_string(smallest.size() / 1000));
    int quality = kFirstQuality;
    bool lowestTried = false;
    while (!UnderLimit(smallest, limitI) && !lowestTried) {
        // Set before the encoding, so the lowest quality is still tried once before the loop ends.
        // Quality runs 95, 90 and so on to 5, then 0, which is raised to 1.
        lowestTried = quality <= kLowestQuality;
        std::string encoding = source.EncodeToJPG(std::max(quality, kLowestQuality));
        eng::Console::Log("当前大小：" + std::to_string(encoding.size() / 1000));
        // A failed (empty) or larger encoding is passed over, so the best result so far is never
        // lost.
        if (!encoding.empty() && encoding.size() < smallest.size()) smallest = std::move(encoding);
        quality -= kQualityStep;
    }
    std::string error;
    auto texture = std::make_shared<eng::Texture2D>(2, 2);
    if (!texture->LoadImage(smallest, &error)) {
        eng::Console::LogError("TextureCompress->File: " + error);
        return nullptr;
    }
    eng::Console::Log("压缩成功，当前大小：" + std::to_string(smallest.size() / 1000));
    return texture;
}

std::shared_ptr<eng::Texture2D> TextureCompress::Size(const eng::Texture2D& source,
                                                      float compressScale) {
    const int target = static_cast<int>(static_cast<float>(eng::Screen::Height()) * compressScale);
    const int shorter = std::min(source.Width(), source.Height());
    // The divisor is at least the target, so the ratio never exceeds 1. With a target of 540, a
    // 2160x1080 source gets 0.5 and becomes 1080x540, while a 400x300 one gets 1.
    const float ratio =
        static_cast<float>(target) / static_cast<float>(std::max(shorter, std::max(target, 1)));
    const int width = static_cast<int>(ratio * static_cast<float>(source.Width()));
    const int height = static_cast<int>(ratio * static_cast<float>(source.Height()));
    auto texture = std::make_shared<eng::Texture2D>(width, height, source.Format(), false);
    const int outWidth = texture->Width(), outHeight = texture->Height();
    std::vector<eng::Color> pixels(static_cast<size_t>(outWidth) * outHeight);
    for (int j = 0; j < outHeight; ++j) {
        // Coordinates start at 0 and stop short of 1: four rows sample at 0, 0.25, 0.5 and 0.75.
        const float v = static_cast<float>(j) / static_cast<float>(outHeight);
        for (int i = 0; i < outWidth; ++i) {
            pixels[static_cast<size_t>(j) * outWidth + i] =
                source.GetPixelBilinear(static_cast<float>(i) / static_cast<float>(outWidth), v);
        }
    }
    (void)texture->SetPixels(pixels);
    texture->Apply();
    return texture;
}

}  // namespace kit
