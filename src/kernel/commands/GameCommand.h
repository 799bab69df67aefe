#pragma once
// Base of the framework's commands that log: lines go through the injected console logger under
// the command's own class name.
#include <memory>
#include <string>
#include <string_view>

#include "engine/Logger.h"
#include "platform/ioc/Command.h"

namespace kernel {

class GameCommand : public ioc::Command {
public:
    std::shared_ptr<eng::Logger> logger;
    std::string Tag;

    template <class I>
    void Inject(I& in) {
        in(logger);
    }

protected:
    explicit GameCommand(std::string tag) { SetTag(std::move(tag)); }
    void SetTag(std::string tag) { Tag = std::move(tag); }
    // "Tag: message" on the console.
    void Log(std::string_view message, eng::LogKind kind = eng::LogKind::Log) const;
    // The message alone, without the tag.
    void LogUntagged(std::string_view message) const;
};

}  // namespace kernel
