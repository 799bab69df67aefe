#include "foundation/latency/LatencyData.h"

#include <cmath>

#include "engine/Console.h"
#include "engine/Time.h"

namespace foundation {

namespace {
constexpr float kOutlierDeviation = 0.35f;
}

void LatencyData::StartSample() { lastTime_ = eng::Time::RealTimeSinceStartup(); }

void LatencyData::EndSample() {
    samplesList_.push_back((eng::Time::RealTimeSinceStartup() - lastTime_) * 0.5f);
}

float LatencyData::CalcLatency() const {
    const float average = CalcAverage(samplesList_);
    std::list<float> kept;
    for (const float v : samplesList_) {
        // A mean of 0 means every sample is 0: none deviates.
        if (average == 0 || std::abs(v - average) / average <= kOutlierDeviation) kept.push_back(v);
    }
    // Samples so spread that none is near the mean: the plain mean is the best estimate left.
    if (kept.empty()) kept = samplesList_;
    return CalcAverage(kept);
}

float LatencyData::CalcAverage(const std::list<float>& samples) {
    eng::Console::Log(" CalcAverage ");
    if (samples.empty()) return 0;
    float sum = 0;
    for (const float v : samples) sum += v;
    return sum / static_cast<float>(samples.size());
}

}  // namespace foundation
