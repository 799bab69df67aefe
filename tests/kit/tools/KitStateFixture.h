#pragma once
// The kit's state models over the data layer's test database: a container with the database and
// the state sync, models made and injected by the test (a new model over the same file is a
// restart), raw rows, and the console captured.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "data/db/GameDbFixture.h"
#include "data/models/RegisterModels.h"
#include "data/models/SyncSignals.h"
#include "engine/test/ConsoleCapture.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"
#include "platform/ioc/Context.h"

namespace kit::test {

class KitStateFixture : public ::testing::Test {
protected:
    KitStateFixture() : db(files.Start()) {
        data::RegisterModels(registry);
        context.emplace(registry);
        auto& in = context->Injection();
        in.Bind<data::IGameDB>().ToValue(db.get()).CrossContext();
        in.Bind<data::SyncStatesSignal>().ToSingleton().CrossContext();
    }
    ~KitStateFixture() override { context.reset(); }

    // A model of the class, loaded from the file as it is now.
    template <class M>
    std::unique_ptr<M> Start() {
        registry.Type<M>();
        auto model = std::make_unique<M>();
        context->Injection().Inject(*model);
        return model;
    }
    // A server sync that changed the named state.
    void Sync(const std::string& state) {
        context->Injection().GetInstance<data::SyncStatesSignal>()->Dispatch(
            data::SyncNames{state});
    }
    // The stored text of a state row; empty when there is none.
    std::string Saved(const std::string& state) const {
        return dbtest::SqlText(files.Local(),
                               "SELECT state_data FROM state WHERE state_id = '" + state + "'");
    }
    // A row written behind the model's back (a sync, an edited file).
    void Store(const std::string& state, const std::string& json) const {
        dbtest::Sql(files.Local(),
                    "INSERT OR REPLACE INTO state VALUES ('" + state + "', '" + json + "', 0)");
    }

    eng::test::ConsoleCapture console;
    dbtest::DbFixture files;
    std::unique_ptr<data::GameDB> db;
    meta::Registry registry;
    std::optional<ioc::Context> context;
};

}  // namespace kit::test
