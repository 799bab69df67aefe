#pragma once
// A wait in real time for routines, fixed when it is made:
//   co_yield QBWait(0.25f);
// The routine resumes once the real time since start-up passes the moment of construction plus
// the seconds, whatever the time scale.
#include "engine/Routine.h"

namespace kit {

class QBWait {
public:
    explicit QBWait(float seconds);

    // The wait as a nested routine, tested once a frame; implicit, so that a routine can yield
    // the wait itself.
    operator eng::Routine() const;

private:
    static eng::Routine Wait(double until);

    double until_;
};

}  // namespace kit
