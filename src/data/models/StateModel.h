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
#include <memory>
#include <string>

#include "data/db/IGameDB.h"
#include "data/models/SyncSignals.h"
#include "engine/Console.h"
#include "meta/Json.h"

namespace data {

template <StateRecord T>
class StateModel {
public:
    explicit StateModel(std::string className) : _class(std::move(className)) {}
    virtual ~StateModel() {
        if (syncStateSignal) syncStateSignal->RemoveListener(this, &StateModel::OnStateSync);
    }
    StateModel(const StateModel&) = delete;
    StateModel& operator=(const StateModel&) = delete;

    template <class I>
    void Inject(I& in) {
        in(_gameDB);
        in(syncStateSignal);
    }
    // The container's call after injection.
    void PostConstruct() { Init(); }

    // Loads, lets the subclass check what it got, and starts following the state sync.
    virtual void Init() {
        eng::Console::Log("Name is " + _class);
        Load();
        ValidateInit();
        syncStateSignal->AddListener(this, &StateModel::OnStateSync);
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
    const std::string& ClassName() const { return _class; }

protected:
    // Hooks after the first load and after a reload caused by a sync.
    virtual bool ValidateInit() { return true; }
    virtual void PerformAfterSync() {}

    IGameDB* _gameDB = nullptr;
    std::shared_ptr<SyncStatesSignal> syncStateSignal;  // shared, so it outlives this listener
    std::string _class;
    T _data;
};

}  // namespace data
