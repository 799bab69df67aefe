/*
 * Puts a picture file into the photo album from a routine that may wait for the player's answer to
 * a permission request. Execute retains the command and Save releases it as it ends, which keeps
 * the members valid across the wait. One check of the path against the cache folder decides both
 * whether the file may be saved and whether it is deleted.
 */
#include "kit/shots/SaveImageCommand.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "engine/App.h"
#include "engine/Console.h"
#include "kit/base/QuibNative.h"
#include "kit/core/QuibMainHolder.h"
#include "kit/core/QuibModuleContainer.h"
#include "kit/localisation/QuibLocalization.h"
#include "kit/plugins/QuibPluginManager.h"
#include "platform/native/NativeAlertPlugin.h"

namespace kit {

namespace fs = std::filesystem;

void SaveImageCommand::Execute() {
    QuibModuleContainer* controller = QuibMainHolder::Controller();
    if (!controller) {
        eng::Console::LogError("SaveImageCommand: there is no main controller to save on");
        // Nothing has been retained yet, so this exit needs no Release.
        if (endAction) endAction(false);
        return;
    }
    // Comes before the start, so the Release at the end of Save has its match even if the routine
    // finishes at once.
    Retain();
    controller->StartRoutine(Save());
}

bool SaveImageCommand::InCacheFolder() const {
    std::error_code ec;
    // Resolving links and ".." on both sides compares real places, and the file itself need not
    // exist.
    const fs::path root = fs::weakly_canonical(eng::App::TemporaryCachePath(), ec);
    if (ec || root.empty()) return false;
    const fs::path file = fs::weakly_canonical(fs::path(ImagePath), ec);
    if (ec) return false;
    const fs::path inside = file.lexically_relative(root);
    // With the root /cache, /cache/shots/a.png gives "shots/a.png" and passes; /data/a.png gives
    // "../data/a.png" and fails. The root itself gives "." and fails, as does an empty result,
    // which means no relative path exists.
    return !inside.empty() && *inside.begin() != ".." && inside != ".";
}

eng::Routine SaveImageCommand::Save() {
    mProcessResult = ProcessResult::None;
    mProcessResultInfo.clear();
    // Locals that live across a suspension stay at the routine's top level.
    const bool ours = InCacheFolder();
    // Shared with the permission callback, which holds its own reference to the flag.
    auto granted = std::make_shared<bool>(ours);
    QuibPluginManager* plugins = QuibMainHolder::PluginManager();
    if (!ours) {
        eng::Console::LogError("SaveImageCommand: [" + ImagePath +
                               "] is not in the temporary cache folder; it is left as it is");
    } else if (eng::App::Platform() == "Android") {
        *granted = false;
        // Without a plugin manager nobody can be asked, so the flag stays false and the save
        // counts as failed.
        if (plugins) {
            // Built before the yield: temporaries inside a yield expression do not last.
            eng::Routine request = plugins->RequestPermission(
                kPermission, QuibLocalization::Get("txt_permission_rationale_save_to_gallery"),
                [granted](bool answer) { *granted = answer; });
            co_yield std::move(request);
        }
    }
    // The gallery is not called unless the flag is true. The name passed along drops the
    // extension: "shot_12.png" gives "shot_12".
    const bool saved = *granted && native::NativeAlertPlugin::SaveToGallery(
                                       ImagePath, fs::path(ImagePath).stem().string());
    mProcessResult = saved ? ProcessResult::ProcessSucceed : ProcessResult::ProcessFailed;
    ShowPromptMessage(saved ? QuibLocalization::Get("txt_prompt_info_share_photo_album_succeed")
                            : QuibLocalization::Get("txt_prompt_info_share_photo_album_failed") +
                                  "\n" + mProcessResultInfo,
                      1.5f);
    // Deletes after a failed save too; the error code keeps a failed removal from throwing.
    if (ours) {
        std::error_code ec;
        fs::remove(ImagePath, ec);
    }
    // Release may end this command: what the callback needs is taken first.
    SaveImageEndAction action = std::move(endAction);
    const bool succeeded = mProcessResult == ProcessResult::ProcessSucceed;
    Release();
    if (action) action(succeeded);
}

void SaveImageCommand::ShowPromptMessage(const std::string& message, float /*duration*/) {
    QuibNative::ShowPrompt(message);
}

void SaveImageCommand::PhotoAlbumSaveImageSucceed() {
    mProcessResult = ProcessResult::ProcessSucceed;
    eng::Console::Log("GamePluginManager->PhotoAlbumSaveImageSucceed. ");
}

// The error text is kept for Save, which appends it to the failure prompt if it is there by then.
void SaveImageCommand::PhotoAlbumSaveImageFailed(const std::string& error) {
    mProcessResult = ProcessResult::ProcessFailed;
    mProcessResultInfo = error;
    eng::Console::Log("GamePluginManager->PhotoAlbumSaveImageFailed: " + error);
}

}  // namespace kit
