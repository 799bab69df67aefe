#pragma once
// The game's view of the model synchronisation with the game server.
#include <cstdint>

#include "kernel/interfaces/IDataSync.h"

namespace online {

class ISyncService : public kernel::IDataSync {
public:
    virtual ~ISyncService() = default;
    // The sync information "maxProgress" read as a decimal integer (0 when it is none).
    [[nodiscard]] virtual int32_t GetMaxProgress() = 0;
    virtual void ReportMaxProgress(int32_t maxProgress) = 0;
    // SyncData (from IDataSync) uploads the outdated data now; on-demand mode only.
    // Asks the server for its time; the answer sets the game clock.
    virtual void GetServerTime() = 0;
};

}  // namespace online
