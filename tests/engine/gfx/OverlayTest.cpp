/*
 * Checks the record of overlay draws that a behaviour's hook leaves behind each frame. The painter
 * sets depth and colour, draws, and puts the colour back; the tests then read the record after
 * running frames. Colour, depth and record are shared by the whole program, so a new engine has to
 * reset them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Overlay.h"
#include "engine/gfx/Texture2D.h"
#include "engine/test/TestEngine.h"

namespace {

using eng::Color;
using eng::Overlay;
using eng::Rect;

// Draws its texture at its depth every frame while it lives.
class Painter : public eng::Behaviour {
public:
    std::shared_ptr<eng::Texture2D> texture = std::make_shared<eng::Texture2D>(1, 1);
    int depth = 0;
    Color color = Color::White();
    void DrawOverlay() override {
        const Color before = Overlay::GetColor();
        Overlay::SetDepth(depth);
        Overlay::SetColor(color);
        Overlay::DrawTexture({0, 0, 100, 50}, texture);
        // A null texture must leave no record, which is why the tests expect one draw and not two.
        Overlay::DrawTexture({0, 0, 1, 1}, nullptr);  // nothing to draw
        Overlay::SetColor(before);
    }
};

TEST(OverlayTest, EachPassRecordsWhatTheHooksDrewWithTheirColourAndDepth) {
    eng::test::TestEngine driver;
    auto* painter = eng::SceneObject::Create("painter")->AddComponent<Painter>();
    painter->depth = -1;
    painter->color = {0, 0, 0, 0.25f};
    driver.RunFrames(1);
    ASSERT_EQ(Overlay::Drawn().size(), 1u);
    // This refers into the record, so it is used only before more frames replace it.
    const eng::OverlayDraw& draw = Overlay::Drawn()[0];
    EXPECT_EQ(draw.rect, (Rect{0, 0, 100, 50}));
    EXPECT_EQ(draw.texture, painter->texture);
    EXPECT_EQ(draw.color, (Color{0, 0, 0, 0.25f}));
    EXPECT_EQ(draw.depth, -1);
    EXPECT_EQ(Overlay::GetColor(), Color::White());  // the painter put the colour back

    driver.RunFrames(3);
    EXPECT_EQ(Overlay::Drawn().size(), 1u);  // one frame's record, not an accumulation

    eng::SceneObject::Destroy(painter->Owner());
    // Destroying takes effect at a frame's end, so the second frame is the first sure to run
    // without the painter.
    driver.RunFrames(2);
    EXPECT_TRUE(Overlay::Drawn().empty());
}

// The inner scope destroys the first engine before the second starts, so what it set could only
// survive in the shared state.
TEST(OverlayTest, ANewEngineStartsWhiteAtDepthZeroWithNothingDrawn) {
    {
        eng::test::TestEngine driver;
        Overlay::SetColor(Color::Black());
        Overlay::SetDepth(5);
        eng::SceneObject::Create("painter")->AddComponent<Painter>();
        driver.RunFrames(1);
    }
    eng::test::TestEngine driver;
    EXPECT_EQ(Overlay::GetColor(), Color::White());
    EXPECT_EQ(Overlay::Depth(), 0);
    EXPECT_TRUE(Overlay::Drawn().empty());
}

}  // namespace
