#pragma once
// The developer tool that fills the game server's config tables from the local ones: every record
// of the chosen tables goes to the server's admin end point as its own upload. The glimmerfall
// program runs it (--upload-config) on the shipped database opened in place; the model
// synchronisation is in upload mode meanwhile and never connects.
#include <memory>
#include <vector>

#include "data/db/IGameDB.h"
#include "kernel/tasks/IRoutineFactory.h"
#include "online/sync/ModelSyncService.h"

namespace eng {
class Engine;
}

namespace online {

class UploadConfig {
public:
    UploadConfig(ModelSyncService& modelSyncService, kernel::IRoutineFactory& routineFactory)
        : modelSyncService_(modelSyncService), routineFactory_(routineFactory) {}

    // One routine per record, started at once; the service sends them one after the other.
    template <data::ConfigRecord T>
    std::vector<eng::RoutineHandle> UploadConfigModel(const std::vector<T>& records) {
        std::vector<eng::RoutineHandle> started;
        for (const T& record : records) {
            started.push_back(routineFactory_.StartRoutine(
                [this, record] { return modelSyncService_.UploadConfig(record); }));
        }
        return started;
    }
    // The framework's config tables of `database`: general parameters and texts.
    std::vector<eng::RoutineHandle> UploadFrameworkTables(data::IGameDB& database);
    // The program's command: the shipped database in place, every framework table uploaded to the
    // configured server; steps `engine` until all answers are in (at most `maxFrames`). False when
    // the database could not be opened or the uploads did not finish.
    [[nodiscard]] static bool RunFromProgram(eng::Engine& engine, int maxFrames);

private:
    ModelSyncService& modelSyncService_;
    kernel::IRoutineFactory& routineFactory_;
};

}  // namespace online
