/*
 * Runs the commands bound to a signal. CommandBinding::Run starts one CommandRun for a sequence,
 * or one per command otherwise, and each run makes, injects and executes its commands in Next. A
 * retained command parks its run in the binder's held_ list; its later Release or Fail arrives at
 * Finished, which resumes or ends the run. Every run of one dispatch shares the same payload.
 */
#include "platform/ioc/CommandBinder.h"

#include <algorithm>

#include "platform/ioc/Context.h"

namespace ioc {

namespace detail {

namespace {
// Resolves a command's injection points from its dispatch's values first (unnamed points only),
// then from the context.
class PayloadVisitor : public BinderVisitor {
public:
    PayloadVisitor(InjectionBinder& binder, const std::shared_ptr<const Payload>& payload)
        : BinderVisitor(binder), payload_(payload) {}

protected:
    meta::Resolved Resolve(const meta::InjectRequest& request) override {
        // A named injection point skips the payload and is resolved by the context alone.
        if (payload_ && request.name.empty()) {
            for (const auto& value : payload_->values) {
                if (value.key != request.key) continue;
                if (value.owner) return {value.object, value.owner};
                // A value without an owner of its own lives in the payload, so the returned
                // pointer shares ownership of the whole payload and keeps it alive with the
                // command's use of it.
                return {value.object,
                        std::shared_ptr<void>(std::const_pointer_cast<Payload>(payload_),
                                              value.object)};
            }
        }
        return BinderVisitor::Resolve(request);
    }

private:
    const std::shared_ptr<const Payload>& payload_;
};
}  // namespace

CommandRun::CommandRun(CommandBinder& binder, std::vector<CommandType> commands,
                       std::shared_ptr<const Payload> payload)
    : binder_(binder), commands_(std::move(commands)), payload_(std::move(payload)) {}

void CommandRun::Drop() {
    // Cut first, so that a command kept alive elsewhere cannot call back into this run.
    if (current_) current_->run_ = nullptr;
    current_ = nullptr;
    currentOwner_.reset();
}

void CommandRun::Next() {
    // Unhold may drop the binder's share of this run, so a local one keeps it alive until the
    // return.
    const auto self = shared_from_this();
    InjectionBinder& injection = binder_.injection_;
    try {
        while (next_ < commands_.size()) {
            // next_ moves on before the command runs, so a resumed run starts with the following
            // command.
            const CommandType& type = commands_[next_++];
            const meta::TypeInfo* info = injection.Registry().Find(type.type);
            if (!info)
                throw InjectionError("command " + injection.TypeName(type.type) +
                                     " is not registered");
            auto owner = info->CreateShared();
            if (!owner) throw InjectionError(info->FullName() + " cannot be made");
            auto* command = static_cast<Command*>(type.asCommand(owner.get()));
            command->context_ = &binder_.context_;
            command->run_ = this;
            current_ = command;
            currentOwner_ = std::move(owner);
            PayloadVisitor visitor(injection, payload_);
            injection.InjectObject(currentOwner_.get(), *info, visitor);

            // While this is set, Release and Fail only record flags, which are read below; the
            // sequence therefore advances from this loop and not from inside Execute.
            command->executing_ = true;
            command->Execute();
            command->executing_ = false;
            if (command->IsRetained()) {
                // Once Next returns, the held_ entry keeps the run alive, and current_ stays set
                // for Finished to match.
                binder_.Hold(self);
                return;
            }
            // Copied first, as Drop may destroy the command.
            const bool failed = command->failed_;
            Drop();
            if (failed) break;
        }
    } catch (...) {
        // An exception abandons the remaining commands; the run lets go of its command and its
        // held_ entry before passing it on.
        Drop();
        binder_.Unhold(*this);
        throw;
    }
    binder_.Unhold(*this);
}

void CommandRun::Finished(Command& command) {
    // Only the command being waited for can move the run on.
    if (&command != current_) return;
    const auto self = shared_from_this();
    // The released command goes when this call returns, not while its Release still runs.
    const auto released = std::move(currentOwner_);
    const bool failed = command.failed_;
    Drop();
    if (failed) {
        binder_.Unhold(*this);
        return;
    }
    Next();
}

}  // namespace detail

CommandBinding::CommandBinding(CommandBinder& binder, std::type_index signal, std::string name)
    : binder_(binder), signal_(signal), name_(std::move(name)) {}

void CommandBinding::Run(std::shared_ptr<const detail::Payload> payload) {
    if (once_) {
        // A one-time binding leaves the binder before its commands run, so GetBinding no longer
        // finds it during them.
        detach_();
        binder_.Remove(*this);
    }
    if (sequence_) {
        std::make_shared<detail::CommandRun>(binder_, commands_, payload)->Next();
        return;
    }
    // Side by side: each command on its own, none waiting for another.
    const auto commands = commands_;
    // Separate runs keep a Retain or Fail to its own command, but an exception leaves the loop and
    // the later commands do not start.
    for (const auto& command : commands) {
        std::make_shared<detail::CommandRun>(binder_, std::vector{command}, payload)->Next();
    }
}

CommandBinder::CommandBinder(Context& context, InjectionBinder& injection)
    : context_(context), injection_(injection) {}

CommandBinding* CommandBinder::GetBinding(std::type_index signal, std::string_view name) const {
    for (const auto& binding : bindings_) {
        if (binding->signal_ == signal && binding->name_ == name) return binding.get();
    }
    return nullptr;
}

bool CommandBinder::Unbind(std::type_index signal, std::string_view name) {
    bool removed = false;
    std::erase_if(bindings_, [&](const std::shared_ptr<CommandBinding>& binding) {
        if (binding->signal_ != signal || binding->name_ != name) return false;
        // Detaches the binding from its signal; runs already in held_ are untouched and can still
        // be released.
        binding->detach_();
        removed = true;
        return true;
    });
    return removed;
}

void CommandBinder::Remove(const CommandBinding& binding) {
    std::erase_if(bindings_, [&](const auto& b) { return b.get() == &binding; });
}

void CommandBinder::Hold(std::shared_ptr<detail::CommandRun> run) {
    // A resumed sequence is still listed when its next command is retained, so a second entry is
    // avoided.
    if (std::find(held_.begin(), held_.end(), run) == held_.end()) held_.push_back(std::move(run));
}

void CommandBinder::Unhold(const detail::CommandRun& run) {
    // Does nothing for a run that was never held.
    std::erase_if(held_, [&](const auto& r) { return r.get() == &run; });
}

}  // namespace ioc
