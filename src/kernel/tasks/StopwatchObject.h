#pragma once
// An elapsed-time stopwatch on the engine's real-time clock (so virtual runs stay repeatable),
// and the ticker service's named stopwatch record.
#include <string>

namespace kernel {

class Stopwatch {
public:
    void Start();
    void Stop();
    bool IsRunning() const { return running_; }
    // Seconds counted while running, the current run included.
    double ElapsedSeconds() const;

private:
    double elapsed_ = 0;    // of the runs that ended
    double startedAt_ = 0;  // real time at the current run's start
    bool running_ = false;
};

struct StopwatchObject {
    Stopwatch stopwatch;  // made fresh, not running
    std::string id;
};

}  // namespace kernel
