#include "platform/native/NativeRuntime.h"

#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "platform/native/StandInNativeSide.h"

namespace native {

Runtime::Runtime(eng::Engine& engine) : standIn_(std::make_unique<StandInNativeSide>(*this)) {
    // The native side acts first, so what it sends in reply to a frame's changes arrives together.
    engine.AddPhaseHandler(eng::FramePhase::Input, [this] {
        standIn_->Tick();
        Deliver();
    });
}

// Defined here because the header only forward-declares StandInNativeSide, and unique_ptr needs
// the full type to delete it.
Runtime::~Runtime() = default;

Runtime& Runtime::Current() { return eng::Engine::Current().Subsystem<Runtime>(); }

void Runtime::DefineClass(const std::string& name, ObjectPtr statics, Constructor constructor) {
    classes_.insert_or_assign(name, ClassEntry{std::move(statics), std::move(constructor)});
}

ObjectPtr Runtime::FindClass(const std::string& name) const {
    const auto found = classes_.find(name);
    return found == classes_.end() ? nullptr : found->second.statics;
}

ObjectPtr Runtime::Construct(const std::string& name, const Args& args) const {
    const auto found = classes_.find(name);
    if (found == classes_.end() || !found->second.constructor) return nullptr;
    return found->second.constructor(args);
}

void Runtime::OfferProxy(const ObjectPtr& proxy) {
    if (proxy) proxies_.insert_or_assign(proxy->ClassName(), proxy);
}

void Runtime::WithdrawProxy(const ObjectPtr& proxy) {
    if (!proxy) return;
    const auto found = proxies_.find(proxy->ClassName());
    // Only the proxy still on offer is removed: if B replaced A under the same name, withdrawing A
    // leaves B in place.
    if (found != proxies_.end() && found->second == proxy) proxies_.erase(found);
}

ObjectPtr Runtime::FindProxy(const std::string& interfaceName) const {
    const auto found = proxies_.find(interfaceName);
    return found == proxies_.end() ? nullptr : found->second;
}

void Runtime::SendMessage(std::string objectName, std::string method, std::string text) {
    queue_.push_back(
        {false, std::move(objectName), std::move(method), Args{Value(std::move(text))}});
}

void Runtime::CallProxy(std::string interfaceName, std::string method, Args args) {
    queue_.push_back({true, std::move(interfaceName), std::move(method), std::move(args)});
}

void Runtime::Deliver() {
    std::deque<Delivery> batch;
    // Receivers may queue more while the loop runs; the swap keeps those pushes out of the batch
    // being walked.
    batch.swap(queue_);
    for (const Delivery& d : batch) {
        // Each message on its own: one whose receiver fails is logged and dropped, and the rest
        // of the frame's messages still arrive.
        try {
            DeliverOne(d);
        } catch (const std::exception& e) {
            eng::Console::LogException("native: " + d.target + "." + d.method +
                                       " failed and was dropped: " + e.what());
        } catch (...) {
            eng::Console::LogException("native: " + d.target + "." + d.method +
                                       " failed and was dropped");
        }
    }
}

void Runtime::DeliverOne(const Delivery& d) {
    if (d.toProxy) {
        const ObjectPtr proxy = FindProxy(d.target);
        // An unknown method gives an empty optional, whereas a method that returns the empty Value
        // still fills it and causes no warning.
        if (!proxy || !proxy->Invoke(d.method, d.args))
            eng::Console::LogWarning("native: no proxy method " + d.target + "." + d.method);
        return;
    }
    eng::SceneObject* target = eng::World::Current().FindByName(d.target);
    if (!target) {
        eng::Console::LogWarning("native: no object " + d.target + " for message " + d.method);
        return;
    }
    // front() is valid because SendMessage, which queues the entries with toProxy false, stores
    // exactly one text in each.
    target->SendMessage(d.method, ValueAs<std::string>(d.args.front()));
}

}  // namespace native
