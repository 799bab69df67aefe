#pragma once
// The text shown for each state number of the expansion-file downloader.
#include <cstdint>
#include <string>

namespace game {

class OBBDownloadStateExcention {
public:
    static constexpr int32_t STATE_COMPLETED = 5;

    // "Starting..." for a number the downloader does not use (0 included).
    static std::string GetOBBDownloadStateStr(int32_t state);
    // The pauses the start-up resumes by itself: no Wi-Fi, or no permission for cellular data.
    static bool IsResumablePause(int32_t state) { return state >= 8 && state <= 11; }
};

}  // namespace game
