#include "kernel/tasks/RoutineStepper.h"

#include <type_traits>
#include <variant>

#include "engine/Time.h"
#include "foundation/log/CoreLogger.h"
#include "foundation/log/LoggerModules.h"

namespace kernel {

RoutineStepper::RoutineStepper(eng::Routine routine) { stack_.push_back(std::move(routine)); }

bool RoutineStepper::Step() {
    while (!stack_.empty()) {
        if (!stack_.back().MoveNext()) {
            stack_.pop_back();
            continue;  // the routine that waited on the nested one goes on at once
        }
        eng::WaitValue& wait = stack_.back().Current();
        if (eng::Routine* nested = std::get_if<eng::Routine>(&wait)) {
            eng::Routine inner = std::move(*nested);
            stack_.push_back(std::move(inner));
            continue;
        }
        wait_ = std::move(wait);
        if (const auto* s = std::get_if<eng::Seconds>(&wait_)) {
            resumeAt_ = eng::Time::GameTime() + static_cast<double>(s->value);
        } else if (const auto* r = std::get_if<eng::RealSeconds>(&wait_)) {
            resumeAt_ = eng::Time::RealTimeSinceStartup() + static_cast<double>(r->value);
        }
        return true;
    }
    return false;
}

bool RoutineStepper::WaitIsOver() const {
    return std::visit(
        [&](const auto& w) -> bool {
            using W = std::decay_t<decltype(w)>;
            if constexpr (std::is_same_v<W, eng::Seconds>) {
                return eng::Time::GameTime() >= resumeAt_;
            } else if constexpr (std::is_same_v<W, eng::RealSeconds>) {
                return eng::Time::RealTimeSinceStartup() >= resumeAt_;
            } else if constexpr (std::is_same_v<W, eng::RoutineHandle>) {
                return w.IsDone();
            } else if constexpr (std::is_same_v<W, eng::AsyncOperationPtr>) {
                return !w || w->IsDone();
            } else {
                return true;
            }
        },
        static_cast<const eng::WaitValue::variant&>(wait_));
}

void RoutineStepper::LogGaveUp(const std::string& taskName) {
    foundation::CoreLogger::LogError(
        foundation::LoggerModules::Tasks,
        "task [" + taskName + "] cannot end without frames passing; Handle ends it with Timeout");
}

}  // namespace kernel
