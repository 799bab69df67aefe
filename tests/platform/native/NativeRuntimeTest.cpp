// The native side's message queue: what it sends waits for the frame's Input phase and arrives in
// order, each message on its own.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "platform/native/NativeBridge.h"
#include "platform/native/NativeRuntime.h"

namespace native {
namespace {

// Each case puts a failing message between two good ones in the same frame. The failure must cost
// only its own message: both neighbours arrive in order, one exception is logged and the queue
// ends empty.
TEST(NativeRuntime, AMessageWhoseReceiverFailsIsDroppedAndTheFramesLaterMessagesStillArrive) {
    eng::test::ConsoleCapture console;
    eng::test::TestEngine engine;
    Runtime& runtime = Runtime::Current();
    std::vector<std::string> delivered;
    const ObjectPtr proxy = MakeProxy("com.example.Receiver");
    // The function keeps a reference to the local `delivered`, so the proxy has to be withdrawn
    // before this test returns.
    proxy->Define("record", [&](const Args& args) {
        delivered.push_back(ValueAs<std::string>(args.at(0)));
        return Value{};
    });
    proxy->Define("throwError", [](const Args&) -> Value { throw std::runtime_error("bad path"); });
    // An int is not a std::exception and carries no text, so the expected log line stops after
    // "dropped" with no reason.
    proxy->Define("throwOther", [](const Args&) -> Value { throw 7; });
    runtime.OfferProxy(proxy);

    struct Case {
        const char* method;
        const char* logged;
    };
    const Case cases[] = {
        {"throwError", "native: com.example.Receiver.throwError failed and was dropped: bad path"},
        {"throwOther", "native: com.example.Receiver.throwOther failed and was dropped"},
    };
    for (const Case& c : cases) {
        delivered.clear();
        console.Clear();
        // CallProxy only queues; the three messages are delivered together by the single frame
        // below.
        runtime.CallProxy("com.example.Receiver", "record", Args{std::string("before")});
        runtime.CallProxy("com.example.Receiver", c.method, Args{});
        runtime.CallProxy("com.example.Receiver", "record", Args{std::string("after")});
        engine.RunFrames(1);
        EXPECT_EQ(delivered, (std::vector<std::string>{"before", "after"})) << c.method;
        EXPECT_EQ(console.Texts(eng::LogKind::Exception), std::vector<std::string>{c.logged})
            << c.method;
        EXPECT_EQ(runtime.PendingCount(), 0u) << c.method;
    }
    // The runtime is shared beyond this test, and the proxy's functions refer to locals that end
    // here.
    runtime.WithdrawProxy(proxy);
}

}  // namespace
}  // namespace native
