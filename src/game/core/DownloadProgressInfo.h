#pragma once
// The expansion-file downloader's progress record, in bytes; the start-up reads the first two.
#include <cstdint>

#include "platform/native/ExpansionFileDownloader.h"

namespace game {

struct DownloadProgressInfo {
    int64_t OverallTotal = 0;
    int64_t OverallProgress = 0;
    int64_t TimeRemaining = 0;
    float CurrentSpeed = 0;

    static DownloadProgressInfo Of(const native::ExpansionFileDownloader& downloader) {
        const native::ExpansionFileDownloader::Progress p = downloader.DownloadProgress();
        return {p.overallTotal, p.overallProgress, p.timeRemaining, p.currentSpeed};
    }
};

}  // namespace game
