/*
 * Translates a downloader state number into the line shown to the player and keeps no state; a
 * number outside 1 to 19 falls to the default text.
 */
#include "game/core/OBBDownloadStateExcention.h"

namespace game {

std::string OBBDownloadStateExcention::GetOBBDownloadStateStr(int32_t state) {
    switch (state) {
        case 1:
            return "Waiting for download to start";
        case 2:
            return "Looking for resources to download";
        case 3:
            return "Connecting to the download server";
        case 4:
            return "Downloading resources";
        // The number STATE_COMPLETED holds; the two must stay in step.
        case 5:
            return "Download finished";
        case 6:
            return "Download paused because no network is available";
        case 7:
            return "Download paused";
        // States 8 to 11 are the ones IsResumablePause accepts, so renumbering them means changing
        // its range too. The texts pair 8 with 10 and 9 with 11, while that test treats all four
        // alike.
        case 8:
        case 10:
            return "Download paused because wifi is disabled";
        case 9:
        case 11:
            return "Download paused because wifi is unavailable";
        case 12:
            return "Download paused because you are roaming";
        case 13:
            return "Download paused. Test a website in browser";
        case 14:
            return "Download paused because the external storage is unavailable";
        // Reads the same as state 7, so the text alone does not tell the two apart.
        case 15:
            return "Download paused";
        case 16:
            return "Download failed because the resources could not be found";
        case 17:
            return "Download failed because the external storage is full";
        case 18:
            return "Download cancelled";
        case 19:
            return "Download failed";
        default:
            return "Starting...";
    }
}

}  // namespace game
