#pragma once
// The expansion-file download service of the device: whether the file with the game's assets is
// in place, and, when it is not, its download with a state number and byte counts. The plug-in
// may have no downloader at all (Get gives none). Main thread only.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/native/NativeBridge.h"

namespace native {

inline constexpr const char* kExpansionDownloaderClass =
    "com.quibstudio.plugins.obb.QuibOBBDownloader";

class ExpansionFileDownloader {
public:
    // The byte counts of the running download (zero before it reports).
    struct Progress {
        int64_t overallTotal = 0;
        int64_t overallProgress = 0;
        int64_t timeRemaining = 0;
        float currentSpeed = 0;
    };

    // None when the plug-in has no downloader.
    static std::optional<ExpansionFileDownloader> Get();

    // The downloader's state number (1 idle ... 19 failed; 0 before any).
    int32_t DownloadState() const;
    // The main expansion file's path; none while the file is absent.
    std::optional<std::string> MainExpansionFilePath() const;
    void StartFetching() const;
    Progress DownloadProgress() const;
    bool IsFinished() const;
    void Resume(bool resume) const;

private:
    explicit ExpansionFileDownloader(Object downloader) : downloader_(std::move(downloader)) {}

    Object downloader_;
};

}  // namespace native
