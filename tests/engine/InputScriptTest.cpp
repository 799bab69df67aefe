#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/InputScript.h"
#include "engine/Time.h"
#include "engine/gfx/Texture2D.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFixture.h"
#include "meta/TypeBuilder.h"

namespace {

using eng::InputScript;

// A button in the middle of the screen; each click notes its frame.
class ScriptFixture : public ui_test::UiFixture {
protected:
    ScriptFixture() {
        eng::Canvas* canvas = ui_test::MakeCanvas("Canvas");
        eng::UiRect* rect = ui_test::MakeElement("Ok", canvas->Owner(), {}, {200, 80});
        rect->Owner()->AddComponent<eng::Button>()->onClick.AddListener(
            [this] { clicks.push_back(eng::Time::FrameCount()); });
    }

    InputScript Script(const std::string& json) {
        InputScript::Read read = InputScript::Parse(json);
        EXPECT_TRUE(read.script) << read.error;
        return read.script ? std::move(*read.script) : InputScript{};
    }

    std::vector<int> clicks;
};

TEST_F(ScriptFixture, AReplayedTapClicksAsTheDriversTapDoes) {
    engine.RunFrames(2);
    const int before = eng::Time::FrameCount();
    ASSERT_TRUE(engine.TapObject("Canvas/Ok"));
    ASSERT_EQ(clicks.size(), 1u);
    const int direct = clicks.front() - before;
    EXPECT_EQ(eng::Time::FrameCount() - before, 2);

    clicks.clear();
    const int start = eng::Time::FrameCount();
    const InputScript script =
        Script(R"({"events": [{"frame": 0, "type": "tap", "path": "Canvas/Ok"}]})");
    EXPECT_EQ(script.Length(), 2);
    const InputScript::Replay replay = script.Run(engine.GetEngine(), script.Length());
    EXPECT_TRUE(replay.ok) << replay.error;
    EXPECT_EQ(replay.frames, 2);
    // One click, in the release frame, as with the driver.
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks.front() - start, direct);
}

TEST_F(ScriptFixture, FingerEventsAtTheButtonClickIt) {
    // The screen is 1024 x 768, the button 200 x 80 at its centre.
    const InputScript script = Script(R"({"events": [
        {"frame": 1, "type": "up", "x": 520, "y": 390},
        {"frame": 0, "type": "down", "x": 512, "y": 384},
        {"frame": 1, "type": "move", "x": 515, "y": 386}
    ]})");
    // Sorted by frame; one frame's events keep the file's order.
    ASSERT_EQ(script.Events().size(), 3u);
    EXPECT_EQ(script.Events()[0].entry, 1);
    EXPECT_EQ(script.Events()[1].entry, 0);
    EXPECT_EQ(script.Events()[2].entry, 2);
    const int start = eng::Time::FrameCount();
    ASSERT_TRUE(script.Run(engine.GetEngine(), 3).ok);
    EXPECT_EQ(clicks, std::vector<int>{start + 2});
}

// Notes what reaches the game, frame by frame.
class Journal : public eng::Behaviour {
public:
    std::vector<std::string> seen;
    void Tick() override {
        if (eng::Input::BackKeyDown()) Note("back");
    }
    void OnAppPaused(bool paused) override { Note(paused ? "paused" : "resumed"); }
    void OnAppFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnAppQuit() override { Note("quit"); }
    void OnAnswer(std::string text) { Note("answer:" + text); }

private:
    void Note(const std::string& what) {
        seen.push_back(std::to_string(eng::Time::FrameCount()) + " " + what);
    }
};

TEST_F(ScriptFixture, EachEventReachesTheGameInItsFrame) {
    meta::Registry::Global()
        .Type<Journal>("test::ScriptJournal")
        .Method("OnAnswer", &Journal::OnAnswer);
    auto* journal = eng::SceneObject::Create("Bridge")->AddComponent<Journal>();
    engine.RunFrames(1);
    const int f = eng::Time::FrameCount();
    const InputScript script = Script(R"({"events": [
        {"frame": 0, "type": "back"},
        {"frame": 1, "type": "pause", "value": true},
        {"frame": 2, "type": "pause", "value": false},
        {"frame": 2, "type": "focus", "value": false},
        {"frame": 3, "type": "message", "object": "Bridge", "method": "OnAnswer", "arg": "yes"},
        {"frame": 4, "type": "quit"},
        {"frame": 9, "type": "back"}
    ]})");
    const InputScript::Replay replay = script.Run(engine.GetEngine(), -1);
    EXPECT_TRUE(replay.ok);
    EXPECT_EQ(replay.frames, 5);  // the quit frame is the last
    EXPECT_FALSE(engine.GetEngine().IsRunning());
    // Pause, focus and messages act before their frame steps, so they carry the frame before.
    const auto at = [&](int frame, const char* what) {
        return std::to_string(f + frame) + " " + what;
    };
    EXPECT_EQ(journal->seen,
              (std::vector<std::string>{at(1, "back"), at(1, "paused"), at(2, "resumed"),
                                        at(2, "blur"), at(3, "answer:yes"), at(5, "quit")}));
}

TEST_F(ScriptFixture, ABadScriptIsRefusedWholeNamingTheEntry) {
    struct Case {
        const char* what;
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {"bad JSON", R"({"events": [)", "input script: not valid JSON"},
        {"no event list", R"([{"frame": 0, "type": "back"}])",
         "needs an object with an \"events\" list"},
        {"unknown event",
         R"({"events": [{"frame": 0, "type": "back"}, {"frame": 1, "type": "jump"}]})",
         "entry 1 has an unknown event \"jump\""},
        {"no frame", R"({"events": [{"type": "back"}]})", "entry 0 needs a \"frame\""},
        {"negative frame", R"({"events": [{"frame": -1, "type": "back"}]})",
         "entry 0 needs a \"frame\""},
        {"fractional frame", R"({"events": [{"frame": 1.5, "type": "back"}]})",
         "entry 0 needs a \"frame\""},
        {"down without a point", R"({"events": [{"frame": 0, "type": "down", "x": 3}]})",
         "entry 0 needs \"x\" and \"y\" numbers"},
        {"bad finger", R"({"events": [{"frame": 0, "type": "up", "x": 3, "y": 4, "finger": -2}]})",
         "entry 0 has a \"finger\" that is no finger id"},
        {"tap without a path", R"({"events": [{"frame": 0, "type": "tap", "path": ""}]})",
         "entry 0 needs a \"path\" text"},
        {"pause without a value", R"({"events": [{"frame": 0, "type": "pause"}]})",
         "entry 0 needs a \"value\" of true or false"},
        {"message without a method",
         R"({"events": [{"frame": 0, "type": "message", "object": "A"}]})",
         "entry 0 needs a \"method\" text"},
        {"entry not an object", R"({"events": [{"frame": 0, "type": "back"}, 7]})",
         "entry 1 is not an object"},
        {"capture without a file", R"({"events": [{"frame": 0, "type": "capture"}]})",
         "entry 0 needs a \"file\" text"},
        {"capture into a folder",
         R"({"events": [{"frame": 0, "type": "capture", "file": "../shot.png"}]})",
         "entry 0 has a \"file\" that is not a plain file name"},
        {"capture as the folder", R"({"events": [{"frame": 0, "type": "capture", "file": ".."}]})",
         "entry 0 has a \"file\" that is not a plain file name"},
    };
    for (const Case& c : cases) {
        const InputScript::Read read = InputScript::Parse(c.json);
        EXPECT_FALSE(read.script) << c.what;
        EXPECT_NE(read.error.find(c.error), std::string::npos) << c.what << ": " << read.error;
    }
}

TEST_F(ScriptFixture, ATapAtAMissingObjectEndsTheReplayBeforeItsFrame) {
    const InputScript script = Script(R"({"events": [
        {"frame": 0, "type": "down", "x": 10, "y": 10},
        {"frame": 2, "type": "tap", "path": "Canvas/Gone"},
        {"frame": 3, "type": "quit"}
    ]})");
    const InputScript::Replay replay = script.Run(engine.GetEngine(), script.Length());
    EXPECT_FALSE(replay.ok);
    EXPECT_EQ(replay.frames, 2);
    EXPECT_EQ(
        replay.error,
        "input script: entry 1 (tap at frame 2): no active UI object \"Canvas/Gone\" to touch");
    EXPECT_TRUE(engine.GetEngine().IsRunning());
}

TEST_F(ScriptFixture, ACaptureWritesTheScreenAfterItsFrameIntoTheCapturesFolder) {
    InputScript script =
        Script(R"({"events": [{"frame": 1, "type": "capture", "file": "a.png"}]})");
    ASSERT_TRUE(script.AddCapture(2, "b.png"));
    EXPECT_FALSE(script.AddCapture(3, "sub/c.png"));
    ASSERT_TRUE(script.Run(engine.GetEngine(), script.Length()).ok);
    EXPECT_EQ(script.Length(), 3);
    for (const char* name : {"a.png", "b.png"}) {
        std::ifstream in(engine.DataPath() / "captures" / name, std::ios::binary);
        ASSERT_TRUE(in) << name;
        char signature[8] = {};
        in.read(signature, 8);
        EXPECT_EQ(std::string(signature + 1, 3), "PNG") << name;
    }
    // With no camera the screen is black, and the file holds it opaque, as a screen shows it.
    std::ifstream in(engine.DataPath() / "captures" / "a.png", std::ios::binary);
    const auto picture =
        eng::Texture2D::Decode(std::string{std::istreambuf_iterator<char>(in), {}}, nullptr);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetPixels32().front(), (eng::Color32{0, 0, 0, 255}));
    EXPECT_FALSE(std::filesystem::exists(engine.DataPath() / "captures" / "sub"));
}

TEST_F(ScriptFixture, AScriptFileIsReadAndAMissingOneNamed) {
    const auto file = engine.DataPath() / "taps.json";
    std::ofstream(file) << R"({"events": [{"frame": 0, "type": "tap", "path": "Canvas/Ok"}]})";
    const InputScript::Read read = InputScript::Load(file);
    ASSERT_TRUE(read.script) << read.error;
    EXPECT_TRUE(read.script->Run(engine.GetEngine(), read.script->Length()).ok);
    EXPECT_EQ(clicks.size(), 1u);
    const InputScript::Read missing = InputScript::Load(engine.DataPath() / "none.json");
    EXPECT_FALSE(missing.script);
    EXPECT_NE(missing.error.find("cannot read"), std::string::npos);
}

}  // namespace
