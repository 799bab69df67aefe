#pragma once
// The game's view of the model synchronisation with the game server.
#include <cstdint>

namespace online {

class ISyncService {
public:
    virtual ~ISyncService() = default;
    // The sync information "maxProgress" read as a decimal integer (0 when it is none).
    [[nodiscard]] virtual int32_t GetMaxProgress() = 0;
    virtual void ReportMaxProgress(int32_t maxProgress) = 0;
    // Uploads the outdated data now; on-demand mode only.
    virtual void SyncData() = 0;
    // Asks the server for its time; the answer sets the game clock.
    virtual void GetServerTime() = 0;
};

}  // namespace online
