// Masks, scroll views and filled images in screen captures, against golden pictures, with pixels
// whose colour follows from the geometry alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"

namespace {

using eng::Color;
using eng::Color32;
using render_test::kBlack;
using render_test::kSize;

// Builds small UI scenes on a 64 x 64 screen, captures them and checks single pixels against
// colours worked out by hand; golden pictures then hold the rest of most frames. A test hangs
// elements on a canvas, finishes the scene, then calls Capture and probes the copy it gets back.
// Element positions are offsets from the parent's centre with y upwards, so an offset of (0, 0) on
// the canvas lies at (32, 32) and row 0 is the bottom one. Where a test captures several scenes in
// turn, it switches the old canvas off before building the next.
const Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

class UiClipFillTest : public render_test::RenderFixture {
protected:
    UiClipFillTest() : screenCamera(MakeCamera()) {
        screenCamera->SetTargetTexture(nullptr);  // a black screen under the UI
    }

    // A sprite is never set, so the image is a plain block of its colour. The image is handed back
    // so that a caller can change it further, as the fill test does.
    static eng::Image* Fill(eng::SceneObject* parent, const char* name, eng::Vector2 at,
                            eng::Vector2 size, Color color) {
        auto* image = Element(name, parent, at, size)->AddComponent<eng::Image>();
        image->color = color;
        return image;
    }
    // The mask's own image must leave no trace: the probes inside a mask but off its children
    // expect black, which holds only while showMaskGraphic is off.
    static void MaskOn(eng::SceneObject* object) {
        object->AddComponent<eng::Mask>()->showMaskGraphic = false;
        object->AddComponent<eng::Image>();
    }
    // Call it once the scene is complete. The fixture's target is pointed at the captured screen
    // before Pixels reads it, and this is done afresh on each call, so a test may capture
    // repeatedly.
    std::vector<Color32> Capture() {
        target = eng::ScreenCapture::CaptureTarget();
        return Pixels();
    }

    // Kept so that a test which brings its own camera can switch this one off.
    eng::Camera* screenCamera;
};

TEST_F(UiClipFillTest, AScrollViewClipsItsContentWithOrWithoutAMaskOfItsOwn) {
    // A 32 x 32 view over pixels 16..47 showing a list of three 32 x 24 items: red over 44..67,
    // green over 20..43 and blue over -4..19.
    for (const bool masked : {false, true}) {
        eng::SceneObject* canvas = MakeCanvas();
        eng::SceneObject* scroll = Element("Scroll", canvas, {0, 0}, {32, 32});
        auto* view = scroll->AddComponent<eng::ScrollView>();
        // The list covers the whole view, so this grey would show only if an item were misplaced
        // or clipped too far.
        Fill(scroll, "Back", {0, 0}, {32, 32}, {0.2f, 0.2f, 0.2f, 1});
        // Without a mask the list hangs straight under the scroll view, so the view itself has to
        // do the clipping. With one, the viewport has the same rect, so the second clip must
        // change nothing.
        eng::SceneObject* holder = scroll;
        if (masked) {
            holder = Element("Viewport", scroll, {0, 0}, {32, 32});
            MaskOn(holder);
        }
        eng::SceneObject* list = Element("List", holder, {0, 0}, {32, 72});
        // The list is 72 high in a view of 32 and is expected to stay centred. Were it moved so
        // that its top met the view's top, red would cover rows 24..47 and the probe at row 30
        // would fail.
        view->content = eng::Ref<eng::UiRect>(list->GetComponent<eng::UiRect>());
        // Red is centred at 32 + 24 = 56 and so spans rows 44..67, of which the view leaves
        // 44..47. Blue likewise keeps only rows 16..19.
        Fill(list, "Red", {0, 24}, {32, 24}, {1, 0, 0, 1});
        Fill(list, "Green", {0, 0}, {32, 24}, {0, 1, 0, 1});
        Fill(list, "Blue", {0, -24}, {32, 24}, {0, 0, 1, 1});
        const auto pixels = Capture();
        const char* what = masked ? "with a mask" : "without a mask";
        // Rows 47 and 16 are the view's last and first, and 48 and 15 their neighbours outside, so
        // a clip that is off by one pixel fails.
        ExpectPixel(pixels, 32, 30, kGreen, what);
        ExpectPixel(pixels, 32, 47, kRed, what);
        ExpectPixel(pixels, 32, 16, kBlue, what);
        ExpectPixel(pixels, 32, 48, kBlack, what);  // red beyond the view's top
        ExpectPixel(pixels, 32, 15, kBlack, what);  // blue beyond its bottom
        ExpectPixel(pixels, 15, 30, kBlack, what);  // beside the view
        // Both passes are held to the same picture, so the mask may not alter a single part of it
        // noticeably.
        ExpectGolden(pixels, "scroll_list");
        // Otherwise the unmasked canvas would still be drawn in the masked pass and could hide a
        // fault there.
        canvas->SetActive(false);
    }
}

TEST_F(UiClipFillTest, NestedMasksShowOnlyWhereTheyOverlap) {
    eng::SceneObject* canvas = MakeCanvas();
    eng::SceneObject* outer = Element("Outer", canvas, {-6, 0}, {32, 32});  // 10..41 x 16..47
    MaskOn(outer);
    // The offset counts from the outer mask's centre: (-6 + 12, 0 + 8) puts this centre at (38,
    // 40). The two rects share x 22..41 and y 24..47.
    eng::SceneObject* inner = Element("Inner", outer, {12, 8}, {32, 32});  // 22..53 x 24..55
    MaskOn(inner);
    // Larger than the screen from where it sits, so every green edge in the picture comes from a
    // mask.
    Fill(inner, "Under", {0, 0}, {80, 80}, {0, 1, 0, 1});
    const auto pixels = Capture();
    ExpectPixel(pixels, 30, 36, kGreen, "inside both");
    ExpectPixel(pixels, 22, 24, kGreen, "the overlap's first pixel");
    ExpectPixel(pixels, 41, 47, kGreen, "the overlap's last pixel");
    ExpectPixel(pixels, 15, 30, kBlack, "inside the outer mask alone");
    ExpectPixel(pixels, 48, 50, kBlack, "inside the inner mask alone");
    ExpectPixel(pixels, 42, 36, kBlack, "just right of the outer mask");
    ExpectGolden(pixels, "nested_masks");
}

TEST_F(UiClipFillTest, ATurnedMaskClipsByItsTurnedRect) {
    // A 32 x 32 mask turned by 45 degrees: a diamond of half-diagonal 22.6 round (32, 32), inside
    // an upright mask over x 12..51.
    eng::SceneObject* canvas = MakeCanvas();
    eng::SceneObject* upright = Element("Upright", canvas, {0, 0}, {40, 64});
    MaskOn(upright);
    eng::SceneObject* turned = Element("Turned", upright, {0, 0}, {32, 32});
    // The half-diagonal is 16 times the square root of 2, about 22.6. The fill below is a child
    // and turns along, still reaching past the mask on every side.
    turned->GetTransform().SetLocalEulerAngles({0, 0, 45});
    MaskOn(turned);
    Fill(turned, "Under", {0, 0}, {64, 64}, {0, 1, 0, 1});
    const auto pixels = Capture();
    // Pixel centres sit at +0.5: |dx| + |dy| from (32, 32) below 22.6 lies inside the diamond.
    ExpectPixel(pixels, 32, 32, kGreen, "the centre");
    // The centre of this pixel is (31.5, 52.5), so |dx| + |dy| = 0.5 + 20.5 = 21, inside 22.6.
    ExpectPixel(pixels, 31, 52, kGreen, "near the top corner");
    ExpectPixel(pixels, 41, 41, kGreen, "inside the upper right side");
    // Here the sum is 12.5 + 12.5 = 25, outside the diamond but inside its bounding box, so
    // clipping by that box would wrongly show green.
    ExpectPixel(pixels, 44, 44, kBlack, "outside the upper right side, inside the upright box");
    ExpectPixel(pixels, 18, 18, kBlack, "outside the lower left side");
    // The sum is 20.5 + 0.5 = 21, inside the diamond, so only the upright mask, which begins at
    // column 12, can make this black.
    ExpectPixel(pixels, 11, 32, kBlack, "inside the diamond, outside the upright mask");
    ExpectGolden(pixels, "rotated_mask");
}

TEST_F(UiClipFillTest, AMaskOfNoSizeShowsNothingUnderItWithOneWarning) {
    eng::test::ConsoleCapture console;
    eng::SceneObject* canvas = MakeCanvas();
    // One side of zero is enough to leave the rect without size, whatever the other is.
    eng::SceneObject* empty = Element("Empty", canvas, {0, 0}, {0, 20});
    MaskOn(empty);
    Fill(empty, "Under", {0, 0}, {20, 20}, {0, 1, 0, 1});
    // A child of the canvas, not of the mask. It covers x 4..11 and y 28..35 and shows that the
    // empty mask stops only its own children.
    Fill(canvas, "Beside", {-24, 0}, {8, 8}, {1, 0, 0, 1});
    // Two frames are drawn so that a warning repeated on each frame would be counted twice.
    for (int i = 0; i < 2; ++i) {
        const auto pixels = Capture();
        ExpectPixel(pixels, 32, 32, kBlack, "under the empty mask");
        ExpectPixel(pixels, 8, 32, kRed, "beside it, the frame goes on");
    }
    EXPECT_EQ(console.Count("Mask 'Empty': its rect has no size; nothing under it is drawn"), 1);
}

TEST_F(UiClipFillTest, FilledImagesGrowByTheirMethodFromTheirOrigin) {
    // Four 28 x 28 images of one method, at fill amounts 0.25, 0.5, 0.75 and 0.9, centred at
    // (16, 48), (48, 48), (16, 16) and (48, 16). Probes are in the image's unit square.
    const float amounts[] = {0.25f, 0.5f, 0.75f, 0.9f};
    // Offsets from the canvas centre, in the same order as the amounts; a probe's image number
    // indexes both arrays.
    const eng::Vector2 centres[] = {{-16, 16}, {16, 16}, {-16, -16}, {16, -16}};
    struct Probe {
        int image;
        float u, v;
        bool filled;
    };
    // The meaning of origin depends on the method: 0 is the bottom for Vertical and Radial360,
    // while 1 is the right for Horizontal and 2 the top for Radial360.
    struct Case {
        const char* name;
        eng::FillMethod method;
        int origin;
        bool clockwise;
        std::vector<Probe> probes;
    };
    using eng::FillMethod;
    // Probes lie in pairs on either side of the expected edge. From the right at 0.75 the fill
    // covers u above 0.25, so 0.3 is filled and 0.2 is not. A quarter-circle fill at 0.75 sweeps
    // 67.5 degrees from the left side: (0.9, 0.5) lies at about 61 degrees and is filled, (0.9,
    // 0.3) at about 72 and is not.
    const Case cases[] = {
        {"fill_horizontal",  // from the right
         FillMethod::Horizontal,
         1,
         true,
         {{0, 0.9f, 0.5f, true},
          {0, 0.6f, 0.5f, false},
          {2, 0.3f, 0.5f, true},
          {2, 0.2f, 0.5f, false}}},
        {"fill_vertical",  // from the bottom
         FillMethod::Vertical,
         0,
         true,
         {{0, 0.5f, 0.1f, true},
          {0, 0.5f, 0.4f, false},
          {3, 0.5f, 0.85f, true},
          {3, 0.5f, 0.95f, false}}},
        {"fill_radial90",  // round the bottom left corner, clockwise from its left side
         FillMethod::Radial90,
         0,
         true,
         {{0, 0.1f, 0.9f, true},
          {0, 0.9f, 0.1f, false},
          {1, 0.3f, 0.9f, true},
          {1, 0.9f, 0.3f, false},
          {2, 0.9f, 0.5f, true},
          {2, 0.9f, 0.3f, false}}},
        {"fill_radial180",  // round the bottom's middle, clockwise from the left
         FillMethod::Radial180,
         0,
         true,
         {{0, 0.1f, 0.2f, true},
          {0, 0.6f, 0.5f, false},
          {1, 0.4f, 0.8f, true},
          {1, 0.6f, 0.8f, false}}},
        {"fill_radial360",  // round the centre, clockwise from the top
         FillMethod::Radial360,
         2,
         true,
         {{0, 0.8f, 0.8f, true},
          {0, 0.2f, 0.8f, false},
          {1, 0.8f, 0.2f, true},
          {1, 0.2f, 0.2f, false},
          {2, 0.2f, 0.2f, true},
          {2, 0.2f, 0.8f, false}}},
        {"fill_radial360_anticlockwise",  // from the bottom, the other way: no golden picture
         FillMethod::Radial360,
         0,
         false,
         {{0, 0.8f, 0.2f, true},
          {0, 0.2f, 0.2f, false},
          {2, 0.2f, 0.8f, true},
          {2, 0.2f, 0.2f, false}}},
    };
    for (const Case& c : cases) {
        eng::SceneObject* canvas = MakeCanvas();
        for (int i = 0; i < 4; ++i) {
            eng::Image* image = Fill(canvas, "Bar", centres[i], {28, 28}, {0, 1, 0, 1});
            image->type = eng::ImageType::Filled;
            image->fillMethod = c.method;
            image->fillOrigin = c.origin;
            image->fillClockwise = c.clockwise;
            image->SetFillAmount(amounts[i]);
        }
        const auto pixels = Capture();
        for (const Probe& p : c.probes) {
            // Adding 32 goes from canvas to screen and taking 14 off reaches the image's lower
            // left corner. Image 3 starts at row 2, so at 0.9 it is filled up to 27.2; v of 0.85
            // and 0.95 fall on rows 25 and 28, clear of the row the edge cuts.
            const auto x = static_cast<int>(centres[p.image].x + 32 - 14 + p.u * 28);
            const auto y = static_cast<int>(centres[p.image].y + 32 - 14 + p.v * 28);
            const std::string what = std::string(c.name) + " at " +
                                     std::to_string(amounts[p.image]) + ", (" +
                                     std::to_string(p.u) + ", " + std::to_string(p.v) + ")";
            ExpectPixel(pixels, x, y, p.filled ? kGreen : kBlack, what.c_str());
        }
        // The picture is named after the case, and the name also decides whether there is one: a
        // case with "anticlockwise" in its name is checked by its probes alone.
        if (std::string(c.name).find("anticlockwise") == std::string::npos)
            ExpectGolden(pixels, c.name);
        // The next case puts its images in the same places, where green left over from this one
        // would fill their empty parts.
        canvas->SetActive(false);
    }
}

TEST_F(UiClipFillTest, ACameraCanvasDrawsByItsSortingOrderAmongTransparentItems) {
    // Two unit sprites 5 away, before a camera canvas 10 away (32 pixels a unit): the one
    // ordered below the canvas is covered by its panel over y 24..39, the one ordered above it
    // covers the panel.
    screenCamera->Owner()->SetActive(false);
    // The fixture's camera is off by now, since both draw to the screen and only this one should
    // be seen.
    eng::Camera* camera = MakeCamera(true);
    camera->SetTargetTexture(nullptr);
    camera->GetTransform().SetPosition({0, 0, -10});
    eng::SceneObject* canvasObject = MakeCanvas();
    auto* canvas = canvasObject->GetComponent<eng::Canvas>();
    canvas->renderMode = eng::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = eng::Ref<eng::Camera>(camera);
    // This puts the canvas at z = 0, behind the sprites at z = -5. By distance alone both sprites
    // would cover the panel, so the red one can be hidden only if sorting order counts before
    // depth.
    canvas->planeDistance = 10;
    Fill(canvasObject, "Panel", {0, 0}, {64, 16}, {0, 0, 1, 1});
    // Two texels at 2 a unit make a sprite one unit, or 32 pixels, wide. At x = -0.5 it covers
    // columns 0..31 and rows 16..47, so it shows above and below the panel. Equal checker colours
    // give a plain block.
    const auto sprite = [&](const char* name, float x, int order, Color32 colour) {
        auto* renderer = eng::SceneObject::Create(name)->AddComponent<eng::SpriteRenderer>();
        renderer->sprite = eng::Sprite::Create(render_test::Checker(colour, colour), {0, 0, 2, 2},
                                               {0.5f, 0.5f}, 2);
        renderer->sortingOrder = order;
        renderer->GetTransform().SetPosition({x, 0, -5});
    };
    sprite("Below", -0.5f, -1, kRed);
    sprite("Above", 0.5f, 1, kGreen);
    const auto pixels = Capture();
    ExpectPixel(pixels, 16, 32, kBlue, "the canvas over the sprite ordered below it");
    ExpectPixel(pixels, 16, 44, kRed, "that sprite above the panel");
    ExpectPixel(pixels, 48, 32, kGreen, "the sprite ordered above the canvas");
}

}  // namespace
