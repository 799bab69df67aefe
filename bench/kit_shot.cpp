// The pixel work of a character snapshot on a 1080 x 1920 capture: the alpha recovery from the
// black and white captures, and the bilinear down-scaling to half the size, each beside a plain
// copy of the same pixels (goal: within 3 times the copy).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "engine/Random.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Texture2D.h"
#include "kit/base/TextureCompress.h"
#include "kit/shots/QuibShot.h"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

// A figure over the background: the black capture shows it over black, the white one over white.
struct Captures {
    eng::Texture2D black{kWidth, kHeight};
    eng::Texture2D white{kWidth, kHeight};
    Captures() {
        std::vector<eng::Color> overBlack(static_cast<size_t>(kWidth) * kHeight);
        std::vector<eng::Color> overWhite(overBlack.size());
        eng::Random::Seed(1);
        for (size_t i = 0; i < overBlack.size(); ++i) {
            const float a = (i % 3 == 0) ? 0.0f : eng::Random::Value();
            const eng::Color c{eng::Random::Value(), eng::Random::Value(), eng::Random::Value(), 1};
            overBlack[i] = {c.r * a, c.g * a, c.b * a, 1};
            overWhite[i] = {c.r * a + 1 - a, c.g * a + 1 - a, c.b * a + 1 - a, 1};
        }
        (void)black.SetPixels(overBlack);
        (void)white.SetPixels(overWhite);
    }
};

Captures& Shared() {
    static Captures captures;
    return captures;
}

// The yardstick: a copy of the capture's pixel bytes (4 a pixel, as the texture keeps them).
void BM_PlainCopy(benchmark::State& state) {
    const std::vector<eng::Color32> source = Shared().white.GetPixels32();
    std::vector<eng::Color32> copy(source.size());
    for (auto _ : state) {
        std::copy(source.begin(), source.end(), copy.begin());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);

void BM_AlphaRecovery(benchmark::State& state) {
    Captures& captures = Shared();
    eng::Texture2D white(kWidth, kHeight);
    for (auto _ : state) {
        state.PauseTiming();
        (void)white.SetPixels32(captures.white.GetPixels32());
        state.ResumeTiming();
        kit::QuibShot::CorrectWhiteBgTextureColors(white, captures.black);
    }
}
BENCHMARK(BM_AlphaRecovery)->Unit(benchmark::kMillisecond);

void BM_SizeDownscale(benchmark::State& state) {
    Captures& captures = Shared();
    eng::Screen::SetSize(kHeight, kWidth);  // the shorter side (1080) becomes 540
    for (auto _ : state) {
        benchmark::DoNotOptimize(kit::TextureCompress::Size(captures.white, 0.5f));
    }
}
BENCHMARK(BM_SizeDownscale)->Unit(benchmark::kMillisecond);

}  // namespace
