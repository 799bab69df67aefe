#pragma once
// What the studio kit reaches of the publishing services above it: analytics events with one
// parameter, and the SDK's bookkeeping of music pauses. The publishing layer binds its own
// implementations in the game context; until it does, the do-nothing forms below serve.
#include <cstdint>
#include <string>

namespace kernel {

class IKitAnalytics {
public:
    virtual ~IKitAnalytics() = default;
    // One analytics event with a single parameter.
    virtual void LogEvent(const std::string& eventName, const std::string& key,
                          const std::string& value) = 0;
};

class IGameMusicPauseNotice {
public:
    virtual ~IGameMusicPauseNotice() = default;
    // The game paused (true) or resumed its music for the named caller.
    virtual void PauseGameMusicEventNotification(int64_t attributes, bool pause,
                                                 const std::string& caller) = 0;
};

class NullKitAnalytics : public IKitAnalytics {
public:
    void LogEvent(const std::string&, const std::string&, const std::string&) override {}
};

class NullGameMusicPauseNotice : public IGameMusicPauseNotice {
public:
    void PauseGameMusicEventNotification(int64_t, bool, const std::string&) override {}
};

}  // namespace kernel
