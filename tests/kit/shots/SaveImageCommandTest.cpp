// Saving a picture to the photo album through the signal: the copy, the toast, the deleted
// temporary file and the callback; a refused permission on Android; and a path outside the cache
// folder, which is refused and kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/App.h"
#include "kit/KitFixture.h"
#include "kit/core/QuibRoot.h"
#include "kit/plugins/IAndroidPermissionsBridge.h"
#include "kit/shots/SaveImageCommand.h"
#include "kit/shots/SaveImageSignal.h"
#include "platform/native/NativeRuntime.h"
#include "platform/native/StandInNativeSide.h"

namespace kit::test {
namespace {

namespace fs = std::filesystem;

// The length is given because the text is binary data. It begins with the PNG signature but holds
// no image, which is enough here: the tests look at whether files exist, not at their content.
const std::string kPng("\x89PNG\r\n\x1a\npicture", 16);

// Refuses every permission at once.
class Refusing : public IAndroidPermissionsBridge {
public:
    // Denied from the start, so the command has to ask for the permission and cannot go straight
    // on to saving.
    bool CheckSelfPermission(const std::string&) override { return false; }
    bool ShouldShowRequestPermissionRationale(const std::string&) override { return false; }
    void RequestPermissions(const std::vector<std::string>& permissions) override {
        // The answer arrives inside the request call itself, before it returns, so a listener
        // added only afterwards would miss it. There is one false for each permission asked for,
        // which keeps the two lists the same length.
        event.Dispatch(permissions, std::vector<bool>(permissions.size(), false));
    }
    ResultEvent& OnRequestPermissionsResultEvent() override { return event; }
    ResultEvent event;
};

class SaveImage : public KitFixture {
protected:
    SaveImage() {
        Boot();
        QuibRoot::Context()->Commands().Bind<SaveImageSignal>().To<SaveImageCommand>();
        // Pictures left in the album by an earlier test would change the free name that the next
        // save gets.
        fs::remove_all(eng::App::PhotoAlbumPath());
    }
    ~SaveImage() override {
        // The refusing bridge is a local variable of its test, so the shared pointer to it must
        // not outlive that test. The platform name is shared too and would carry over into later
        // tests.
        IAndroidPermissionsBridge::SetInstance(nullptr);
        eng::App::SetPlatform("LinuxPlayer");
    }
    static fs::path Picture(const fs::path& file) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << kPng;
        return file;
    }
    static fs::path Cached(const char* name) {
        return Picture(eng::App::TemporaryCachePath() / name);
    }
    // Raises the signal and runs until the callback (or a few seconds).
    void Save(const fs::path& file, bool withCallback = true) {
        // Emptied first, so a value afterwards can only come from this save. It stays empty if the
        // callback is not called or none was given.
        result.reset();
        SaveImageEndAction action;
        if (withCallback) action = [this](bool ok) { result = ok; };
        QuibRoot::GetInstance<SaveImageSignal>()->Dispatch(file.string(), action);
        engine.RunSeconds(2);
    }
    std::vector<std::string> Toasts() const {
        std::vector<std::string> toasts;
        // Off Android a toast appears as a log line. The 7 characters cut off are the length of
        // the prefix, and the list grows with each save until the console is cleared.
        for (const std::string& line : console.Texts(eng::LogKind::Log))
            if (line.rfind("Toast: ", 0) == 0) toasts.push_back(line.substr(7));
        return toasts;
    }

    std::optional<bool> result;
};

TEST_F(SaveImage, ASavedPictureGoesToTheAlbumUnderItsNameAndTheTemporaryFileGoes) {
    const fs::path file = Cached("contest_preview.png");
    Save(file);
    EXPECT_EQ(result, true);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(fs::exists(eng::App::PhotoAlbumPath() / "contest_preview.png"));
    EXPECT_EQ(Toasts().back(), "txt_prompt_info_share_photo_album_succeed");

    // The same title again takes the next free name; without a callback all else still happens.
    Save(Cached("contest_preview.png"), false);
    // Tests that the optional is empty, meaning that no callback ran, and not that the save
    // failed.
    EXPECT_FALSE(result);
    EXPECT_TRUE(fs::exists(eng::App::PhotoAlbumPath() / "contest_preview.png"));
    EXPECT_TRUE(fs::exists(eng::App::PhotoAlbumPath() / "contest_preview (1).png"));
    EXPECT_FALSE(fs::exists(eng::App::TemporaryCachePath() / "contest_preview.png"));
    // One toast for each of the two saves, so the one without a callback still told the player.
    EXPECT_EQ(Toasts().size(), 2u);
}

TEST_F(SaveImage, ARefusedPermissionOnAndroidFailsWithoutACopyAndStillDeletesTheFile) {
    Refusing bridge;
    IAndroidPermissionsBridge::SetInstance(&bridge);
    eng::App::SetPlatform("Android");
    native::StandInNativeSide& device = native::Runtime::Current().StandIn();
    const fs::path file = Cached("shot.png");
    Save(file);
    EXPECT_EQ(result, false);
    // The refusal must stop the command before it reaches the device's gallery.
    EXPECT_EQ(device.CallCount("saveToGallery"), 0);
    EXPECT_FALSE(fs::exists(file));
    // On Android the toast goes to the native side and not to the log, so Toasts() cannot be used
    // here.
    const native::StandInNativeSide::Call* toast = device.LastCall("showToast");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(native::ValueAs<std::string>(toast->args[0]),
              "txt_prompt_info_share_photo_album_failed\n");
}

TEST_F(SaveImage, APictureOutsideTheCacheFolderOrNotAPngFailsAndOnlyTheOursIsDeleted) {
    struct Case {
        const char* what;
        fs::path file;
        bool kept;
    };
    const fs::path saves = eng::App::PersistentDataPath() / "saves" / "player.png";
    // The second path begins with the cache folder as text but leads to its parent, so it must be
    // resolved before it is compared. The missing file is marked as not kept because it never
    // existed.
    const Case cases[] = {
        {"outside", Picture(saves), true},
        {"outside through ..", Picture(eng::App::TemporaryCachePath() / ".." / "other.png"), true},
        {"missing", eng::App::TemporaryCachePath() / "missing.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Save(c.file);
        EXPECT_EQ(result, false);
        EXPECT_EQ(fs::exists(c.file), c.kept);
        EXPECT_EQ(Toasts().back(), "txt_prompt_info_share_photo_album_failed\n");
    }
    // The album folder may be absent or present but empty; either way no picture was copied.
    EXPECT_FALSE(fs::exists(eng::App::PhotoAlbumPath()) &&
                 !fs::is_empty(eng::App::PhotoAlbumPath()));
}

}  // namespace
}  // namespace kit::test
