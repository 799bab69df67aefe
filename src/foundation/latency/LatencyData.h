#pragma once
// Estimates a one-way latency from timed exchanges: mark the start and the end of each exchange;
// after NUM_OF_SAMPLES of them the latency is the mean of the half exchange times, outliers left
// out. The clock is real time since start-up, so an exchange that spans a scene load is measured
// correctly.
#include <list>

namespace foundation {

class LatencyData {
public:
    static constexpr int NUM_OF_SAMPLES = 10;

    LatencyData() { Reset(); }

    void Reset() { samplesList_.clear(); }
    void StartSample();
    // Appends half the time since the last StartSample, whatever the count.
    void EndSample();
    // True when exactly NUM_OF_SAMPLES samples are held.
    bool IsFinished() const { return samplesList_.size() == NUM_OF_SAMPLES; }

    // The mean of the samples within 35 % of their mean (the mean of all when none is); 0 when
    // there are none. The stored samples are not changed, so asking twice gives the same answer.
    float CalcLatency() const;

    const std::list<float>& Samples() const { return samplesList_; }

private:
    // Writes " CalcAverage " to the console; 0 for an empty list.
    static float CalcAverage(const std::list<float>& samples);

    std::list<float> samplesList_;
    float lastTime_ = 0;
};

}  // namespace foundation
