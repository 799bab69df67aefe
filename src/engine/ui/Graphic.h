#pragma once
// What a UI element draws: its colour, and whether it takes pointer hits. Image and Text build
// on it, as does TextureImage. Headless, nothing is drawn; the data is kept for the game and its
// tests.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/text/TextTypes.h"

namespace eng {

class Material;
class RenderTarget;
class Sprite;
class Texture2D;
class TextLayoutCache;
struct TextLayout;

class Graphic : public Behaviour {
public:
    Graphic();
    ~Graphic() override;

    Color color = Color::White();
    bool raycastTarget = true;

    template <class V>
    void Fields(V& v) {
        v("color", color);
        v("raycastTarget", raycastTarget);
    }

    void OnActivated() override;
    void OnDeactivated() override;
};

// How an image shows its sprite; only a filled image shows part of it by its fill amount.
enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };

// How a filled image grows: across (from the left or right), up or down (from the bottom or top),
// or swept round a corner (a quarter turn), the middle of a side (a half turn) or the centre.
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    // Null for the plain look; effects on one image take a copy, since images share the asset.
    std::shared_ptr<Material> material;
    FillMethod fillMethod = FillMethod::Radial360;
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial 90,
    // the corner: 0 bottom left, 1 top left, 2 top right, 3 bottom right. Radial 180, the side:
    // 0 bottom, 1 left, 2 top, 3 right. Radial 360, the side it starts towards: 0 bottom,
    // 1 right, 2 top, 3 left. Values past these take the last one.
    int fillOrigin = 0;
    // The direction a radial fill grows in.
    bool fillClockwise = true;

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("sprite", sprite);
        v("type", type);
        v("material", material);
        v("fillMethod", fillMethod);
        v("fillOrigin", fillOrigin);
        float amount = fillAmount_;
        v("fillAmount", amount);
        v("fillClockwise", fillClockwise);
        TakeFillAmount(amount);
    }

    float FillAmount() const { return fillAmount_; }
    // Clamped to [0, 1]; a non-finite amount leaves the fill as it was.
    void SetFillAmount(float amount);

private:
    // An amount read from content: as SetFillAmount, with a warning naming the object (once for
    // the run) when it had to be clamped or was not a number.
    void TakeFillAmount(float amount);

    float fillAmount_ = 1;
};

// Shows a whole texture (a picture made at run time, say) where an Image shows a sprite; or, while
// one is set, a render target, so a camera's live picture shows in the interface.
class TextureImage : public Graphic {
public:
    std::shared_ptr<Texture2D> texture;
    std::shared_ptr<RenderTarget> renderTexture;

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("texture", texture);
    }
};

// A label: its text shaped and laid out in its rect (engine/text/TextLayout.h). The defaults lay a
// text out as one unwrapped block from the rect's upper-left corner.
class Text : public Graphic {
public:
    Text();
    ~Text() override;

    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Overflow;
    VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;
    float lineSpacing = 1;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("text", text);
        v("fontSize", fontSize);
        v("alignment", alignment);
        v("horizontalOverflow", horizontalOverflow);
        v("verticalOverflow", verticalOverflow);
        v("lineSpacing", lineSpacing);
        v("bestFit", bestFit);
        v("minSize", minSize);
        v("maxSize", maxSize);
    }

    [[nodiscard]] TextSettings Settings() const;
    // The layout in a rect of `size`; kept until the text, a setting, the size or the fonts change.
    [[nodiscard]] const TextLayout& Layout(Vector2 size) const;
    // The widest line, unwrapped, at the font size.
    [[nodiscard]] float PreferredWidth() const;
    // All the lines at the font size, wrapped at the rect's width when the text wraps.
    [[nodiscard]] float PreferredHeight() const;

private:
    [[nodiscard]] TextSettings MeasureSettings() const;
    [[nodiscard]] const TextLayout& LaidOut(const TextSettings& settings, Vector2 size) const;

    mutable std::unique_ptr<TextLayoutCache> layout_;
};

}  // namespace eng
