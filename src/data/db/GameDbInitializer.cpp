#include "data/db/GameDbInitializer.h"

#include <stdexcept>
#include <string>

#include "engine/App.h"
#include "engine/Console.h"
#include "foundation/log/CoreLogger.h"
#include "kernel/app/GameApplication.h"

namespace data {

using foundation::CoreLogger;
using foundation::json::DataElement;
using foundation::json::DataElementPtr;

namespace {
// A switch of the "database" document: absent is off; a value that is no boolean (true, "true",
// a number) is off with a warning.
bool Switch(const DataElementPtr& config, const char* key) {
    const DataElementPtr value = config->Item(key);
    if (!value || value->IsNull()) return false;
    try {
        return DataElement::ToBool(value);
    } catch (const std::exception&) {
        eng::Console::LogWarning(std::string("GameDbInitializer - the database setting \"") + key +
                                 "\" is no boolean: " + value->ToString());
        return false;
    }
}
}  // namespace

eng::Routine GameDbInitializer::ModuleInitializer() {
    eng::Console::Log(
        "GameDbInitializer - ModuleInitializer start "
        "--------------------------------------------1");
    const DataElementPtr config = kernel::GameApplication::GetConfiguration("database");
    GameDbOptions options;
    options.forceReset = Switch(config, "forceReset");
    options.debugQueries = Switch(config, "debugQueries");
    _gameDB = std::make_shared<data::GameDB>(options);
    // The engine has no editor, so the configuration-upload scene's in-place start-up never
    // applies here.
    const bool opened = _gameDB->InitDB();
    CoreLogger::LogDebug("GameDbInitializer", "done with Init");
    eng::Console::Log(
        "GameDbInitializer - ModuleInitializer end --------------------------------------------2");
    if (!opened) {
        const std::string why =
            "the local database could not be opened (" + _gameDB->LastFailure() + ")";
        // Nothing starts without it; the run's failure names this cause, not what fails after.
        eng::App::Fail("failed to start the application: " + why);
        throw std::runtime_error(why);
    }
    co_return;
}

void GameDbInitializer::OnAppPaused(bool paused) {
    CoreLogger::LogDebug("GameDbInitializer",
                         std::string("OnApplicationPause ") + (paused ? "True" : "False"));
}

void GameDbInitializer::OnDestroyed() {
    kernel::Module::OnDestroyed();
    if (_gameDB) {
        _gameDB->Terminate();
        _gameDB.reset();
    }
}

}  // namespace data
