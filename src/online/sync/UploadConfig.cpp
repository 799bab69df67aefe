/*
 * Uploads the general parameters and texts as one routine per record and steps the engine by hand
 * until they have ended. RunFromProgram builds its own database, sync service and tool for this,
 * and it switches the static upload mode on before the service is created and initialised.
 */
#include "online/sync/UploadConfig.h"

#include "data/db/GameDB.h"
#include "data/models/GeneralParameterConfigData.h"
#include "data/models/TextConfigData.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "kernel/tasks/RoutineFactory.h"

namespace online {

std::vector<eng::RoutineHandle> UploadConfig::UploadFrameworkTables(data::IGameDB& database) {
    auto started = UploadConfigModel(database.LoadConfig<data::GeneralParameterConfigData>());
    auto texts = UploadConfigModel(database.LoadConfig<data::TextConfigData>());
    started.insert(started.end(), texts.begin(), texts.end());
    return started;
}

bool UploadConfig::RunFromProgram(eng::Engine& engine, int maxFrames) {
    data::GameDbOptions options;
    options.editor = true;  // the shipped file, in place
    data::GameDB database(options);
    if (!database.InitLocalDB()) {
        eng::Console::LogError("Config upload: the shipped database does not open");
        return false;
    }
    ModelSyncService::SetUploadMode(true);
    ModelSyncService sync;
    sync.gameDB = &database;
    auto& host = kernel::RoutineFactory::Instance();
    sync.Init(host);
    UploadConfig tool(sync, host);
    const auto uploads = tool.UploadFrameworkTables(database);
    eng::Console::Log("Config upload: " + std::to_string(uploads.size()) + " records");
    // Looks only at whether the routines have ended; with no records it is true at once and no
    // frame is stepped.
    auto done = [&] {
        for (const auto& upload : uploads)
            if (!upload.IsDone()) return false;
        return true;
    };
    for (int frame = 0; frame < maxFrames && !done(); ++frame) engine.StepFrame();
    ModelSyncService::SetUploadMode(false);
    // Asked again because the loop also ends when maxFrames is used up.
    return done();
}

}  // namespace online
