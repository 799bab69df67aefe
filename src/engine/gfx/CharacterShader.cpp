/*
 * Bakes a material's main texture, hair tint and make-up layers into one picture on the CPU and
 * keeps the result per material. Picture collects the textures and the tint and leaves early when
 * there is nothing to add; otherwise it asks the kept entry, through Made::From, whether its
 * picture still fits. If not, Make composes a new one texel by texel: sample the main texture,
 * tint it, then lay the layers over it, so the tint never colours the make-up. The cache is a
 * static map without a lock, which ties all calls to one thread.
 */
#include "engine/gfx/CharacterShader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/ColorConversions.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Texture2D.h"

namespace eng {

namespace {

constexpr std::array<const char*, 3> kLayers{"_LayerTex1", "_LayerTex2", "_LayerTex3"};

struct Tint {
    float hue = 0;
    float saturMin = 0, saturRatio = 1, saturAdd = 0;
    float lightMax = 1, lightRatio = 1, lightAdd = 0;
    friend bool operator==(const Tint&, const Tint&) = default;
};

// Empty means no tint. The presence check has to come first, because GetColor reads an unset
// "_Hue" as white, whose alpha would switch the tint on.
std::optional<Tint> TintOf(const Material& material) {
    if (!material.HasProperty("_Hue")) return std::nullopt;
    const Color hue = material.GetColor("_Hue");
    const float h = RgbToHsv(hue).h;
    // Written as a negated comparison so that a NaN alpha also counts as no tint.
    if (!(hue.a > 0) || !std::isfinite(h)) return std::nullopt;
    // GetFloat reads an unset float as 0, which as a ratio would wipe out saturation or value, so
    // each setting brings its own neutral number. NaN is replaced too: it never equals itself, so
    // Made::From would fail on each call and the picture would be made again every time.
    const auto value = [&material](const char* name, float neutral) {
        const float v = material.GetFloat(name);
        return material.HasProperty(name) && std::isfinite(v) ? v : neutral;
    };
    return Tint{h,
                value("_SaturMin", 0),
                value("_SaturRatio", 1),
                value("_SaturAdd", 0),
                value("_LightMax", 1),
                value("_LightRatio", 1),
                value("_LightAdd", 0)};
}

// Rounds to the nearest step: 0.5 becomes 127.5 and then 128.
std::uint8_t ToByte(float unit) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255));
}

// The texel's own hue is dropped and its alpha kept. With a ratio of 0.5, an add of 0.2 and a
// minimum of 0.5, a saturation of 0.4 gives 0.4 and is raised to 0.5.
Color32 Tinted(Color32 texel, const Tint& tint) {
    const Hsv hsv = RgbToHsv(ToColor(texel));
    const float s = std::max(tint.saturMin, tint.saturRatio * hsv.s + tint.saturAdd);
    const float v = std::min(tint.lightMax, tint.lightRatio * hsv.v + tint.lightAdd);
    const Color c = HsvToRgb(tint.hue, std::clamp(s, 0.0f, 1.0f), std::clamp(v, 0.0f, 1.0f));
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), texel.a};
}

// `layer` over `under` by the layer's alpha.
Color32 Over(Color32 layer, Color32 under) {
    const int a = layer.a;
    // Adding 127 before the division rounds to nearest: 100 over 50 at alpha 100 is 17750 / 255,
    // about 69.6, and gives 70 where plain division gives 69.
    const auto mix = [a](int l, int u) {
        return static_cast<std::uint8_t>((l * a + u * (255 - a) + 127) / 255);
    };
    return {mix(layer.r, under.r), mix(layer.g, under.g), mix(layer.b, under.b),
            static_cast<std::uint8_t>(a + (under.a * (255 - a) + 127) / 255)};
}

// A texture read on the texels of a picture of another size: the colour between the four nearest
// texel centres, by the texture's wrap mode; texel for texel when the sizes agree.
class Source {
public:
    Source(const Texture2D& texture, int width, int height)
        : texels_(texture.Rgba()),
          width_(texture.Width()),
          height_(texture.Height()),
          repeat_(texture.wrapMode == TextureWrapMode::Repeat),
          same_(width_ == width && height_ == height),
          stepX_(static_cast<float>(width_) / static_cast<float>(width)),
          stepY_(static_cast<float>(height_) / static_cast<float>(height)) {}

    Color32 At(int x, int y) const {
        if (same_) return Texel(x, y);
        // Maps texel centres, not corners. For 2 texels read across 4, x = 0 lands at -0.25; floor
        // makes that texel -1 with weight 0.75 towards texel 0, and Wrap then brings -1 back into
        // range.
        const float fx = (static_cast<float>(x) + 0.5f) * stepX_ - 0.5f;
        const float fy = (static_cast<float>(y) + 0.5f) * stepY_ - 0.5f;
        const float x0 = std::floor(fx), y0 = std::floor(fy);
        const float tx = fx - x0, ty = fy - y0;
        const int left = static_cast<int>(x0), bottom = static_cast<int>(y0);
        const Color32 a = Texel(Wrap(left, width_), Wrap(bottom, height_));
        const Color32 b = Texel(Wrap(left + 1, width_), Wrap(bottom, height_));
        const Color32 c = Texel(Wrap(left, width_), Wrap(bottom + 1, height_));
        const Color32 d = Texel(Wrap(left + 1, width_), Wrap(bottom + 1, height_));
        const auto mix = [&](int p, int q, int r, int s) {
            const float low = static_cast<float>(p) + static_cast<float>(q - p) * tx;
            const float high = static_cast<float>(r) + static_cast<float>(s - r) * tx;
            return static_cast<std::uint8_t>(std::lround(low + (high - low) * ty));
        };
        return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b),
                mix(a.a, b.a, c.a, d.a)};
    }

private:
    // The remainder of a negative number is negative in C++, so with size 4 an index of -1 gives
    // -1 and needs the size added to become 3.
    int Wrap(int i, int size) const {
        if (!repeat_) return std::clamp(i, 0, size - 1);
        const int m = i % size;
        return m < 0 ? m + size : m;
    }
    Color32 Texel(int x, int y) const {
        const std::uint8_t* p = texels_ + (static_cast<size_t>(y) * width_ + x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    // Borrowed, not copied: a Source must not outlive the pixels it reads.
    const std::uint8_t* texels_;
    // Members are initialised in this order, and same_ and the steps are computed from width_ and
    // height_, so these must stay ahead of them.
    int width_, height_;
    bool repeat_, same_;
    float stepX_, stepY_;
};

// The main texture, then the layers (null where none is set).
using Inputs = std::array<std::shared_ptr<Texture2D>, 1 + kLayers.size()>;

// Needs a main texture in inputs[0], which Picture has checked. Width and height are maximised
// separately, so 256x512 with 512x128 gives 512x512.
std::shared_ptr<Texture2D> Make(const Inputs& inputs, const std::optional<Tint>& tint) {
    int width = 0, height = 0;
    for (const auto& texture : inputs) {
        if (!texture) continue;
        width = std::max(width, texture->Width());
        height = std::max(height, texture->Height());
    }
    std::vector<Source> layers;
    for (size_t i = 1; i < inputs.size(); ++i)
        if (inputs[i]) layers.emplace_back(*inputs[i], width, height);
    const Source main(*inputs[0], width, height);
    std::vector<Color32> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Color32 c = main.At(x, y);
            if (tint) c = Tinted(c, *tint);
            for (const Source& layer : layers) c = Over(layer.At(x, y), c);
            pixels[static_cast<size_t>(y) * width + x] = c;
        }
    }
    auto picture = std::make_shared<Texture2D>(width, height);
    (void)picture->SetPixels32(pixels);
    picture->wrapMode = inputs[0]->wrapMode;
    picture->SetName(inputs[0]->Name());
    return picture;
}

// What a material's picture was made from, and the picture.
struct Made {
    // Weak, so that a kept picture does not hold its source textures in memory.
    std::array<std::weak_ptr<const Texture2D>, std::tuple_size_v<Inputs>> textures;
    std::array<std::uint64_t, std::tuple_size_v<Inputs>> versions{};
    std::optional<Tint> tint;
    std::shared_ptr<Texture2D> picture;

    bool From(const Inputs& inputs, const std::optional<Tint>& now) const {
        for (size_t i = 0; i < inputs.size(); ++i) {
            const auto& texture = inputs[i];
            // Neither owner before the other means the same texture, or none on both sides. Unlike
            // an address, this cannot match a new texture that took a freed one's place.
            const bool same = !textures[i].owner_before(texture) &&
                              !texture.owner_before(textures[i]) &&
                              (!texture || texture->Version() == versions[i]);
            if (!same) return false;
        }
        return tint == now;
    }
};

// By material, held weakly: a picture goes when its material has gone and another is made.
using Pictures = std::map<std::weak_ptr<const Asset>, Made, std::owner_less<>>;

}  // namespace

std::shared_ptr<Texture2D> CharacterShader::Picture(const Material& material) {
    Inputs inputs;
    inputs[0] = std::dynamic_pointer_cast<Texture2D>(material.GetTexture("_MainTex"));
    if (!inputs[0]) return nullptr;
    bool layered = false;
    for (size_t i = 0; i < kLayers.size(); ++i) {
        inputs[i + 1] = std::dynamic_pointer_cast<Texture2D>(material.GetTexture(kLayers[i]));
        layered = layered || inputs[i + 1];
    }
    const std::optional<Tint> tint = TintOf(material);
    if (!layered && !tint) return nullptr;

    static Pictures pictures;
    const std::weak_ptr<const Asset> key = material.weak_from_this();
    // Empty weak pointers all compare as equal keys, so unshared materials would otherwise end up
    // in one common entry.
    if (key.expired()) return Make(inputs, tint);  // not shared, so not kept
    if (const auto it = pictures.find(key); it != pictures.end() && it->second.From(inputs, tint))
        return it->second.picture;
    std::erase_if(pictures, [](const auto& entry) { return entry.first.expired(); });
    Made& made = pictures[key];
    for (size_t i = 0; i < inputs.size(); ++i) {
        made.textures[i] = inputs[i];
        made.versions[i] = inputs[i] ? inputs[i]->Version() : 0;
    }
    made.tint = tint;
    made.picture = Make(inputs, tint);
    return made.picture;
}

}  // namespace eng
