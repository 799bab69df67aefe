#pragma once
// Base of the models of one player state record (a row of table state): loaded once after
// injection and again whenever a sync names the state. The model always holds a record: a
// missing or unreadable row gives the record's defaults (the stored text stays until the next
// Save, and Save adds a missing row). A subclass changes _data and calls Save; GetState gives a
// copy. A model passes its own class name to the constructor:
//   class SettingsStateModel : public StateModel<SettingsStateData> {
//   public:
//       SettingsStateModel() : StateModel("SettingsStateModel") {}
//   };
#include <exception>
#include <string>

#include "data/models/ModelBase.h"
#include "engine/Console.h"
#include "meta/Json.h"

namespace data {

template <StateRecord T>
class StateModel : public ModelBase<SyncStatesSignal> {
public:
    explicit StateModel(std::string className) : ModelBase(std::move(className)) {}

    // Loads, lets the subclass check what it got, and starts following the state sync.
    void Init() override {
        eng::Console::Log("Name is " + _class);
        Load();
        ValidateInit();
        ListenToSync([this](const SyncNames& names) { OnStateSync(names); });
    }

    bool Load() {
        try {
            if (auto loaded = _gameDB->LoadState<T>()) {
                _data = std::move(*loaded);
                eng::Console::Log("LOAD STATE (" + _class + ") " + _data.ToLogString());
            } else {
                _data = T();
                eng::Console::Log("Loaded empty data for : " + _class);
            }
            return true;
        } catch (const std::exception& e) {
            eng::Console::LogError("Error in " + _class + ".Load: - " + e.what());
            return false;
        }
    }

    // Writes the held record as changed locally (Outdated, sent with the next upload).
    bool Save() { return _gameDB->UpdateState(_data.GetStateName(), meta::ToJsonText(_data)); }

    void OnStateSync(const SyncNames& affectedStateIds) {
        if (!Mentions(affectedStateIds, T().GetStateName())) return;
        Load();
        PerformAfterSync();
    }

    T GetState() const { return _data; }

protected:
    // Hooks after the first load and after a reload caused by a sync.
    virtual bool ValidateInit() { return true; }
    virtual void PerformAfterSync() {}

    T _data;
};

}  // namespace data
