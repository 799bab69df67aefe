/*
 * Sums finished runs in elapsed_ and adds the current run only when read, so repeated Start or
 * Stop calls change nothing.
 */
#include "kernel/tasks/StopwatchObject.h"

#include "engine/Time.h"

namespace kernel {

namespace {
double Now() { return eng::Time::RealTimeSinceStartup(); }
}  // namespace

void Stopwatch::Start() {
    if (running_) return;
    startedAt_ = Now();
    running_ = true;
}

void Stopwatch::Stop() {
    if (!running_) return;
    elapsed_ += Now() - startedAt_;
    running_ = false;
}

double Stopwatch::ElapsedSeconds() const {
    return elapsed_ + (running_ ? Now() - startedAt_ : 0.0);
}

}  // namespace kernel
