// The device alert plug-in off Android (answers given here, toasts as log lines, the album
// folder) and on Android (the stand-in native side answers through the listener proxy).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "platform/native/NativeAlertPlugin.h"
#include "platform/native/NativeRuntime.h"
#include "platform/native/PhotoAlbum.h"
#include "platform/native/StandInNativeSide.h"

namespace native {
namespace {

namespace fs = std::filesystem;
using Plugin = NativeAlertPlugin;

// The length counts the 8-byte PNG signature and 19 bytes of plain text, 27 in all. No image data
// follows the signature, so a save that accepts these bytes cannot have decoded a picture.
const std::string kPng("\x89PNG\r\n\x1a\nrest of the picture", 27);

class AlertPlugin : public ::testing::Test {
protected:
    // The two events belong to the plug-in class and outlive each test, so both listeners are
    // added under `this` as their key; the destructor needs that key to take them off again.
    AlertPlugin() {
        Plugin::alertButtonClicked.AddListener(
            [this](const std::string& l) { answers.push_back(l); }, this);
        Plugin::alertCancelled.AddListener([this] { answers.push_back("<cancel>"); }, this);
    }
    // Listeners go first, so that cancelling an alert a test left open no longer reaches
    // `answers`. The platform is shared by the whole program, and a test that switched to Android
    // must not pass that on to the next.
    ~AlertPlugin() override {
        Plugin::alertButtonClicked.RemoveListeners(this);
        Plugin::alertCancelled.RemoveListeners(this);
        Plugin::Cancel();
        eng::App::SetPlatform("LinuxPlayer");
    }
    // Binary mode keeps the \r\n and \n in the PNG signature as they are. The stream is a
    // temporary that closes at the end of its statement, so the file is complete when the path is
    // returned.
    fs::path Write(const std::string& name, const std::string& bytes) {
        const fs::path file = eng::App::TemporaryCachePath() / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
    // A file that cannot be opened reads as an empty string, so a missing copy shows up as a
    // mismatch with the expected bytes.
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    StandInNativeSide& Native() { return Runtime::Current().StandIn(); }

    // Members are built in this order: the console already listens when the engine starts, and
    // still does when the engine is torn down.
    eng::test::ConsoleCapture console;
    eng::test::TestEngine engine;
    std::vector<std::string> answers;
};

TEST_F(AlertPlugin, OffAndroidAnAlertWaitsForItsAnswerAndAToastIsALogLine) {
    Plugin::ShowAlert("Title", "Message", "OK", "Cancel");
    ASSERT_TRUE(Plugin::OpenAlert());
    EXPECT_EQ(Plugin::OpenAlert()->buttons, (std::vector<std::string>{"OK", "Cancel"}));
    // Passing frames do not answer an alert by themselves; it stays open until a click or a
    // cancel.
    engine.RunFrames(3);
    EXPECT_TRUE(answers.empty());
    Plugin::ClickButton("Cancel");
    Plugin::ClickButton("OK");  // closed already: no second answer
    EXPECT_EQ(answers, std::vector<std::string>{"Cancel"});
    EXPECT_FALSE(Plugin::OpenAlert());

    Plugin::ShowAlert("Title", "Message", "OK");
    EXPECT_EQ(Plugin::OpenAlert()->buttons.size(), 1u);
    Plugin::Cancel();
    EXPECT_EQ(answers.back(), "<cancel>");

    Plugin::ShowToast("saved", Plugin::ToastDuration::Short);
    EXPECT_TRUE(console.Contains("Toast: saved"));
}

TEST_F(AlertPlugin, OnAndroidTheNativeSideShowsTheAlertAndItsAnswerArrivesInTheNextFrame) {
    eng::App::SetPlatform("Android");
    Plugin::ShowAlert("Title", "Message", "OK", "Later");
    const StandInNativeSide::Call* call = Native().LastCall("showAlertWithTwoButtons");
    ASSERT_NE(call, nullptr);
    // The arguments are title, message, first button, second button, so index 3 holds "Later".
    EXPECT_EQ(ValueAs<std::string>(call->args[3]), "Later");
    Native().ClickAlert("Later");
    // The click has only been queued here. The listener runs within the next frame, which is why
    // the same check succeeds after one frame.
    EXPECT_TRUE(answers.empty());
    engine.RunFrames(1);
    EXPECT_EQ(answers, std::vector<std::string>{"Later"});

    Plugin::ShowAlert("Title", "Message", "OK");
    EXPECT_EQ(Native().CallCount("showAlert"), 1);
    Native().CancelAlert();
    engine.RunFrames(1);
    EXPECT_EQ(answers.back(), "<cancel>");

    Plugin::ShowToast("saved", Plugin::ToastDuration::Short);
    EXPECT_EQ(Native().CallCount("showToast"), 1);
    EXPECT_FALSE(console.Contains("Toast: saved"));
}

TEST_F(AlertPlugin, TheAlbumTakesCopiesOfPngPicturesUnderFreeNamesAndRefusesTheRest) {
    for (const char* platform : {"LinuxPlayer", "Android"}) {
        SCOPED_TRACE(platform);
        // Each platform starts with no album, otherwise the second pass would find "shot.png"
        // taken and its copies would get other numbers.
        fs::remove_all(eng::App::PhotoAlbumPath());
        eng::App::SetPlatform(platform);
        const fs::path picture = Write("shot.png", kPng);
        ASSERT_TRUE(Plugin::SaveToGallery(picture, "shot"));
        // The name is taken by now, so this second save must land beside the first as "shot
        // (1).png" and not overwrite it.
        ASSERT_TRUE(Plugin::SaveToGallery(picture, "shot"));
        EXPECT_EQ(Read(eng::App::PhotoAlbumPath() / "shot.png"), kPng);
        EXPECT_EQ(Read(eng::App::PhotoAlbumPath() / "shot (1).png"), kPng);
        EXPECT_EQ(Read(picture), kPng) << "the source is the caller's to delete";
    }
    EXPECT_EQ(eng::App::PhotoAlbumPath(), eng::App::PersistentDataPath() / "PhotoAlbum");

    struct Case {
        const char* what;
        std::string file;  // empty: no file
        std::string bytes;
        std::string title;
    };
    const Case cases[] = {
        {"missing picture", "", "", "gone"},
        {"not a PNG", "notes.png", "plain text", "notes"},
        {"title names a folder", "deep.png", kPng, "../deep"},
        {"empty title", "blank.png", kPng, ""},
    };
    eng::App::SetPlatform("LinuxPlayer");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty `file` stands for a path that was never written, so the save meets a missing
        // source.
        const fs::path picture =
            c.file.empty() ? eng::App::TemporaryCachePath() / "none.png" : Write(c.file, c.bytes);
        std::string error;
        // Save is called directly to see its error text; the plug-in call after it must refuse the
        // same input with a plain false.
        EXPECT_FALSE(PhotoAlbum::Save(picture, c.title, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(Plugin::SaveToGallery(picture, c.title));
    }
    // The album is the "PhotoAlbum" folder under the persistent data path, so "../deep" would have
    // put the picture here, one level above it.
    EXPECT_FALSE(fs::exists(eng::App::PersistentDataPath() / "deep.png"));
    EXPECT_FALSE(fs::exists(eng::App::PhotoAlbumPath() / "notes.png"));
}

}  // namespace
}  // namespace native
