#pragma once
// Base of the models of a config table: read-only records with ids, loaded once after injection
// and again whenever a sync names the table. Callers get copies; the records change only through
// Load. A model passes its own class name to the constructor (it names the logger module and the
// log lines):
//   class TextConfigModel : public ConfigModel<TextConfigData> {
//   public:
//       TextConfigModel() : ConfigModel("TextConfigModel") {}
//   };
#include <string>
#include <vector>

#include "data/models/ModelBase.h"
#include "data/models/ModelLog.h"
#include "engine/Console.h"
#include "foundation/log/CoreLogger.h"
#include "foundation/log/Debugger.h"

namespace data {

template <ConfigRecord T>
class ConfigModel : public ModelBase<SyncConfigsSignal> {
public:
    explicit ConfigModel(std::string className) : ModelBase(std::move(className)) {}

    // Registers the logger module, loads, and starts following the config sync.
    void Init() override {
        _loggerModule = foundation::CoreLogger::RegisterModule(_class);
        Load();
        ListenToSync([this](const SyncNames& names) { OnConfigSync(names); });
    }

    bool Load() {
        _configs = _gameDB->LoadConfig<T>();
        std::erase_if(_configs, [this](const T& config) {
            const std::string problem = RowProblem(config);
            if (problem.empty()) return false;
            eng::Console::LogWarning(_class + " - leaving out row '" + config.GetId() +
                                     "' of table " + config.GetTableName() + ": " + problem);
            return true;
        });
        eng::Console::Log(ModelLog::LoadLines(
            "LOAD CONFIG (" + _class + ") got " + std::to_string(_configs.size()) + " configs:",
            _configs, _maxLogItems));
        return true;
    }

    void OnConfigSync(const SyncNames& affectedTables) {
        if (Mentions(affectedTables, T().GetTableName())) Load();
    }

    std::vector<T> GetAllConfigs() const { return _configs; }

    // A copy of the first record with that id; asking for an id no record has is a programming
    // error.
    T GetConfig(const std::string& id) const {
        for (const T& config : _configs) {
            if (config.GetId() == id) return config;
        }
        foundation::Debugger::Assert(
            false, _class + ".GetConfig(id) - Request for config data with illegal id: " + id);
        return T();
    }

protected:
    // Why a row that reads must still be left out (values the game cannot use); empty when it
    // is fine. Checked at every load.
    virtual std::string RowProblem(const T& /*config*/) const { return {}; }

    int _loggerModule = 0;
    std::vector<T> _configs;
    std::size_t _maxLogItems = 25;  // the load log lists at most this many records
};

}  // namespace data
