/*
 * Checks signals, which call a list of listeners with a payload. A listener is a function, or an
 * owner with one of its methods, and the owner's address is also the handle for removing it. The
 * tests fill a signal, dispatch it and compare a log whose entries stand in the order of the
 * calls. Much of this concerns changes made while a dispatch is running: a removal counts at once,
 * an addition waits for the next dispatch, and a nested dispatch works on the list as it then
 * stands.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ioc/Signal.h"

namespace {

struct TripleSignal : ioc::Signal<int, std::string, bool> {};
struct PingSignal : ioc::Signal<> {};

struct Listener {
    // Not owned; it must stay valid for as long as the listener can be called.
    std::vector<std::string>* log;
    std::string name;
    void OnTriple(int n, const std::string& s, bool b) {
        // Listener a with 3, "x" and true writes "a 3x!"; with 4, "y" and false it writes "a 4y.".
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
    // Called in the first dispatch and then dropped, so b has no entry for the payload with 4.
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
    // Puts back the same three listeners for each row, whatever the last row left. The third is a
    // function with &a as its owner, so removal by owner takes it, while removal by owner and
    // method leaves it.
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
        // The log was emptied by fill, so it now shows exactly the listeners that are left.
        signal.Dispatch();
        EXPECT_EQ(log, c.left) << c.what;
    }
}

TEST(SignalTest, DispatchGoesOverTheListenersOfItsStart) {
    std::vector<std::string> log;
    Listener late{&log, "late"}, victim{&log, "victim"};
    PingSignal signal;
    // Runs twice, in the outer dispatch and in the nested one. The second time its two calls
    // change nothing: late is already in the list and victim is gone.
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
    // The outer dispatch gives "first" and "once": victim was removed before its turn and late was
    // added too late for it. The nested one gives "first" and "late".
    EXPECT_EQ(log, (std::vector<std::string>{"first", "once", "first", "late"}));
    // The first function and late remain.
    EXPECT_EQ(signal.ListenerCount(), 2u);
}

// Membership changes made by listeners, each checked over two dispatches: the first shows what
// the running dispatch did, the second what the list became.
TEST(SignalTest, ListenersChangingTheListDuringADispatch) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"}, c{&log, "c"};
    struct Case {
        const char* what;
        std::function<void(PingSignal&)> fill;
        std::vector<std::string> first, second;
        // Listeners still in the signal after both dispatches, including those that write nothing
        // to the log.
        std::size_t left;
    };
    const std::vector<Case> cases = {
        {"removing a later one",
         [&](PingSignal& s) {
             // b is removed before its turn, so even the running dispatch passes it by. This
             // function logs nothing itself but stays in the list, which with c makes 2.
             s.AddListener([&] { s.RemoveListener(&b, &Listener::OnPing); });
             s.AddListener(&b, &Listener::OnPing);
             s.AddListener(&c, &Listener::OnPing);
         },
         {"c"},
         {"c"},
         2},
        {"removing itself",
         [&](PingSignal& s) {
             s.AddListener(&a, &Listener::OnPing);
             s.AddListener(
                 [&] {
                     log.push_back("self");
                     // The address of log serves here as an owner handle, by which the function
                     // can remove itself.
                     s.RemoveListeners(&log);
                 },
                 &log);
             s.AddListener(&b, &Listener::OnPing);
         },
         {"a", "self", "b"},
         {"a", "b"},
         2},
        {"removing all",
         [&](PingSignal& s) {
             s.AddListener(&a, &Listener::OnPing);
             // a has been called by now; b has not, and is dropped from the running dispatch too.
             s.AddListener([&] { s.RemoveAllListeners(); });
             s.AddListener(&b, &Listener::OnPing);
         },
         {"a"},
         {},
         0},
        {"adding: waits for the next dispatch",
         [&](PingSignal& s) {
             // Gone after the first dispatch, which leaves a and c.
             s.AddOnce([&] { s.AddListener(&c, &Listener::OnPing); });
             s.AddListener(&a, &Listener::OnPing);
         },
         {"a"},
         {"a", "c"},
         2},
        {"removing a member and adding it again: it moves to the end",
         [&](PingSignal& s) {
             s.AddListener(&a, &Listener::OnPing);
             s.AddOnce([&] {
                 s.RemoveListener(&a, &Listener::OnPing);
                 // a was already called in this dispatch. Its return counts as a new addition, so
                 // it is not called again now and stands behind b next time.
                 s.AddListener(&a, &Listener::OnPing);
             });
             s.AddListener(&b, &Listener::OnPing);
         },
         {"a", "b"},
         {"b", "a"},
         2},
        {"nested: the inner dispatch sees the additions, the outer one resumes",
         [&](PingSignal& s) {
             s.AddListener(&a, &Listener::OnPing);
             s.AddOnce([&] {
                 s.AddListener(&c, &Listener::OnPing);
                 // b goes before either dispatch gets to it. The nested one therefore calls a and
                 // the new c, and the outer one then has nobody left to call, since c joined after
                 // its start.
                 s.RemoveListener(&b, &Listener::OnPing);
                 log.push_back("[");
                 s.Dispatch();
                 log.push_back("]");
             });
             s.AddListener(&b, &Listener::OnPing);
         },
         {"a", "[", "a", "c", "]"},
         {"a", "c"},
         2},
    };
    for (const Case& k : cases) {
        PingSignal signal;
        k.fill(signal);
        log.clear();
        signal.Dispatch();
        EXPECT_EQ(log, k.first) << k.what;
        log.clear();
        signal.Dispatch();
        EXPECT_EQ(log, k.second) << k.what;
        EXPECT_EQ(signal.ListenerCount(), k.left) << k.what;
    }
}

TEST(SignalTest, ASignalDestroyedByItsListenerEndsItsDispatches) {
    std::vector<std::string> log;
    auto signal = std::make_unique<PingSignal>();
    const std::string name = "a capture that must outlive the signal";
    signal->AddListener([&] {
        log.push_back("outer");
        // Nests exactly once: the log has one entry on the first call and two on the second.
        if (log.size() == 1) signal->Dispatch();
    });
    // name is captured by copy, so it is part of the handler itself. Reading it after the reset
    // works only if the handler is kept until its call returns.
    signal->AddListener([&, name] {
        signal.reset();
        log.push_back(name);  // the running handler is still whole
    });
    signal->AddListener([&] { log.push_back("not reached"); });
    // The first handler starts a nested dispatch, in which it logs again and the second handler
    // destroys the signal. Both dispatches must then stop without using the signal or its list
    // again.
    signal->Dispatch();
    EXPECT_EQ(signal, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "outer", name}));
}

TEST(SignalTest, AnExceptionLeavesTheDispatch) {
    std::vector<std::string> log;
    PingSignal signal;
    signal.AddListener([] { throw std::runtime_error("boom"); });
    signal.AddListener([&] { log.push_back("after"); });
    // The exception reaches the caller of Dispatch, and the listener after the throwing one is not
    // called.
    EXPECT_THROW(signal.Dispatch(), std::runtime_error);
    EXPECT_TRUE(log.empty());
}

}  // namespace
