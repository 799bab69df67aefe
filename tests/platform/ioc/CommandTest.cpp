/*
 * Binds commands to signals in an ioc::Context, dispatches the signals and compares what the
 * commands wrote to a shared journal, whose line order is the order of execution. A command that
 * calls Retain outlives its Execute until Release or Fail is called, which the Releaser component
 * does on its next Tick, so tests run engine frames to let a held sequence go on. A count of
 * living commands, checked once the context is gone, shows that none is left over.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/test/TestEngine.h"
#include "meta/TypeBuilder.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/Promise.h"

namespace {

struct Journal {
    std::vector<std::string> lines;
};

struct StartSignal : ioc::Signal<> {};
struct ScoreSignal : ioc::Signal<int, std::string> {};
struct Button {
    std::string id;
};
// The payload is a raw pointer, so the Button must live at least until the commands have used it.
struct ClickSignal : ioc::Signal<Button*> {};

// Releases, or fails, the command it holds on its next Tick: "a frame later".
class Releaser : public eng::Behaviour {
public:
    ioc::Command* pending = nullptr;
    bool fail = false;
    void Tick() override {
        if (!pending) return;
        // The field is cleared before the call because Release can start the next command, which
        // may store itself here; clearing afterwards would lose it. The command is not touched
        // after the call, as it may be gone by then.
        ioc::Command* command = std::exchange(pending, nullptr);
        fail ? command->Fail() : command->Release();
    }
};

int alive = 0;  // commands in existence

// Base of the journal-writing commands. The journal is null until Inject has run, so Note may be
// used from Execute but not from a constructor. A derived command with its own Inject hides this
// one and has to call it first.
struct Noted : ioc::Command {
    Journal* journal = nullptr;
    Noted() { ++alive; }
    ~Noted() override { --alive; }
    template <class I>
    void Inject(I& in) {
        in(journal);
    }
    void Note(const std::string& line) { journal->lines.push_back(line); }
};

// Each letter makes a separate type, so a sequence can hold several commands that differ only in
// the line they write. Each one used needs its own registration in SetUp.
template <char Name>
struct Plain : Noted {
    void Execute() override { Note(std::string(1, Name)); }
};

// Holds the sequence until the releaser lets go of it a frame later.
struct Waiting : Noted {
    eng::Ref<Releaser> releaser;
    template <class I>
    void Inject(I& in) {
        Noted::Inject(in);
        in(releaser);
    }
    void Execute() override {
        Note("waiting");
        // Retaining keeps the command alive after Execute returns, so the pointer given to the
        // releaser stays valid until the next frame. The releaser has room for one command at a
        // time.
        Retain();
        releaser->pending = this;
    }
};

// Release comes before Retain, so the later Retain must not leave the command held.
struct ReleaseFirst : Noted {
    void Execute() override {
        Note("release first");
        Release();
        Retain();
    }
};

// A continuation of an already resolved promise releases inside Execute.
struct Continued : Noted {
    void Execute() override {
        Retain();
        ioc::Promise<> ready;
        ready.Resolve();
        // The promise is already resolved, so the callback runs within Then and "continued" is
        // written before "after continuation".
        ready.Then([this] {
            Note("continued");
            Release();
        });
        Note("after continuation");
    }
};

struct Failing : Noted {
    void Execute() override {
        Note("failing");
        Fail();
    }
};

struct Throwing : Noted {
    void Execute() override {
        Note("throwing");
        throw std::runtime_error("command failed");
    }
};

struct Scored : Noted {
    // Both fields are filled by type from the signal's arguments: Dispatch(7, "gold") gives score
    // 7 and text "gold", written as "gold=7".
    int score = 0;
    std::shared_ptr<std::string> text;  // shares the dispatch's copy
    template <class I>
    void Inject(I& in) {
        Noted::Inject(in);
        in(score);
        in(text);
    }
    void Execute() override { Note(*text + "=" + std::to_string(score)); }
};

struct Clicked : Noted {
    // Both fields ask for a Button, and the name "bound" is what tells the two requests apart.
    Button* button = nullptr;
    std::shared_ptr<Button> shared;
    template <class I>
    void Inject(I& in) {
        Noted::Inject(in);
        in(button);           // the payload
        in(shared, "bound");  // named: from the context, not the payload
    }
    void Execute() override { Note("clicked " + button->id + " " + shared->id); }
};

struct CommandTest : ::testing::Test {
    eng::test::TestEngine engine;
    meta::Registry registry;
    Journal journal;
    Releaser* releaser = nullptr;
    std::optional<ioc::Context> context;

    // Types are registered before the context is built on the registry. The journal and the
    // releaser are bound as existing values, so the commands write to the fixture's own journal.
    void SetUp() override {
        registry.Type<Plain<'A'>>("test::A");
        registry.Type<Plain<'C'>>("test::C");
        registry.Type<Plain<'D'>>("test::D");
        registry.Type<Waiting>("test::Waiting");
        registry.Type<ReleaseFirst>("test::ReleaseFirst");
        registry.Type<Continued>("test::Continued");
        registry.Type<Failing>("test::Failing");
        registry.Type<Throwing>("test::Throwing");
        registry.Type<Scored>("test::Scored");
        registry.Type<Clicked>("test::Clicked");
        registry.Type<StartSignal>("test::StartSignal");
        registry.Type<ScoreSignal>("test::ScoreSignal");
        registry.Type<ClickSignal>("test::ClickSignal");
        releaser = eng::SceneObject::Create("releaser")->AddComponent<Releaser>();
        context.emplace(registry);
        context->Injection().Bind<Journal>().ToValue(&journal);
        context->Injection().Bind<Releaser>().ToValue(releaser);
    }
    // The context goes first because it may still hold a retained command, as at the end of the
    // side-by-side test. Only then must the count be zero.
    void TearDown() override {
        context.reset();
        EXPECT_EQ(alive, 0);
    }
    ioc::CommandBinder& Commands() { return context->Commands(); }
    template <class S>
    S& SignalOf() {
        // Taken from the injector so that a test dispatches the very instance the command binder
        // attached to.
        return *context->Injection().GetInstance<S>();
    }
    std::vector<std::string>& Lines() { return journal.lines; }
};

using Log = std::vector<std::string>;

TEST_F(CommandTest, SequenceWaitsForARetainedCommandReleasedAFrameLater) {
    Commands()
        .Bind<StartSignal>()
        .To<Plain<'A'>>()
        .To<Waiting>()
        .To<Plain<'C'>>()
        .To<Plain<'D'>>()
        .InSequence();
    SignalOf<StartSignal>().Dispatch();
    EXPECT_EQ(Lines(), (Log{"A", "waiting"}));
    EXPECT_EQ(Commands().HeldCount(), 1u);
    EXPECT_EQ(alive, 1);  // the retained command lives on
    // One frame is enough: the releaser's Tick releases the waiting command, and C and D both
    // follow within that frame.
    engine.RunFrames(1);
    EXPECT_EQ(Lines(), (Log{"A", "waiting", "C", "D"}));
    EXPECT_EQ(Commands().HeldCount(), 0u);
    EXPECT_EQ(alive, 0);
}

// A sequence that advanced twice would write "C" twice, and one that stalled would leave it out,
// so comparing the whole log catches both.
TEST_F(CommandTest, SequenceAdvancesExactlyOnce) {
    struct Case {
        const char* what;
        std::function<void(ioc::CommandBinding&)> bind;
        Log lines;
    };
    const std::vector<Case> cases = {
        {"release before retain",
         [](auto& b) { b.template To<ReleaseFirst>().template To<Plain<'C'>>(); },
         {"release first", "C"}},
        {"continuation releases inside Execute",
         [](auto& b) { b.template To<Continued>().template To<Plain<'C'>>(); },
         {"continued", "after continuation", "C"}},
        {"failing command ends the sequence",
         [](auto& b) { b.template To<Failing>().template To<Plain<'C'>>(); },
         {"failing"}},
    };
    for (const Case& c : cases) {
        Lines().clear();
        // The cases share one signal type; without this the commands of the previous case would
        // run as well.
        Commands().Unbind<StartSignal>();
        // InSequence is set before the case adds its commands, and it must hold for those too: in
        // the last case the failure keeps C from running.
        c.bind(Commands().Bind<StartSignal>().To<Plain<'A'>>().InSequence());
        SignalOf<StartSignal>().Dispatch();
        engine.RunFrames(1);
        Log expected = c.lines;
        expected.insert(expected.begin(), "A");
        EXPECT_EQ(Lines(), expected) << c.what;
        EXPECT_EQ(Commands().HeldCount(), 0u) << c.what;
    }
}

// Here Fail arrives a frame after Execute returned. The held command must be dropped and C must
// not run, even with a further frame to spare.
TEST_F(CommandTest, FailingAfterRetainingEndsTheSequence) {
    Commands().Bind<StartSignal>().To<Waiting>().To<Plain<'C'>>().InSequence();
    releaser->fail = true;
    SignalOf<StartSignal>().Dispatch();
    engine.RunFrames(2);
    EXPECT_EQ(Lines(), (Log{"waiting"}));
    EXPECT_EQ(Commands().HeldCount(), 0u);
}

// The exception passes through Dispatch to the caller. A has already run, C never does, and the
// throwing command is not left held.
TEST_F(CommandTest, AThrownExceptionLeavesTheDispatch) {
    Commands().Bind<StartSignal>().To<Plain<'A'>>().To<Throwing>().To<Plain<'C'>>().InSequence();
    EXPECT_THROW(SignalOf<StartSignal>().Dispatch(), std::runtime_error);
    EXPECT_EQ(Lines(), (Log{"A", "throwing"}));
    EXPECT_EQ(Commands().HeldCount(), 0u);
}

// The first dispatch removes the binding, so the second finds nothing to run.
TEST_F(CommandTest, OnceBindingRunsOnlyOnTheFirstDispatch) {
    Commands().Bind<StartSignal>().To<Plain<'A'>>().To<Plain<'C'>>().Once();
    SignalOf<StartSignal>().Dispatch();
    SignalOf<StartSignal>().Dispatch();
    EXPECT_EQ(Lines(), (Log{"A", "C"}));
    EXPECT_EQ(Commands().GetBinding<StartSignal>(), nullptr);

    // A second dispatch while the first one's sequence still waits runs nothing either.
    Lines().clear();
    Commands().Bind<ScoreSignal>().To<Waiting>().To<Plain<'D'>>().InSequence().Once();
    SignalOf<ScoreSignal>().Dispatch(1, "a");
    // The first dispatch is still waiting for its release here. Had this one run, "waiting" would
    // appear twice.
    SignalOf<ScoreSignal>().Dispatch(2, "b");
    engine.RunFrames(1);
    EXPECT_EQ(Lines(), (Log{"waiting", "D"}));
}

// Without InSequence, C runs in the same dispatch although the command before it is still held.
TEST_F(CommandTest, CommandsSideBySideDoNotWaitForEachOther) {
    Commands().Bind<StartSignal>().To<Waiting>().To<Plain<'C'>>();
    SignalOf<StartSignal>().Dispatch();
    EXPECT_EQ(Lines(), (Log{"waiting", "C"}));
    EXPECT_EQ(Commands().HeldCount(), 1u);
    engine.RunFrames(1);
    EXPECT_EQ(Commands().HeldCount(), 0u);
    SignalOf<StartSignal>().Dispatch();  // every dispatch makes new commands
    // Two lines for each of the two dispatches. The second waiting command stays held until
    // TearDown drops the context.
    EXPECT_EQ(Lines().size(), 4u);
}

TEST_F(CommandTest, PayloadValuesAreInjectableByType) {
    Commands().Bind<ScoreSignal>().To<Scored>();
    SignalOf<ScoreSignal>().Dispatch(7, "gold");
    Button button{"play"};
    Commands().Bind<ClickSignal>().To<Clicked>();
    // The named binding has to exist before the dispatch, since Clicked asks for it when it is
    // injected.
    context->Injection().Bind<Button>("bound").ToValue(std::make_shared<Button>(Button{"bound"}));
    SignalOf<ClickSignal>().Dispatch(&button);
    EXPECT_EQ(Lines(), (Log{"gold=7", "clicked play bound"}));
}

// Commands belong to a signal object, not to its type. The child's command is attached to the
// first shared instance and stays there when the binding is replaced: the new instance writes
// nothing, while the old one writes the second "A". Unbinding through the child then silences the
// old one.
TEST_F(CommandTest, CommandsStayOnTheSignalInstanceTheyWereBoundTo) {
    ioc::Context child(registry);
    context->Injection().Bind<StartSignal>().ToSingleton().CrossContext();
    StartSignal& shared = SignalOf<StartSignal>();
    child.Injection().Bind<Journal>().ToValue(&journal);
    child.Commands().Bind<StartSignal>().To<Plain<'A'>>();  // finds the shared signal
    EXPECT_EQ(child.Injection().GetBinding<StartSignal>(),
              context->Injection().GetBinding<StartSignal>());
    shared.Dispatch();
    EXPECT_EQ(Lines(), (Log{"A"}));

    context->Injection().UnbindShared<StartSignal>();
    context->Injection().Bind<StartSignal>().ToSingleton().CrossContext();
    SignalOf<StartSignal>().Dispatch();  // the new instance has no commands
    shared.Dispatch();
    EXPECT_EQ(Lines(), (Log{"A", "A"}));

    EXPECT_TRUE(child.Commands().Unbind<StartSignal>());
    shared.Dispatch();
    EXPECT_EQ(Lines(), (Log{"A", "A"}));
}

TEST_F(CommandTest, UnregisteredCommandIsAnInjectionError) {
    struct Stray : ioc::Command {
        void Execute() override {}
    };
    // Binding an unregistered type is accepted; the error comes only when the dispatch has to
    // create the command.
    Commands().Bind<StartSignal>().To<Stray>();
    EXPECT_THROW(SignalOf<StartSignal>().Dispatch(), ioc::InjectionError);
}

}  // namespace
