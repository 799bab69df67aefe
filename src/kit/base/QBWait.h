#pragma once
// A wait in real time for routines, fixed when it is made:
//   co_yield QBWait(0.25f);
// The routine resumes once the real time since start-up passes the moment of construction plus
// the seconds, whatever the time scale. Reset ends the wait at its next step.
#include <memory>

#include "engine/Routine.h"

namespace kit {

class QBWait {
public:
    explicit QBWait(float seconds);

    // The wait as a nested routine, tested once a frame; implicit, so that a routine can yield
    // the wait itself.
    operator eng::Routine() const;

    // True while the end is still ahead.
    [[nodiscard]] bool KeepWaiting() const;
    [[nodiscard]] bool Current() const { return KeepWaiting(); }
    void Reset() { *m_end = 0; }

private:
    static eng::Routine Wait(std::shared_ptr<const double> end);

    std::shared_ptr<double> m_end;  // shared with the routine, so Reset reaches it
};

}  // namespace kit
