/*
 * Sets up a started test database and a context from which models get that database, the sync
 * signals and each other. All bindings are made in the constructor, before a test requests its
 * first model. The row helpers use plain SQL instead of the models, so tests can prepare and check
 * stored data independently of them.
 */
#include "data/models/ModelFixture.h"

#include "data/models/GeneralParameterConfigModel.h"
#include "data/models/RegisterModels.h"
#include "data/models/SettingsStateModel.h"
#include "data/models/TextConfigModel.h"
#include "data/models/ZARNConfigModel.h"

namespace modeltest {

ModelFixture::ModelFixture() : db(files.Start()) {
    data::RegisterModels(registry);
    context.emplace(registry);
    auto& in = Injection();
    // The container gets a bare pointer; the fixture's db member remains the owner.
    in.Bind<data::IGameDB>().ToValue(db.get()).CrossContext();
    in.Bind<data::SyncConfigsSignal>().ToSingleton().CrossContext();
    in.Bind<data::SyncStatesSignal>().ToSingleton().CrossContext();
    in.Bind<data::SyncSharedStateSignal>().ToSingleton().CrossContext();
    in.Bind<data::GeneralParameterConfigModel>().ToSingleton().CrossContext();
    in.Bind<data::TextConfigModel>().ToSingleton().CrossContext();
    in.Bind<data::SettingsStateModel>().ToSingleton().CrossContext();
    in.Bind<data::ZARNConfigModel>().ToSingleton().CrossContext();
}

// The context and its models go before any member is destroyed, so no model outlives the database
// it uses.
ModelFixture::~ModelFixture() { context.reset(); }

void ModelFixture::AddConfig(const std::string& table, const std::string& id,
                             const std::string& json) const {
    auto quoted = [](std::string text) {
        // Doubles each single quote for SQL: it's becomes 'it''s'. The search resumes 2 places on,
        // past both quotes; 1 place on, it would find the same quote forever.
        for (std::size_t at = text.find('\''); at != std::string::npos;
             at = text.find('\'', at + 2)) {
            text.insert(at, 1, '\'');
        }
        return "'" + text + "'";
    };
    Sql("INSERT INTO " + table + " VALUES (" + quoted(id) + ", " + quoted(json) + ")");
}

std::string ModelFixture::StateRow(const std::string& stateName) const {
    return SqlText("SELECT state_data, state_sync FROM state WHERE state_id = '" + stateName + "'");
}

}  // namespace modeltest
