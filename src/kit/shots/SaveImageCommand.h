#pragma once
// Bound to SaveImageSignal: copies the picture (a file the game wrote into the temporary cache
// folder) into the photo album, asking for the storage permission on Android first, tells the
// player the outcome in a toast, deletes the picture and calls back with the success. A path
// outside the cache folder is refused and left alone: this command deletes only the game's own
// temporary files.
#include <string>

#include "engine/Routine.h"
#include "kernel/commands/GameCommand.h"
#include "kit/base/ProcessResult.h"
#include "kit/shots/SaveImageSignal.h"

namespace kit {

class SaveImageCommand : public kernel::GameCommand {
public:
    static constexpr const char* kPermission = "android.permission.WRITE_EXTERNAL_STORAGE";

    SaveImageCommand() : GameCommand("SaveImageCommand") {}

    std::string ImagePath;
    SaveImageEndAction endAction;

    template <class I>
    void Inject(I& in) {
        GameCommand::Inject(in);
        in(ImagePath);
        in(endAction);
    }

    void Execute() override;

    static void ShowPromptMessage(const std::string& message, float duration);
    void PhotoAlbumSaveImageSucceed();
    void PhotoAlbumSaveImageFailed(const std::string& error);

    ProcessResult Result() const { return mProcessResult; }

private:
    eng::Routine Save();
    [[nodiscard]] bool InCacheFolder() const;

    ProcessResult mProcessResult = ProcessResult::None;
    std::string mProcessResultInfo;
};

}  // namespace kit
