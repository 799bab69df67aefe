#pragma once
// The application-level commands that only note their signal: the pause line, and the reactions
// to the social network's start and to a ticker timer's zero, which have nothing to do.
#include "engine/Console.h"
#include "platform/ioc/Command.h"

namespace kernel {

class OnApplicationPauseCommand : public ioc::Command {
public:
    void Execute() override {
        eng::Console::Log("OnApplicationPauseCommand -------------------->");
    }
};

class OnSocialNetworkInitCommand : public ioc::Command {
public:
    void Execute() override {}
};

class OnTimerLoopCompleteCommand : public ioc::Command {
public:
    void Execute() override {}
};

}  // namespace kernel
