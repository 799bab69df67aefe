#pragma once
// What a UI element draws: its colour, and whether it takes pointer hits. Image and Text build
// on it, as does TextureImage. Headless, nothing is drawn; the data is kept for the game and its
// tests.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace eng {

class Material;
class RenderTarget;
class Sprite;
class Texture2D;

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

class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    // Null for the plain look; effects on one image take a copy, since images share the asset.
    std::shared_ptr<Material> material;
    // The direction a radial fill grows in.
    bool fillClockwise = true;

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("sprite", sprite);
        v("type", type);
        v("material", material);
        v("fillAmount", fillAmount_);
        v("fillClockwise", fillClockwise);
        SetFillAmount(fillAmount_);
    }

    float FillAmount() const { return fillAmount_; }
    // Clamped to [0, 1]; a non-finite amount leaves the fill as it was.
    void SetFillAmount(float amount);

private:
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

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("text", text);
        v("fontSize", fontSize);
    }

    // Half the font size per character (a character is a UTF-8 code point).
    [[nodiscard]] float PreferredWidth() const;
    // One font size per line; the text is not wrapped.
    [[nodiscard]] float PreferredHeight() const;
};

}  // namespace eng
