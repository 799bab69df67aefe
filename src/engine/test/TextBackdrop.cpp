/*
 * Works out what colour lies behind a text and reports texts that stand out too little from it.
 * The search walks from the text up through its ancestors, and each object passed is reduced to a
 * layer: nothing, a known average colour, or an unknown one. A known colour goes into the contrast
 * ratio with the text's own colour; without one, no problem is reported.
 */
#include "engine/test/TextBackdrop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/SceneObject.h"
#include "engine/TapPoint.h"
#include "engine/Transform.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiRect.h"

namespace eng::test {

namespace {

float Linear(float channel) {
    const float c = std::clamp(channel, 0.0f, 1.0f);
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float Luminance(Color c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

// A picture's average colour, each pixel counted by its alpha, and its average alpha.
Color AverageOf(const Texture2D& texture, Rect area) {
    // The start is cut down and the end rounded up, so pixels partly inside count: an area from
    // 10.5 to 20.2 takes columns 10 to 20. Both are held to the texture's bounds.
    const int x0 = std::max(0, static_cast<int>(area.x));
    const int y0 = std::max(0, static_cast<int>(area.y));
    const int x1 = std::min(texture.Width(), static_cast<int>(std::ceil(area.XMax())));
    const int y1 = std::min(texture.Height(), static_cast<int>(std::ceil(area.YMax())));
    double r = 0, g = 0, b = 0, a = 0;
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // A pixel that cannot be read adds no colour but is still counted, which lowers the
            // average alpha.
            const Color c = texture.GetPixel(x, y).value_or(Color::Clear());
            r += c.r * c.a;
            g += c.g * c.a;
            b += c.b * c.a;
            a += c.a;
            ++count;
        }
    }
    // Nothing was covered or all of it was clear, and the divisions below would be by zero.
    if (count == 0 || a <= 0) return Color::Clear();
    // Colour is divided by the alpha sum and alpha by the pixel count: one opaque red pixel and
    // one clear one average to red at alpha 0.5.
    return {static_cast<float>(r / a), static_cast<float>(g / a), static_cast<float>(b / a),
            static_cast<float>(a / count)};
}

// White leaves the image's own colour unchanged when it is multiplied in, so a sprite without a
// texture counts as a plain fill.
Color SpriteAverage(const Sprite& sprite) {
    return sprite.Texture() ? AverageOf(*sprite.Texture(), sprite.GetRect()) : Color::White();
}

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// What the object's own graphic puts on the screen: nothing, a known colour, or something made
// at run time (an unknown colour that ends the search).
struct Layer {
    bool drawn = false;
    std::optional<Color> colour;
};

Layer LayerOf(const SceneObject& object) {
    // A mask that hides its graphic is tested first, because the image on the same object may well
    // be enabled.
    if (const auto* mask = object.GetComponent<Mask>(); mask && !mask->showMaskGraphic) return {};
    if (const auto* image = object.GetComponent<Image>(); image && image->Enabled()) {
        const Color colour =
            image->sprite ? Times(image->color, SpriteAverage(*image->sprite)) : image->color;
        // The product decides: an image at alpha 0.8 with a picture averaging 0.5 comes to 0.4 and
        // is looked through.
        if (colour.a < 0.5f) return {};
        return {true, colour};
    }
    if (const auto* picture = object.GetComponent<TextureImage>(); picture && picture->Enabled()) {
        if (picture->color.a < 0.5f) return {};
        // Drawn, but with no colour: Backdrop stops here and returns none instead of going on to
        // something this picture covers.
        return {true, std::nullopt};
    }
    return {};
}

// The point is taken into the object's local space, so a turned or scaled rect is tested
// correctly. Points on the edge count as inside.
bool Holds(const SceneObject& object, Vector3 world) {
    const auto* rect = object.GetComponent<UiRect>();
    if (!rect || !rect->HasValidRect()) return false;
    const Vector3 local = object.GetTransform().InverseTransformPoint(world);
    const Rect area = rect->GetRect();
    return local.x >= area.x && local.x <= area.XMax() && local.y >= area.y &&
           local.y <= area.YMax();
}

std::string Hex(Color c) {
    const auto byte = [](float v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    // Room for the hash sign, six digits and the terminator.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return text;
}

}  // namespace

float ContrastRatio(Color a, Color b) {
    const float la = Luminance(a);
    const float lb = Luminance(b);
    // Lighter over darker, so the order of the arguments does not matter; white against black
    // gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

std::optional<Color> Backdrop(const Text& text) {
    const SceneObject* node = text.Owner();
    const auto* rect = node->GetComponent<UiRect>();
    const Vector3 centre = rect ? rect->WorldCenter() : node->GetTransform().Position();
    // `node` is the child of `parent` that the walk came from. For a panel holding a background
    // and a button, where the button holds an icon and then the label, the label's search tries
    // icon, button, background, panel. Only the siblings themselves are looked at, not their
    // children.
    for (const Transform* parent = node->GetTransform().Parent(); parent;
         node = parent->Owner(), parent = parent->Parent()) {
        const auto& siblings = parent->Children();
        auto at = std::find(siblings.begin(), siblings.end(), &node->GetTransform());
        // The iterator steps back before it is read, so the node itself is left out and `continue`
        // still moves on.
        while (at != siblings.begin()) {
            const SceneObject& sibling = *(*--at)->Owner();
            if (!sibling.ActiveSelf() || !Holds(sibling, centre)) continue;
            if (const Layer layer = LayerOf(sibling); layer.drawn) return layer.colour;
        }
        if (const Layer layer = LayerOf(*parent->Owner()); layer.drawn) return layer.colour;
    }
    return std::nullopt;
}

void CheckTextContrast(const std::string& file, const std::vector<SceneObject*>& roots,
                       std::vector<std::string>& problems) {
    for (const SceneObject* root : roots) {
        for (const Text* text : root->GetComponentsInChildren<Text>(true)) {
            if (!text->Enabled() || text->color.a <= 0) continue;
            const std::optional<Color> backdrop = Backdrop(*text);
            if (!backdrop) continue;
            const float ratio = ContrastRatio(text->color, *backdrop);
            // The unrounded ratio is compared, so a text at 2.999 is reported although its figure
            // prints as 3.00.
            if (ratio >= kReadableContrast) continue;
            char figure[16];
            std::snprintf(figure, sizeof figure, "%.2f", ratio);
            problems.push_back(file + ": " + PathOf(*text->Owner()) + ": text " + Hex(text->color) +
                               " on " + Hex(*backdrop) + " reads at " + figure + ":1");
        }
    }
}

}  // namespace eng::test
