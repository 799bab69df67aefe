#include "kit/base/QBWait.h"

#include "engine/Time.h"

namespace kit {

namespace {
double Now() { return static_cast<double>(eng::Time::RealTimeSinceStartup()); }
}  // namespace

QBWait::QBWait(float seconds) : m_end(std::make_shared<double>(Now() + seconds)) {}

QBWait::operator eng::Routine() const { return Wait(m_end); }

bool QBWait::KeepWaiting() const { return Now() < *m_end; }

eng::Routine QBWait::Wait(std::shared_ptr<const double> end) {
    while (Now() < *end) co_yield eng::NextFrame{};
}

}  // namespace kit
