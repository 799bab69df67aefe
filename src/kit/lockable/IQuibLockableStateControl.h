#pragma once
// A lockable item that can be unlocked by a rewarded video: the key its video is requested for,
// and the call when that video was watched.
#include <string>

namespace kit {

class IQuibLockableStateControl {
public:
    virtual ~IQuibLockableStateControl() = default;
    virtual std::string GetRVKey() = 0;
    virtual void OnRvReleased() = 0;
};

}  // namespace kit
