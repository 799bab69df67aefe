/*
 * Wraps the device's downloader object and forwards each query and command to it by method name.
 */
#include "platform/native/ExpansionFileDownloader.h"

namespace native {

std::optional<ExpansionFileDownloader> ExpansionFileDownloader::Get() {
    Object downloader = Class(kExpansionDownloaderClass).CallStatic<Object>("getDownloader");
    // The handle is empty when either the class is missing or it returns no object.
    if (!downloader) return std::nullopt;
    return ExpansionFileDownloader(std::move(downloader));
}

int32_t ExpansionFileDownloader::DownloadState() const {
    return downloader_.Call<int32_t>("getDownloadState");
}

std::optional<std::string> ExpansionFileDownloader::MainExpansionFilePath() const {
    // An absent answer converts to the empty string, so the empty path stands for no file.
    std::string path = downloader_.Call<std::string>("getMainOBBPath");
    if (path.empty()) return std::nullopt;
    return path;
}

void ExpansionFileDownloader::StartFetching() const { downloader_.Call("fetchOBB"); }

ExpansionFileDownloader::Progress ExpansionFileDownloader::DownloadProgress() const {
    // All four numbers come from this one object. If it is empty, each call answers zero and the
    // result equals a default Progress.
    const Object info = downloader_.Call<Object>("getDownloadProgress");
    Progress progress;
    progress.overallTotal = info.Call<int64_t>("getOverallTotal");
    progress.overallProgress = info.Call<int64_t>("getOverallProgress");
    progress.timeRemaining = info.Call<int64_t>("getTimeRemaining");
    progress.currentSpeed = static_cast<float>(info.Call<double>("getCurrentSpeed"));
    return progress;
}

bool ExpansionFileDownloader::IsFinished() const { return downloader_.Call<bool>("isFinished"); }

void ExpansionFileDownloader::Resume(bool resume) const { downloader_.Call("resume", resume); }

}  // namespace native
