#pragma once
// Base of commands, the reactions bound to signals. A command is made and injected for each
// dispatch (its signal's payload values are injectable by their types), then Execute runs. Retain
// during Execute holds the command, and in a sequence the commands after it, until Release; Fail
// ends the sequence. Release or Fail inside Execute simply ends the command when Execute returns,
// and a Retain after it no longer holds anything, so the sequence moves on exactly once. After
// Execute, Release or Fail may destroy the command: make it the command's last use of itself.
namespace ioc {

class Context;
class InjectionBinder;
namespace detail {
class CommandRun;
}

class Command {
public:
    Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;
    virtual ~Command() = default;

    virtual void Execute() = 0;

    void Retain();
    void Release();
    void Fail();
    bool IsRetained() const { return retained_ && !finished_; }
    bool IsFailed() const { return failed_; }

protected:
    // The context whose command binder made this command.
    Context& GetContext() const { return *context_; }
    InjectionBinder& GetInjectionBinder() const;

private:
    friend class detail::CommandRun;
    void Finish(bool failed);

    Context* context_ = nullptr;
    detail::CommandRun* run_ = nullptr;
    bool executing_ = false;
    bool retained_ = false;
    bool finished_ = false;
    bool failed_ = false;
};

}  // namespace ioc
