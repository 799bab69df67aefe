#pragma once
// A database made from the shipped file (built from content/db), a container that binds it with
// the three sync signals and the framework's models, and the console captured. Models are made
// on first request, so rows written before that are what they load.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "data/db/GameDbFixture.h"
#include "data/models/SyncSignals.h"
#include "engine/test/ConsoleCapture.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"
#include "platform/ioc/Context.h"

namespace modeltest {

class ModelFixture : public ::testing::Test {
protected:
    ModelFixture();
    ~ModelFixture() override;

    // Binds M as a singleton of the shared store, the way the main context binds models.
    template <class M>
    void BindModel() {
        registry.Type<M>();
        Injection().Bind<M>().ToSingleton().CrossContext();
    }
    template <class M>
    M& Model() {
        return *Injection().GetInstance<M>();
    }
    ioc::InjectionBinder& Injection() { return context->Injection(); }

    // Raw SQL on the player's database file.
    void Sql(const std::string& sql) const { dbtest::Sql(files.Local(), sql); }
    std::string SqlText(const std::string& sql) const {
        return dbtest::SqlText(files.Local(), sql);
    }
    // Adds a config row whose data is the JSON text.
    void AddConfig(const std::string& table, const std::string& id, const std::string& json) const;
    // The data and sync status of a state row, joined by "|".
    std::string StateRow(const std::string& stateName) const;

    template <class S>
    void Dispatch(const data::SyncNames& names) {
        Injection().GetInstance<S>()->Dispatch(names);
    }

    eng::test::ConsoleCapture console;
    dbtest::DbFixture files;
    std::unique_ptr<data::GameDB> db;
    meta::Registry registry;
    std::optional<ioc::Context> context;
};

}  // namespace modeltest
