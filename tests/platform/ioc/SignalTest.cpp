#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ioc/Signal.h"

namespace {

struct TripleSignal : ioc::Signal<int, std::string, bool> {};
struct PingSignal : ioc::Signal<> {};

struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnTriple(int n, const std::string& s, bool b) {
        log->push_back(name + " " + std::to_string(n) + s + (b ? "!" : "."));
    }
    void OnPing() { log->push_back(name); }
};

TEST(SignalTest, ListenersRunInOrderWithThePayload) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    TripleSignal signal;
    signal.AddListener(&a, &Listener::OnTriple);
    signal.AddListener(
        [&](int n, const std::string&, bool) { log.push_back("fn " + std::to_string(n)); });
    signal.AddOnce(&b, &Listener::OnTriple);
    signal.AddListener(&a, &Listener::OnTriple);  // already there: not added twice
    signal.Dispatch(3, "x", true);
    signal.Dispatch(4, "y", false);
    EXPECT_EQ(log, (std::vector<std::string>{"a 3x!", "fn 3", "b 3x!", "a 4y.", "fn 4"}));
}

TEST(SignalTest, RemovingListeners) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    PingSignal signal;
    const auto fill = [&] {
        signal.RemoveAllListeners();
        signal.AddListener(&a, &Listener::OnPing);
        signal.AddListener(&b, &Listener::OnPing);
        signal.AddListener([&] { log.push_back("a's fn"); }, &a);
        log.clear();
    };
    struct Case {
        const char* what;
        std::function<void()> remove;
        std::vector<std::string> left;
    };
    const std::vector<Case> cases = {
        {"by owner and method",
         [&] { signal.RemoveListener(&a, &Listener::OnPing); },
         {"b", "a's fn"}},
        {"by owner", [&] { signal.RemoveListeners(&a); }, {"b"}},
        {"all", [&] { signal.RemoveAllListeners(); }, {}},
        {"another method of the owner",
         [&] { signal.RemoveListener(&a, &Listener::OnTriple); },
         {"a", "b", "a's fn"}},
    };
    for (const Case& c : cases) {
        fill();
        c.remove();
        signal.Dispatch();
        EXPECT_EQ(log, c.left) << c.what;
    }
}

TEST(SignalTest, DispatchGoesOverTheListenersOfItsStart) {
    std::vector<std::string> log;
    Listener late{&log, "late"}, victim{&log, "victim"};
    PingSignal signal;
    signal.AddListener([&] {
        log.push_back("first");
        signal.AddListener(&late, &Listener::OnPing);
        signal.RemoveListener(&victim, &Listener::OnPing);
    });
    signal.AddListener(&victim, &Listener::OnPing);
    signal.AddOnce([&] {
        log.push_back("once");
        signal.Dispatch();  // re-entrant: the once-listener is gone already
    });
    signal.Dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "once", "first", "late"}));
    EXPECT_EQ(signal.ListenerCount(), 2u);
}

TEST(SignalTest, AnExceptionLeavesTheDispatch) {
    std::vector<std::string> log;
    PingSignal signal;
    signal.AddListener([] { throw std::runtime_error("boom"); });
    signal.AddListener([&] { log.push_back("after"); });
    EXPECT_THROW(signal.Dispatch(), std::runtime_error);
    EXPECT_TRUE(log.empty());
}

}  // namespace
