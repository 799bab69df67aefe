/*
 * Exercises textures from single pixels through PNG and JPEG files to render target readback and
 * resource loading. Texture pixels are counted from the bottom left, while a PNG puts its top row
 * first, so the first test looks at both sides of that flip. Refused calls must report an error
 * and leave the pixels as they were, which tests show by marking a pixel beforehand and reading it
 * afterwards. The active render target is state outside the textures: it is set before ReadPixels,
 * and the fixture clears it at the end.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/Resources.h"
#include "engine/gfx/PictureCodec.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"

namespace {

using eng::Color;
using eng::Color32;
using eng::Texture2D;

// Binary mode keeps the bytes as stored, which the comparison with encoded data needs; a file that
// cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A PNG whose header claims the given size and holds no pixel data.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    Texture2D small(1, 1);
    std::string png = small.EncodeToPNG();
    // PNG stores numbers with the highest byte first: 8193 is 0x2001 and becomes 00 00 20 01.
    const auto put = [&](size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            png[at + static_cast<size_t>(i)] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
    };
    put(16, width);
    put(20, height);
    // The header chunk's checksum covers its type and data.
    const std::uint32_t crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const unsigned char*>(png.data() + 12), 17));
    // The 17 bytes from offset 12 are 4 of type and 13 of data, so the checksum goes at 12 + 17 =
    // 29. It is made after both sizes are in; a stale one would have the file refused for damage
    // and not for its size.
    put(29, crc);
    return png;
}

class TextureTest : public ::testing::Test {
protected:
    TextureTest() {
        Texture2D picture(4, 2);
        content.Write("Resources/Pictures/wide.png", picture.EncodeToPNG());
        content.Write("Resources/Pictures/photo.jpg", picture.EncodeToJPG(90));
        engine = std::make_unique<eng::test::TestEngine>(content.Path());
    }
    // The active target would outlast the test if it were not cleared. This body runs before the
    // members are destroyed, so the target is let go while the engine still exists.
    ~TextureTest() override { eng::RenderTarget::SetActive(nullptr); }
    eng::test::TestContent content;
    std::unique_ptr<eng::test::TestEngine> engine;
    eng::test::ConsoleCapture console;
};

TEST_F(TextureTest, RowZeroIsTheBottomRowThroughAPngFile) {
    Texture2D texture(2, 2);
    ASSERT_TRUE(texture.SetPixel(0, 0, {1, 0, 0, 1}));
    ASSERT_TRUE(texture.SetPixel(1, 1, {0, 0, 1, 0.5f}));
    const std::string png = texture.EncodeToPNG();

    // The file keeps the top row first: blue (top right) comes before red (bottom left).
    auto decoded = Texture2D::Decode(png, nullptr);
    ASSERT_TRUE(decoded);
    // Rows run from the bottom, each from the left, so red is first and blue last. The two pixels
    // not set are transparent black, and an alpha of 0.5 comes out as 127, since 127.5 is not
    // rounded up.
    EXPECT_EQ(
        decoded->GetPixels32(),
        (std::vector<Color32>{{255, 0, 0, 255}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 255, 127}}));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
    // Must come between the two calls: beginning the read fills in the file's own format, and the
    // size macro and the final read go by this one, 2 x 2 x 4 = 16 bytes.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> raw(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, raw.data(), 0, nullptr));
    // At 4 bytes a pixel the top right pixel starts at byte 4 and has its blue at 6; the bottom
    // row starts at 8 with red.
    EXPECT_EQ(raw[6], 255);  // top right: blue
    EXPECT_EQ(raw[8], 255);  // bottom left: red
}

TEST_F(TextureTest, TexturesLoadedFromOneFileChangeOnlyTheirOwnPixels) {
    // Textures of one file share its decoded pixels until one of them writes.
    Texture2D source(2, 2);
    ASSERT_TRUE(source.SetPixel(0, 0, {1, 0, 0, 1}));
    const std::string png = source.EncodeToPNG();
    const std::vector<Color32> red{{255, 0, 0, 255}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    const std::function<bool(Texture2D&)> writes[] = {
        [](Texture2D& t) {
            return t.SetPixel(1, 1, {0, 1, 0, 1});
        },
        [](Texture2D& t) {
            return t.SetPixels32(std::vector<Color32>(4, {0, 0, 255, 255}));
        },
        [](Texture2D& t) { return t.LoadImage(Texture2D(1, 1).EncodeToPNG()); },
    };
    for (const auto& write : writes) {
        // Both are decoded afresh for each write, so neither has pixels of its own yet when the
        // write comes. The third decode below would turn up a write that went into the pixels kept
        // for the file.
        auto first = Texture2D::Decode(png, nullptr);
        auto second = Texture2D::Decode(png, nullptr);
        ASSERT_TRUE(first && second);
        ASSERT_TRUE(write(*first));
        EXPECT_NE(first->GetPixels32(), red);
        EXPECT_EQ(second->GetPixels32(), red);
        EXPECT_EQ(Texture2D::Decode(png, nullptr)->GetPixels32(), red);
    }
    // An RGB24 texture makes its own pixels opaque; the others of the file keep their alpha.
    Texture2D opaque(1, 1, eng::TextureFormat::RGB24);
    ASSERT_TRUE(opaque.LoadImage(png));
    EXPECT_EQ(opaque.GetPixels32()[1], (Color32{0, 0, 0, 255}));
    EXPECT_EQ(Texture2D::Decode(png, nullptr)->GetPixels32(), red);
}

TEST_F(TextureTest, APngKeepsAlphaOnlyWhereSomePixelIsSeeThrough) {
    // A PNG's colour type is the byte after the header's size and depth: 2 RGB, 6 RGBA.
    constexpr size_t kColourType = 25;
    struct Case {
        const char* what;
        std::uint8_t alpha;
        eng::picture::PngAlpha mode;
        char colourType;
        std::uint8_t alphaRead;
    } cases[] = {
        {"opaque", 255, eng::picture::PngAlpha::AsIs, 2, 255},
        {"see-through", 40, eng::picture::PngAlpha::AsIs, 6, 40},
        {"made opaque", 40, eng::picture::PngAlpha::Opaque, 2, 255},
    };
    for (const Case& c : cases) {
        // Red carries the pixel's number, so a lost or moved pixel shows up, while the constant
        // green and blue show swapped channels.
        eng::picture::Pixels pixels{3, 2, {}};
        for (std::uint8_t i = 0; i < 6; ++i)
            pixels.rgba.insert(pixels.rgba.end(), {i, 9, 200, c.alpha});
        const auto png =
            eng::picture::EncodePng(eng::picture::PixelView::Of(pixels), nullptr, c.mode);
        ASSERT_TRUE(png) << c.what;
        EXPECT_EQ((*png)[kColourType], c.colourType) << c.what;
        const auto decoded = eng::picture::Decode(*png, nullptr);
        ASSERT_TRUE(decoded) << c.what;
        for (std::uint8_t i = 0; i < 6; ++i) {
            const std::vector<std::uint8_t> expected{i, 9, 200, c.alphaRead};
            EXPECT_TRUE(std::equal(expected.begin(), expected.end(), decoded->rgba.begin() + i * 4))
                << c.what << ": pixel " << int{i};
        }
    }
}

TEST_F(TextureTest, APngOfManyBandsDecodesToItsPixelsAndIsTheSameEachTime) {
    // Large pictures are deflated in bands that join into one stream.
    for (const std::uint8_t alpha : {std::uint8_t{255}, std::uint8_t{90}}) {
        eng::picture::Pixels pixels{900, 700, {}};
        for (int i = 0; i < pixels.width * pixels.height; ++i) {
            // The top byte of a wrapping 32-bit product jumps about from pixel to pixel and
            // compresses poorly, while step changes once in 4000 pixels and compresses well. Step
            // ends at 629999 / 4000 = 157, within a byte.
            const auto v = static_cast<std::uint8_t>((i * 2654435761u) >> 24);
            const auto step = static_cast<std::uint8_t>(i / 4000);
            // With 90, two pixels in three are see-through, and with 255 none is, so pictures that
            // need alpha and ones that do not both go through the bands.
            pixels.rgba.insert(pixels.rgba.end(), {v, step, 7, i % 3 ? alpha : std::uint8_t{255}});
        }
        const auto png = eng::picture::EncodePng(pixels, nullptr);
        ASSERT_TRUE(png);
        // The bytes may not depend on how the work on the bands happens to run, or saving one
        // picture twice could give two different files.
        EXPECT_EQ(eng::picture::EncodePng(pixels, nullptr), png);
        const auto decoded = eng::picture::Decode(*png, nullptr);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->width, 900);
        EXPECT_EQ(decoded->height, 700);
        EXPECT_TRUE(decoded->rgba == pixels.rgba) << "alpha " << int{alpha};
    }
}

TEST_F(TextureTest, BilinearSamplesBlendTheNearestPixelCentres) {
    Texture2D texture(2, 2);
    ASSERT_TRUE(texture.SetPixels({{0, 0, 0, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {1, 1, 0, 1}}));
    struct Case {
        const char* what;
        eng::TextureWrapMode wrap;
        float u, v;
        Color expected;
    };
    // In a texture 2 pixels wide the centres lie at 0.25 and 0.75, and a sample blends the four
    // centres around it by distance. At the corner (0, 0), clamping turns those four into the one
    // black pixel, while repeating takes them from opposite edges and averages the whole texture
    // to (0.5, 0.5, 0).
    const Case cases[] = {
        {"a pixel centre", eng::TextureWrapMode::Clamp, 0.25f, 0.25f, {0, 0, 0, 1}},
        {"the middle", eng::TextureWrapMode::Clamp, 0.5f, 0.5f, {0.5f, 0.5f, 0, 1}},
        {"between the bottom pixels", eng::TextureWrapMode::Clamp, 0.5f, 0.25f, {0.5f, 0, 0, 1}},
        {"the corner, clamped", eng::TextureWrapMode::Clamp, 0, 0, {0, 0, 0, 1}},
        {"the corner, repeated", eng::TextureWrapMode::Repeat, 0, 0, {0.5f, 0.5f, 0, 1}},
        {"far outside stays defined", eng::TextureWrapMode::Repeat, 1e30f, -1e30f,
         texture.GetPixelBilinear(1e30f, -1e30f)},
    };
    for (const Case& c : cases) {
        texture.wrapMode = c.wrap;
        const Color got = texture.GetPixelBilinear(c.u, c.v);
        EXPECT_NEAR(got.r, c.expected.r, 1e-4f) << c.what;
        EXPECT_NEAR(got.g, c.expected.g, 1e-4f) << c.what;
        EXPECT_NEAR(got.a, c.expected.a, 1e-4f) << c.what;
    }
}

TEST_F(TextureTest, JpegRoundTripKeepsColoursWithinTolerance) {
    Texture2D texture(16, 16, eng::TextureFormat::RGB24);
    std::vector<Color> colors;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x)
            colors.push_back(
                {0.1f + x * 0.05f, 0.8f - y * 0.04f, 0.5f, 1});  // smooth, as photos are
    }
    ASSERT_TRUE(texture.SetPixels(colors));
    const std::string jpeg = texture.EncodeToJPG(90);
    ASSERT_FALSE(jpeg.empty());
    Texture2D back(2, 2);
    ASSERT_TRUE(back.LoadImage(jpeg));
    ASSERT_EQ(back.Width(), 16);
    ASSERT_EQ(back.Height(), 16);
    const auto got = back.GetPixels32();
    const auto want = texture.GetPixels32();
    for (size_t i = 0; i < got.size(); ++i) {
        // The loss allowed is 12 of 255 a channel; the smooth gradient above keeps JPEG within
        // that, which hard edges might not.
        EXPECT_NEAR(got[i].r, want[i].r, 12) << i;
        EXPECT_NEAR(got[i].g, want[i].g, 12) << i;
        EXPECT_NEAR(got[i].b, want[i].b, 12) << i;
    }
    // Qualities beyond 1..100 are clamped, not refused.
    EXPECT_EQ(texture.EncodeToJPG(500), texture.EncodeToJPG(100));
    EXPECT_EQ(texture.EncodeToJPG(-3), texture.EncodeToJPG(1));
}

TEST_F(TextureTest, BadPictureFilesAreRefusedAndLeaveTheTextureAlone) {
    Texture2D source(8, 8);
    const std::string png = source.EncodeToPNG();
    const std::string jpeg = source.EncodeToJPG(80);
    struct Case {
        const char* what;
        std::string bytes;
        const char* error;
    };
    // The message tells which check refused the bytes. Three bytes already mark a JPEG, while
    // plain text matches neither format. 8193 x 1 has few pixels but too long a side; 8192 x 4097
    // keeps to the side limit but holds 33562624 pixels, above 4096 x 4096 = 16777216. A claim of
    // 2147483647 a side is reported as unreadable, not as too large.
    const Case cases[] = {
        {"empty", "", "not a readable PNG or JPEG"},
        {"text", "hello, picture", "not a readable PNG or JPEG"},
        {"truncated PNG", png.substr(0, png.size() / 2), "not a readable PNG"},
        {"corrupt PNG", png.substr(0, 40) + std::string(png.size() - 40, 'x'),
         "not a readable PNG"},
        {"truncated JPEG", jpeg.substr(0, jpeg.size() / 2), "not a readable JPEG"},
        {"JPEG header only", jpeg.substr(0, 3), "not a readable JPEG"},
        {"side above 8192", PngHeader(8193, 1), "picture too large"},
        {"more than 4096 x 4096", PngHeader(8192, 4097), "picture too large"},
        {"huge claim", PngHeader(0x7FFFFFFF, 0x7FFFFFFF), "not a readable PNG"},
    };
    for (const Case& c : cases) {
        Texture2D texture(3, 2);
        ASSERT_TRUE(texture.SetPixel(0, 0, {1, 0, 0, 1}));
        std::string error;
        EXPECT_FALSE(texture.LoadImage(c.bytes, &error)) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(texture.Width(), 3) << c.what;
        EXPECT_EQ(texture.GetPixel(0, 0), (Color{1, 0, 0, 1})) << c.what;
    }
}

TEST_F(TextureTest, OutOfRangeWrongSizedAndUnreadableAccessIsAnErrorThatWritesNothing) {
    struct Case {
        const char* what;
        std::function<bool(Texture2D&)> act;  // true when the call reported success
        const char* error;
    };
    const Case cases[] = {
        {"read left of the texture", [](Texture2D& t) { return t.GetPixel(-1, 0).has_value(); },
         "outside"},
        {"write above the texture",
         [](Texture2D& t) {
             return t.SetPixel(0, 2, {1, 1, 1, 1});
         },
         "outside"},
        {"block past the edge",
         [](Texture2D& t) { return t.SetPixels(1, 0, 2, 2, std::vector<Color>(4)); }, "outside"},
        {"too few colours", [](Texture2D& t) { return t.SetPixels(std::vector<Color>(3)); },
         "3 colours for 2x2"},
        {"too many bytes colours",
         [](Texture2D& t) { return t.SetPixels32(std::vector<Color32>(5)); }, "5 colours"},
        {"no active target",
         [](Texture2D& t) {
             return t.ReadPixels({0, 0, 1, 1}, 0, 0);
         },
         "no render target"},
        {"rectangle past the target",
         [](Texture2D& t) {
             eng::RenderTarget::SetActive(eng::RenderTarget::GetTemporary(2, 2));
             return t.ReadPixels({1, 1, 2, 2}, 0, 0);
         },
         "outside the render target"},
        {"rectangle past the texture",
         [](Texture2D& t) {
             // The rectangle fits the 4 x 4 target, so just the place in the texture is wrong: 1 +
             // 2 = 3 is past its 2.
             eng::RenderTarget::SetActive(eng::RenderTarget::GetTemporary(4, 4));
             return t.ReadPixels({0, 0, 2, 2}, 1, 1);
         },
         "does not fit"},
        {"unreadable",
         [](Texture2D& t) {
             t.Apply(false, true);
             return t.SetPixel(0, 0, {1, 1, 1, 1}) || !t.GetPixels().empty() ||
                    !t.EncodeToPNG().empty();
         },
         "not readable"},
    };
    for (const Case& c : cases) {
        // Cases set the active target and log messages, so both are reset here; otherwise what an
        // earlier case left could supply a target where none is wanted, or satisfy the message
        // check.
        eng::RenderTarget::SetActive(nullptr);
        console.Clear();
        Texture2D texture(2, 2);
        ASSERT_TRUE(texture.SetPixel(1, 1, {0, 1, 0, 1}));
        EXPECT_FALSE(c.act(texture)) << c.what;
        EXPECT_TRUE(console.Contains(c.error)) << c.what;
        texture.Apply(false, false);
        // The last case leaves the texture unreadable, so its pixels cannot be compared. For the
        // others the green texel, last in the order from the bottom left, must still be the one
        // thing there.
        if (texture.IsReadable()) {
            EXPECT_EQ(texture.GetPixels32(), (std::vector<Color32>{{}, {}, {}, {0, 255, 0, 255}}))
                << c.what;
        }
    }
}

TEST_F(TextureTest, ReadPixelsCopiesARectangleOfTheTargetAsItsPixelsRead) {
    // Targets of one colour, of spread bytes and of floats, read at an offset into a texture with
    // and without alpha: each texel is the target's pixel, opaque in RGB24.
    for (const auto format :
         {eng::RenderTargetFormat::ARGB32, eng::RenderTargetFormat::ARGBFloat}) {
        for (const bool spread : {false, true}) {
            auto target = eng::RenderTarget::GetTemporary(5, 4, 0, format);
            target->Fill(0, 0, 5, 4, {0.2f, 0.4f, 0.6f, 0.5f});
            if (spread) target->Fill(1, 1, 2, 2, {0.9f, 0.1f, 0.3f, 0.25f});
            eng::RenderTarget::SetActive(target);
            for (const auto textureFormat :
                 {eng::TextureFormat::RGBA32, eng::TextureFormat::RGB24}) {
                SCOPED_TRACE(static_cast<int>(format) * 100 + spread * 10 +
                             (textureFormat == eng::TextureFormat::RGB24));
                Texture2D texture(4, 4, textureFormat);
                const Color32 corner = texture.GetPixels32()[0];
                ASSERT_TRUE(texture.ReadPixels({1, 0, 3, 3}, 1, 1));
                const std::vector<Color32> texels = texture.GetPixels32();
                for (int y = 0; y < 3; ++y) {
                    for (int x = 0; x < 3; ++x) {
                        // The rectangle starts at (1, 0) and lands at (1, 1), so target pixel (1,
                        // 0) goes to texel 1 * 4 + 1 = 5. Rows move up by one: the second fill, at
                        // target rows 1 and 2, shows up in texel rows 2 and 3.
                        Color32 expected = target->Pixel32(1 + x, y);
                        if (textureFormat == eng::TextureFormat::RGB24) expected.a = 255;
                        EXPECT_EQ(texels[static_cast<size_t>(y + 1) * 4 + x + 1], expected)
                            << x << ", " << y;
                    }
                }
                EXPECT_EQ(texels[0], corner) << "outside the rectangle, as it was";
            }
        }
    }
    eng::RenderTarget::SetActive(nullptr);
}

TEST_F(TextureTest, SavingWritesWholeFilesAndAFailedSaveKeepsThePreviousOne) {
    const auto folder = engine->DataPath();
    Texture2D first(1, 1);
    ASSERT_TRUE(first.SetPixel(0, 0, {1, 0, 0, 1}));
    ASSERT_TRUE(first.SavePng(folder / "shot.png"));
    const std::string saved = ReadFile(folder / "shot.png");
    EXPECT_EQ(saved, first.EncodeToPNG());

    Texture2D unreadable(1, 1);
    unreadable.Apply(false, true);
    EXPECT_FALSE(unreadable.SavePng(folder / "shot.png"));
    // The folder is given something inside, so a file cannot simply replace it and the save has to
    // fail; its contents must survive the attempt.
    std::filesystem::create_directories(folder / "taken.png" /
                                        "inside");  // a folder where the file would go
    EXPECT_FALSE(first.SavePng(folder / "taken.png"));
    EXPECT_TRUE(std::filesystem::exists(folder / "taken.png" / "inside"));
    EXPECT_TRUE(console.Contains("cannot write"));
    EXPECT_EQ(ReadFile(folder / "shot.png"), saved);

    ASSERT_TRUE(first.SaveJpg(folder / "shot.jpg", 90));
    auto jpeg = Texture2D::Decode(ReadFile(folder / "shot.jpg"), nullptr);
    ASSERT_TRUE(jpeg);
    // JPEG is lossy, so pure red comes back near 255 and not exactly.
    EXPECT_GT(jpeg->GetPixels32()[0].r, 230);
}

TEST_F(TextureTest, PictureFilesLoadAsTexturesAndAsWholeSprites) {
    auto texture = eng::Resources::Load<Texture2D>("Pictures/wide");
    ASSERT_TRUE(texture);
    auto sprite = eng::Resources::Load<eng::Sprite>("Pictures/wide");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Texture(), texture);
    EXPECT_EQ(sprite->GetRect(), (eng::Rect{0, 0, 4, 2}));
    // The pivot is in pixels, the centre of 4 x 2. Bounds are in units at 100 pixels each: half of
    // 4 pixels is 2, or 0.02.
    EXPECT_EQ(sprite->Pivot(), (eng::Vector2{2, 1}));
    EXPECT_FLOAT_EQ(sprite->GetBounds().extents.x, 0.02f);
    EXPECT_FLOAT_EQ(sprite->GetBounds().extents.y, 0.01f);
    EXPECT_EQ(eng::Resources::Load<Texture2D>("Pictures/photo")->Width(), 4);
}

}  // namespace
