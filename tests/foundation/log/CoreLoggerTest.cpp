/*
 * Checks which log lines get through the logger's switch and thresholds, how modules are
 * registered, and how lines look on the engine console. Most logger tests put a capturing provider
 * in place, log through the static interface and compare the captured lines in order. Switch,
 * thresholds, modules and provider are state shared by the whole process, so the tests that change
 * the logger's settings do so inside a sandbox.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Console.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "foundation/log/CoreLogger.h"
#include "foundation/log/Debugger.h"
#include "foundation/log/EngineLoggerProvider.h"
#include "foundation/log/LoggerModules.h"
#include "foundation/log/StringLoggingExtensions.h"
#include "foundation/test/LogCapture.h"

namespace {

using foundation::CoreLogger;
using foundation::test::LogCapture;
using foundation::test::LoggerSandbox;
using Sev = CoreLogger::Severity;

struct Expected {
    int severity;
    std::string module;
    std::string message;
};

// Reduces the captured lines to the three compared fields, in the order they were written.
std::vector<Expected> Seen(const LogCapture& capture) {
    std::vector<Expected> seen;
    for (const auto& line : capture.Lines())
        seen.push_back({line.severity, line.module, line.message});
    return seen;
}

// Needed by the vector comparison in EXPECT_EQ, which compares element by element.
bool operator==(const Expected& a, const Expected& b) {
    return a.severity == b.severity && a.module == b.module && a.message == b.message;
}

// The test framework finds this function by the argument's type and uses it to print readable
// lines when a comparison fails.
void PrintTo(const Expected& e, std::ostream* os) {
    *os << e.severity << " " << e.module << ":" << e.message;
}

// Runs a table of cases, each with an action and the exact lines it must produce. A line missing
// from the expected list must have been dropped, so the lists prove filtering as well as output.
TEST(CoreLogger, GatesLinesBySwitchThresholdAndRouting) {
    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<Expected> expected;
    };
    const std::vector<Case> cases = {
        {"info and debug need the switch, notice and up pass at threshold 0",
         [] {
             CoreLogger::LogInfo("i");
             CoreLogger::LogDebug("d");
             CoreLogger::LogNotice("n");
             CoreLogger::LogWarning("w");
             CoreLogger::LogError("e");
             CoreLogger::LogCritical("c");
         },
         {{Sev::Notice, "Default", "n"},
          {Sev::Warning, "Default", "w"},
          {Sev::Error, "Default", "e"},
          {Sev::Critical, "Default", "c"}}},
        {"with the switch on, info passes up to threshold 200 and debug up to 300",
         [] {
             // The switch alone is not enough: the severity must also reach the threshold. Info is
             // 200, so it passes at 0 and is dropped at 300; debug is 300, so it passes at 300 and
             // is dropped at 301.
             CoreLogger::SetEnabled(true);
             CoreLogger::LogInfo("i0");
             CoreLogger::SetThreshold(300);
             CoreLogger::LogInfo("i300");
             CoreLogger::LogDebug("d300");
             CoreLogger::SetThreshold(301);
             CoreLogger::LogDebug("d301");
         },
         {{Sev::Info, "Default", "i0"}, {Sev::Debug, "Default", "d300"}}},
        {"trace passes at threshold 700 with the switch off",
         [] {
             // Trace has the lowest severity, 100, yet passes at 700: neither the threshold nor
             // the switch holds it back.
             CoreLogger::SetThreshold("Loud", 700);
             CoreLogger::LogTrace("Loud", "t");
             CoreLogger::LogTrace("t-default");
         },
         {{Sev::Trace, "Loud", "t"}, {Sev::Trace, "Default", "t-default"}}},
        {"an unregistered name keeps its name and uses the default threshold",
         [] {
             CoreLogger::LogWarning("Nowhere", "first");
             // Sets the threshold of Default, which also governs names that were never registered.
             // At 600 a warning (500) is dropped and an error (600) passes.
             CoreLogger::SetThreshold(600);
             CoreLogger::LogWarning("Nowhere", "filtered");
             CoreLogger::LogError("Nowhere", "second");
         },
         {{Sev::Warning, "Nowhere", "first"}, {Sev::Error, "Nowhere", "second"}}},
        {"by index the sink gets the registered name, and the slot's threshold",
         [] {
             const int index = CoreLogger::RegisterModule("Indexed");
             CoreLogger::LogNotice(index, "kept");
             // Changes this module's slot only. Notice is 400 and falls below 500, while warning
             // is exactly 500 and passes.
             CoreLogger::SetThreshold(index, 500);
             CoreLogger::LogNotice(index, "dropped");
             CoreLogger::LogWarning(index, "kept too");
         },
         {{Sev::Notice, "Indexed", "kept"}, {Sev::Warning, "Indexed", "kept too"}}},
        {"a lazy line makes its text only when it passes, by index, by name and for Default",
         [] {
             // Counts how often a text is really built, so that a filtered line can be shown to
             // cost no formatting.
             int made = 0;
             const auto text = [&made](const char* what) {
                 return [&made, what] {
                     ++made;
                     return std::string(what);
                 };
             };
             const int index = CoreLogger::RegisterModule("Lazy");
             CoreLogger::LogDebug(index, text("switch off"));
             CoreLogger::LogInfo(text("switch off too"));
             // Both warnings below reach the same slot, one by index and one by name, so both are
             // stopped by 600.
             CoreLogger::SetThreshold(index, 600);
             CoreLogger::LogWarning(index, text("below the threshold"));
             CoreLogger::LogWarning("Lazy", text("below the threshold by name"));
             // Four lines have been dropped so far, two by the switch and two by the threshold,
             // and none of them built its text.
             EXPECT_EQ(made, 0);
             CoreLogger::LogError(index, text("by index"));
             CoreLogger::LogCritical("Lazy", text("by name"));
             CoreLogger::SetEnabled(true);
             // Default still has threshold 0, so the switch was the only thing in the way; this is
             // the third text built.
             CoreLogger::LogDebug(text("default"));
             EXPECT_EQ(made, 3);
         },
         {{Sev::Error, "Lazy", "by index"},
          {Sev::Critical, "Lazy", "by name"},
          {Sev::Debug, "Default", "default"}}},
        {"Log by value routes coarsely: 700 is an Error line, 400 a Debug line, 550 a Warning line",
         [] {
             // The number 700 equals Critical, but logging by value picks the sink by range and
             // delivers this as Error.
             CoreLogger::Log(700, "Routed", "seven hundred");
             // Although 400 is the number of Notice, it goes the Debug way and is dropped while
             // the switch is off.
             CoreLogger::Log(400, "Routed", "needs the switch");
             CoreLogger::Log(550, 0, "five fifty");
             CoreLogger::SetEnabled(true);
             CoreLogger::Log(100, "Routed", "one hundred");
         },
         {{Sev::Error, "Routed", "seven hundred"},
          {Sev::Warning, "Default", "five fifty"},
          {Sev::Debug, "Routed", "one hundred"}}},
        {"an exception is written as an Error line of its module",
         [] { CoreLogger::Log("Thrower", std::runtime_error("it broke")); },
         {{Sev::Error, "Thrower", "it broke"}}},
        {"Assert with a true condition writes nothing",
         [] { foundation::Debugger::Assert(true, "fine"); },
         {}},
        {"Assert with a false condition writes an Error line of Default and throws its text",
         [] {
             try {
                 foundation::Debugger::Assert(false, "serialAction parameter cannot be null!");
                 // Reached only when Assert returns normally, which would otherwise go unnoticed.
                 ADD_FAILURE() << "no exception";
             } catch (const foundation::AssertionFailed& e) {
                 EXPECT_STREQ(e.what(), "serialAction parameter cannot be null!");
             }
         },
         {{Sev::Error, "Default", "serialAction parameter cannot be null!"}}},
        {"the module limit refuses the 101st name with a warning and index 0",
         [] {
             // Starts at the current count, because other tests or start-up code may have
             // registered modules already.
             for (int i = CoreLogger::ModuleCount(); i < CoreLogger::MaxModules; ++i) {
                 CoreLogger::RegisterModule("Filler" + std::to_string(i));
             }
             EXPECT_EQ(CoreLogger::RegisterModule("OneTooMany"), 0);
             // the refused name must not retune the default module
             CoreLogger::SetThreshold("AlsoTooMany", 700);
             // A refused name yields index 0, which is also the index of Default. Using that index
             // blindly would have set Default to 700.
             EXPECT_EQ(CoreLogger::GetThreshold(0), 0);
             // The name was not registered, so reading its threshold gives that of Default.
             EXPECT_EQ(CoreLogger::GetThreshold("AlsoTooMany"), 0);
             EXPECT_EQ(CoreLogger::ModuleCount(), CoreLogger::MaxModules);
         },
         {{Sev::Warning, "Logger",
           "unable to register module OneTooMany - too many modules already!"},
          {Sev::Warning, "Logger",
           "unable to register module AlsoTooMany - too many modules already!"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new sandbox for each case, since later cases count on the switch being off and the
        // threshold being 0 again. The capture is declared after it and so is destroyed first.
        LoggerSandbox sandbox;
        LogCapture capture;
        c.act();
        EXPECT_EQ(Seen(capture), c.expected);
    }
}

TEST(CoreLogger, RegistersModulesOnceWithTheDefaultThresholdOfTheMoment) {
    LoggerSandbox sandbox;
    // Default holds index 0 from the start; registering it again just returns that index.
    EXPECT_EQ(CoreLogger::RegisterModule("Default"), 0);
    const int before = CoreLogger::RegisterModule("Before");
    EXPECT_EQ(CoreLogger::RegisterModule("Before"), before);
    // A new module takes the next free index, which is the last one.
    EXPECT_EQ(before, CoreLogger::ModuleCount() - 1);

    // Changes Default only. A module copies this value when it is registered, so After starts at
    // 500 while Before keeps its 0.
    CoreLogger::SetThreshold(500);
    const int after = CoreLogger::RegisterModule("After");
    EXPECT_EQ(CoreLogger::GetThreshold(after), 500);
    EXPECT_EQ(CoreLogger::GetThreshold(before), 0);

    EXPECT_EQ(CoreLogger::RegisterModule("After", 600), after);  // existing: threshold kept
    EXPECT_EQ(CoreLogger::GetThreshold("After"), 500);
    // A threshold given for a new name wins over the one copied from Default.
    const int preset = CoreLogger::RegisterModule("Preset", 600);
    EXPECT_EQ(CoreLogger::GetThreshold(preset), 600);
    EXPECT_EQ(CoreLogger::GetThreshold("NeverRegistered"), 500);

    // case-sensitive names
    EXPECT_NE(CoreLogger::RegisterModule("before"), before);
}

TEST(CoreLogger, RegistrationAnnouncesItselfAsADebugLineOfLogger) {
    LoggerSandbox sandbox;
    LogCapture capture;
    // The announcement is a Debug line, so it would be dropped with the switch off.
    CoreLogger::SetEnabled(true);
    const int index = CoreLogger::RegisterModule("Announced");
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].severity, Sev::Debug);
    EXPECT_EQ(capture.Lines()[0].module, "Logger");
    EXPECT_EQ(capture.Lines()[0].message,
              "module Announced registered as " + std::to_string(index));
}

TEST(CoreLogger, ModulesWalkInIndexOrderAndSeeModulesAddedDuringTheWalk) {
    LoggerSandbox sandbox;
    const int first = CoreLogger::RegisterModule("WalkA");
    std::vector<std::string> names;
    for (const std::string& name : CoreLogger::Modules()) {
        names.push_back(name);
        // Adds a module in the middle of the loop. The walk has to cope with the list growing and
        // must not fix its end in advance.
        if (name == "WalkA") CoreLogger::RegisterModule("WalkB");
    }
    // WalkA has index first, so first + 1 names come up to and including it, and WalkB adds one
    // more.
    ASSERT_EQ(static_cast<int>(names.size()), first + 2);
    EXPECT_EQ(names.front(), "Default");
    EXPECT_EQ(names[first], "WalkA");
    EXPECT_EQ(names.back(), "WalkB");
}

// A name must match in case and spacing; text that matches no name falls back to 100, the value of
// Trace, without an error.
TEST(CoreLogger, ParsesSeverityNamesExactly) {
    const std::pair<const char*, int> cases[] = {
        {"Trace", 100}, {"Info", 200},     {"Debug", 300},   {"Notice", 400}, {"Warning", 500},
        {"Error", 600}, {"Critical", 700}, {"warning", 100}, {"", 100},       {"Warning ", 100},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(Sev::ParseSeverity(text), value) << text;
}

// Counts how often its accessors are read.
class CountingProvider : public CoreLogger::ILoggerProvider {
public:
    int reads = 0;
    CoreLogger::Sink Make() {
        // Counted when the sink is fetched, not when a line is written through it.
        ++reads;
        return [](std::string_view, std::string_view) {};
    }
    CoreLogger::Sink LogTrace() override { return Make(); }
    CoreLogger::Sink LogInfo() override { return Make(); }
    CoreLogger::Sink LogDebug() override { return Make(); }
    CoreLogger::Sink LogNotice() override { return Make(); }
    CoreLogger::Sink LogWarning() override { return Make(); }
    CoreLogger::Sink LogError() override { return Make(); }
    CoreLogger::Sink LogCritical() override { return Make(); }
};

TEST(CoreLogger, ReadsAProvidersSinksOnceAtInstallation) {
    LoggerSandbox sandbox;
    CountingProvider provider;
    // All seven sinks are fetched here and kept, so a provider cannot swap a sink later and have
    // the logger notice.
    CoreLogger::SetProvider(&provider);
    EXPECT_EQ(provider.reads, 7);
    // Installing the provider that is already in place reads nothing again.
    CoreLogger::SetProvider(&provider);
    EXPECT_EQ(provider.reads, 7);
    EXPECT_EQ(CoreLogger::Provider(), &provider);
    CoreLogger::LogError("no further reads");
    EXPECT_EQ(provider.reads, 7);
}

TEST(CoreLogger, StartsWithTheEngineConsoleProvider) {
    // Looks at the provider currently installed, so it relies on other tests putting back the one
    // they replaced.
    EXPECT_NE(dynamic_cast<foundation::EngineLoggerProvider*>(CoreLogger::Provider()), nullptr);
}

TEST(EngineLoggerProvider, WritesTheConsoleLineWithTimeLevelGapModuleAndMessage) {
    eng::EngineOptions options;
    // Half a second per frame makes the expected time easy to follow: 5 frames give 2.5.
    options.fixedStep = 0.5f;
    eng::test::TestEngine engine(options);
    engine.RunFrames(5);  // frame time 2.5 s
    eng::test::ConsoleCapture console;
    eng::Console::SetFilter(eng::Console::kAllKinds);
    // Logged by index here and by name below; both print the same module name. The line break and
    // the markup in the message come through unchanged.
    CoreLogger::LogWarning(foundation::LoggerModules::GameApplication, "careful\n<b>x</b>");
    CoreLogger::LogCritical("GameApplication", "gone");
    CoreLogger::LogNotice("GameApplication", "fyi");
    ASSERT_EQ(console.Entries().size(), 3u);
    EXPECT_EQ(console.Entries()[0].kind, eng::LogKind::Warning);
    EXPECT_EQ(console.Entries()[0].text,
              "2.5:Warning:                  GameApplication:careful\n<b>x</b>");
    // The console has fewer kinds than the logger has levels: Critical appears as Error and Notice
    // as plain Log, and the level name in the text tells them apart.
    EXPECT_EQ(console.Entries()[1].kind, eng::LogKind::Error);
    EXPECT_EQ(console.Entries()[1].text, "2.5:Critical:                  GameApplication:gone");
    EXPECT_EQ(console.Entries()[2].kind, eng::LogKind::Log);
    EXPECT_EQ(console.Entries()[2].text, "2.5:Notice:                  GameApplication:fyi");
}

TEST(EngineLoggerProvider, WritesLongLinesWhole) {
    eng::test::TestEngine engine;  // frame time 0
    eng::test::ConsoleCapture console;
    // Long enough to show a fixed-size line buffer cutting the text off.
    const std::string message(2000, 'x');
    CoreLogger::LogError("Long", message);
    ASSERT_EQ(console.Entries().size(), 1u);
    EXPECT_EQ(console.Entries()[0].text, "0:Error:                  Long:" + message);
}

TEST(LoggerModules, RegistersTheSixStandardModulesInOrder) {
    foundation::LoggerModules::Register();
    using M = foundation::LoggerModules;
    const std::pair<int, const char*> modules[] = {
        {M::SceneManager, "SceneManager"},
        {M::SocialServices, "SocialServices"},
        {M::AssetManager, "AssetManager"},
        {M::GameApplication, "GameApplication"},
        {M::Tasks, "Tasks"},
        {M::InputSystem, "InputSystem"},
    };
    for (int i = 0; i < 6; ++i) {
        // The indices must follow one another without gaps, counted from the first module.
        EXPECT_EQ(modules[i].first, modules[0].first + i);
        // Registering an existing name returns its index, which makes this a lookup of the name
        // behind each index.
        EXPECT_EQ(CoreLogger::RegisterModule(modules[i].second), modules[i].first);
    }
    // Index 0 belongs to Default, so 0 here would mean that the modules had not been given slots
    // of their own.
    EXPECT_GT(M::SceneManager, 0);
}

TEST(StringLoggingExtensions, WrapsTextInNestingMarkup) {
    namespace sle = foundation::StringLoggingExtensions;
    // The inner call is evaluated first, so its tag ends up inside the outer one and the tags
    // close in the right order.
    EXPECT_EQ(sle::Bold(sle::Colored("[Svc]", foundation::Colors::green)),
              "<b><color=green>[Svc]</color></b>");
    EXPECT_EQ(sle::Colored("x", "#ff0000"), "<color=#ff0000>x</color>");
    EXPECT_EQ(sle::Sized("x", 14), "<size=14>x</size>");
    EXPECT_EQ(sle::Italics("x"), "<i>x</i>");
    EXPECT_EQ(sle::Colored("x", foundation::Colors::yellow), "<color=yellow>x</color>");
    EXPECT_EQ(sle::Colored("x", foundation::Colors::lightblue), "<color=lightblue>x</color>");
}

}  // namespace
