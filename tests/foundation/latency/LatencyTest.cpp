/*
 * Times simulated exchanges on the engine's virtual clock and checks the latency computed from
 * them. A sample is half the length of its exchange, and the result is their mean with strong
 * outliers left out. Start and end must enclose the frames that are run, since only running frames
 * moves the clock.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/Console.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "foundation/latency/LatencyData.h"

namespace {

using foundation::LatencyData;

class LatencyTest : public ::testing::Test {
protected:
    // Each exchange lasts `frames` frames of the virtual clock (1/30 s each).
    void Exchange(int frames) {
        data.StartSample();
        engine.RunFrames(frames);
        data.EndSample();
    }
    void Exchanges(std::initializer_list<int> frames) {
        for (const int f : frames) Exchange(f);
    }

    eng::test::TestEngine engine{GLIMMER_CONTENT_DIR};
    eng::test::ConsoleCapture console;
    LatencyData data;
};

constexpr float kFrame = 1.0f / 30.0f;

TEST_F(LatencyTest, OutlierIsLeftOutWithoutChangingTheSamples) {
    Exchanges({6, 6, 6, 18});  // halves of 0.2 s, 0.2 s, 0.2 s and 0.6 s
    // The samples are 3, 3, 3 and 9 frames. Their plain mean would be 4.5 frames; without the 9 it
    // is 3.
    EXPECT_NEAR(data.CalcLatency(), 3 * kFrame, 1e-4f);
    EXPECT_EQ(data.Samples().size(), 4u);
    // A second calculation gives the same result because the first one removed nothing from the
    // samples.
    EXPECT_NEAR(data.CalcLatency(), 3 * kFrame, 1e-4f);
    EXPECT_EQ(console.Count(" CalcAverage "), 4);
}

TEST_F(LatencyTest, EdgeSeries) {
    EXPECT_EQ(data.CalcLatency(), 0.0f);  // no samples
    Exchanges({4, 4, 4});
    EXPECT_NEAR(data.CalcLatency(), 2 * kFrame, 1e-4f);
    data.Reset();
    // Both deviate by half the mean: the plain mean stands rather than nothing.
    Exchanges({2, 6});
    EXPECT_NEAR(data.CalcLatency(), 2 * kFrame, 1e-4f);
    data.Reset();
    // Samples of zero length give a mean of zero, and the result must still be exactly 0.
    Exchanges({0, 0});
    EXPECT_EQ(data.CalcLatency(), 0.0f);
}

TEST_F(LatencyTest, FinishedAtExactlyTenSamples) {
    for (int i = 0; i < LatencyData::NUM_OF_SAMPLES - 1; ++i) Exchange(1);
    EXPECT_FALSE(data.IsFinished());
    Exchange(1);
    EXPECT_TRUE(data.IsFinished());
    Exchange(1);
    // The check holds at ten samples only, not from ten on, so a caller has to ask after each
    // exchange or it can miss the moment.
    EXPECT_FALSE(data.IsFinished());
    data.Reset();
    EXPECT_TRUE(data.Samples().empty());
}

TEST_F(LatencyTest, AnExchangeSpanningASceneLoadIsMeasuredWhole) {
    // Belongs to the scene that is about to be replaced; its reference turning empty proves that
    // the load happened.
    const eng::Ref<eng::SceneObject> before = eng::SceneObject::Create("Before");
    engine.RunFrames(3);
    data.StartSample();
    engine.RunFrames(2);
    eng::SceneManager::LoadScene("Empty");
    engine.RunFrames(4);
    data.EndSample();
    ASSERT_FALSE(before);  // the load took place
    ASSERT_EQ(data.Samples().size(), 1u);
    // 2 frames before the load and 4 after it make 6, half of which is 3.
    EXPECT_NEAR(data.Samples().front(), 3 * kFrame, 1e-4f);
}

}  // namespace
