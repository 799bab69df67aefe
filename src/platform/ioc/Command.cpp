#include "platform/ioc/Command.h"

#include "platform/ioc/CommandBinder.h"
#include "platform/ioc/Context.h"

namespace ioc {

InjectionBinder& Command::GetInjectionBinder() const { return context_->Injection(); }

void Command::Retain() {
    if (executing_ && !finished_) retained_ = true;
}

void Command::Release() { Finish(false); }

void Command::Fail() { Finish(true); }

void Command::Finish(bool failed) {
    if (finished_) return;
    finished_ = true;
    failed_ = failed;
    // Inside Execute the run looks at the flags when Execute returns; afterwards only a held
    // command has a run waiting for it.
    if (executing_ || !retained_ || !run_) return;
    run_->Finished(*this);  // may destroy this command
}

}  // namespace ioc
