#pragma once
// The start-up module that creates the run's one local database and opens it before any
// injection context exists; the main context later binds that instance as IGameDB. Its stage
// must come before the context root's.
#include <memory>

#include "data/db/GameDB.h"
#include "kernel/modules/Module.h"

namespace data {

class GameDbInitializer : public kernel::Module {
public:
    data::GameDB* GameDB() const { return _gameDB.get(); }
    std::shared_ptr<data::GameDB> SharedGameDB() const { return _gameDB; }

    void OnAppPaused(bool paused) override;
    void OnDestroyed() override;

protected:
    // Opens the database from the "database" configuration document ("forceReset",
    // "debugQueries"). A database that cannot be opened fails the module instead of reporting
    // success.
    eng::Routine ModuleInitializer() override;

private:
    std::shared_ptr<data::GameDB> _gameDB;
};

}  // namespace data
