#pragma once
// The native side of the running engine: its classes by name, the proxies the game offers it,
// and the road back into the game. Whatever the native side sends (a text message to a scene
// object by name, a call on an offered proxy) waits in one queue and is delivered in order in
// the frame's Input phase, on the main thread; messages sent while the queue is delivered wait
// for the next frame. A message to an object that does not exist is dropped with a warning; one
// whose receiver throws is logged and dropped, and the messages after it are still delivered.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/native/NativeObject.h"

namespace eng {
class Engine;
}

namespace native {

class StandInNativeSide;

class Runtime {
public:
    using Constructor = std::function<ObjectPtr(const Args&)>;

    explicit Runtime(eng::Engine& engine);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime of the current engine, made on first use.
    static Runtime& Current();

    // `statics` carries the class's static methods and fields.
    void DefineClass(const std::string& name, ObjectPtr statics, Constructor constructor = {});
    ObjectPtr FindClass(const std::string& name) const;
    ObjectPtr Construct(const std::string& name, const Args& args) const;

    // One proxy per interface name; a later offer replaces the earlier one.
    void OfferProxy(const ObjectPtr& proxy);
    void WithdrawProxy(const ObjectPtr& proxy);
    ObjectPtr FindProxy(const std::string& interfaceName) const;

    void SendMessage(std::string objectName, std::string method, std::string text);
    void CallProxy(std::string interfaceName, std::string method, Args args);
    size_t PendingCount() const { return queue_.size(); }

    // The scripted native side that answers the game's calls in this program.
    StandInNativeSide& StandIn() { return *standIn_; }

private:
    struct Delivery {
        bool toProxy;
        std::string target;
        std::string method;
        Args args;
    };
    void Deliver();
    void DeliverOne(const Delivery& delivery);

    struct ClassEntry {
        ObjectPtr statics;
        Constructor constructor;
    };
    std::map<std::string, ClassEntry> classes_;
    std::map<std::string, ObjectPtr> proxies_;
    std::deque<Delivery> queue_;
    std::unique_ptr<StandInNativeSide> standIn_;
};

}  // namespace native
