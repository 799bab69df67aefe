#pragma once
// Base of the models of one player state record (a row of table state): loaded once after
// injection and again whenever a sync names the state. The model always holds a record: a
// missing or unreadable row gives the record's defaults (the stored text stays until the next
// Save, and Save adds a missing row); a database that cannot be read leaves the held record as it
// was. A model whose row has never been read writes nothing over it: Save reads it first and
// refuses when that fails too. A subclass changes _data and calls Save; GetState gives a copy. A
// model passes its own class name to the constructor:
//   class SettingsStateModel : public StateModel<SettingsStateData> {
//   public:
//       SettingsStateModel() : StateModel("SettingsStateModel") {}
//   };
#include <exception>
#include <string>

#include "data/models/ModelBase.h"
#include "data/models/SaveBatch.h"
#include "engine/Console.h"
#include "meta/JsonMapping.h"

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
            StateRead read = StateRead::Found;
            if (auto loaded = _gameDB->LoadState<T>(&read)) {
                if (!Accepts(&*loaded)) return false;
                _data = std::move(*loaded);
                eng::Console::Log("LOAD STATE (" + _class + ") " + _data.ToLogString());
            } else if (read == StateRead::DatabaseFailed) {
                // The stored record may well be fine: keep the held one, so that the next Save
                // does not write defaults over the player's row.
                return LoadFailed("the database could not be read");
            } else {
                if (!Accepts(nullptr)) return false;
                _data = T();
                eng::Console::Log("Loaded empty data for : " + _class);
            }
            rowRead_ = true;
            return true;
        } catch (const std::exception& e) {
            return LoadFailed(e.what());
        }
    }

    // Writes the held record as changed locally (Outdated, sent with the next upload); inside an
    // open SaveBatch the row is written with the batch.
    bool Save() {
        if (!rowRead_ && !ReadBeforeFirstSave()) return false;
        std::string json = meta::WriteJsonText(_data);
        if (SaveBatch::JoinState(*_gameDB, _data.GetStateName(), json, this, [this] { Load(); })) {
            return true;
        }
        return _gameDB->UpdateState(_data.GetStateName(), json);
    }

    void OnStateSync(const SyncNames& affectedStateIds) {
        if (!Mentions(affectedStateIds, T().GetStateName())) return;
        Load();
        PerformAfterSync();
    }

    T GetState() const { return _data; }

protected:
    bool LoadFailed(const std::string& message) {
        eng::Console::LogError("Error in " + _class + ".Load: - " + message);
        return false;
    }

    // Why a loaded record (null: the row is missing or does not read) must not replace the held
    // one; empty when it may. A refused record leaves the held one, with a warning. The base
    // refuses what the record's own rule refuses.
    virtual std::string RefuseLoaded(const T* loaded) const {
        return loaded ? loaded->RefusalReason() : std::string();
    }
    bool Accepts(const T* loaded) {
        const std::string reason = RefuseLoaded(loaded);
        if (reason.empty()) return true;
        eng::Console::LogWarning(_class + ".Load - keeping the held record: " + reason);
        return false;
    }

    // Hooks after the first load and after a reload caused by a sync.
    virtual bool ValidateInit() { return true; }
    virtual void PerformAfterSync() {}

    T _data;

private:
    // The held record was changed from the defaults, as the stored one could not be read: writing
    // it would put them over the player's row. Reads the row again; the change goes in only when
    // the stored record is the defaults themselves.
    bool ReadBeforeFirstSave() {
        T changed = std::move(_data);
        _data = T();
        if (!Load()) {
            _data = std::move(changed);
            return SaveRefused("the stored record could not be read, so it is kept as it is");
        }
        if (meta::WriteJsonText(_data) != meta::WriteJsonText(T())) {
            return SaveRefused(
                "the stored record was read only now; the change made before is not written");
        }
        _data = std::move(changed);
        return true;
    }
    bool SaveRefused(const std::string& message) {
        eng::Console::LogError("Error in " + _class + ".Save: - " + message);
        return false;
    }

    bool rowRead_ = false;
};

}  // namespace data
