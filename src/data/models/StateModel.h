#pragma once
// Base of the models of one player state record (a row of table state): loaded once after
// injection and again whenever a sync names the state. The model always holds a record: a
// missing row gives the record's defaults (Save adds it). A stored row that cannot be used (it
// does not read, its data is null, or the record refuses it) is copied aside first
// (IGameDB::SetStateAside), logged once as an error and written over: at the first load by the
// record's first-start values, which the model then holds, and the records named as going with
// it start again too (StateRestarts); at a later load by the held record. A row that cannot be
// copied aside is kept. A database that cannot be read leaves the held record as it was. A model
// whose row has never been read writes nothing over it: Save reads it first and refuses when that
// fails too. A subclass changes _data and calls Save; GetState gives a copy. A model passes its
// own class name to the constructor:
//   class SettingsStateModel : public StateModel<SettingsStateData> {
//   public:
//       SettingsStateModel() : StateModel("SettingsStateModel") {}
//   };
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "data/models/ModelBase.h"
#include "data/models/SaveBatch.h"
#include "data/models/StateReadInPart.h"
#include "data/models/StateRestarts.h"
#include "engine/Console.h"
#include "meta/JsonMapping.h"

namespace data {

template <StateRecord T>
class StateModel : public ModelBase<SyncStatesSignal>, private StateRestarts::Member {
public:
    // `startsAgainWith`: the states whose records go with this one.
    explicit StateModel(std::string className, std::vector<std::string> startsAgainWith = {})
        : ModelBase(std::move(className)), startsAgainWith_(std::move(startsAgainWith)) {}
    ~StateModel() override { StateRestarts::Leave(this); }

    // Loads, lets the subclass check what it got, and starts following the state sync.
    void Init() override {
        eng::Console::Log("Name is " + _class);
        StateRestarts::Join(*_gameDB, T().GetStateName(), this);
        Load();
        ValidateInit();
        ListenToSync([this](const SyncNames& names) { OnStateSync(names); });
    }

    bool Load() {
        try {
            const std::string name = T().GetStateName();
            StateRead read = StateRead::Found;
            const std::optional<std::string> text = _gameDB->LoadStateData(name, &read);
            if (read == StateRead::DatabaseFailed) {
                // The stored record may well be fine: keep the held one, so that the next Save
                // does not write defaults over the player's row.
                return LoadFailed("the database could not be read");
            }
            if (read == StateRead::NoRow) {
                if (!Accepts(nullptr)) return false;
                Hold(T());
                eng::Console::Log("Loaded empty data for : " + _class);
                return true;
            }
            T loaded;
            std::string unusable = text ? Read(name, *text, loaded) : "its data is null";
            if (unusable.empty()) unusable = RefuseLoaded(&loaded);
            if (!unusable.empty()) return SetAside(name, text, unusable);
            Hold(std::move(loaded));
            eng::Console::Log("LOAD STATE (" + _class + ") " + _data.ToLogString());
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

    // Why a loaded record (null: the row is missing) must not be held; empty when it may. A
    // refused record is set aside; a missing row refused leaves the held record, with a warning.
    // The base refuses what the record's own rule refuses.
    virtual std::string RefuseLoaded(const T* loaded) const {
        return loaded ? loaded->RefusalReason() : std::string();
    }
    // The record a first start gives: what replaces a row set aside at the first load, or when a
    // record that goes with this one was. A model made later finds its row emptied, and so must
    // give a fresh record the same values.
    virtual T FirstStartRecord() const { return T(); }
    // Whether a stored JSON object that does not read whole keeps the fields that read, rather
    // than being set aside.
    virtual bool ReadsInPart() const { return false; }
    // Called whenever _data was replaced by a loaded or restarted record.
    virtual void RecordReplaced() {}

    // Hooks after the first load (and after a restart with another record) and after a reload
    // caused by a sync.
    virtual bool ValidateInit() { return true; }
    virtual void PerformAfterSync() {}

    T _data;

private:
    bool Accepts(const T* loaded) {
        const std::string reason = RefuseLoaded(loaded);
        if (reason.empty()) return true;
        eng::Console::LogWarning(_class + ".Load - keeping the held record: " + reason);
        return false;
    }

    void Hold(T record) {
        _data = std::move(record);
        rowRead_ = true;
        RecordReplaced();
    }

    // Why the text cannot be used; empty when it reads (an empty text reads as a fresh record).
    std::string Read(const std::string& name, const std::string& text, T& record) const {
        std::string error;
        const std::string_view json = text.empty() ? std::string_view("{}") : text;
        if (meta::ReadJsonText(json, record, &error)) return {};
        T part;
        if (ReadsInPart() && ReadStateInPart(name, text, meta::JsonMappingOf<T>::Get(), &part)) {
            record = std::move(part);
            return {};
        }
        return "it does not read: " + error;
    }

    bool SetAside(const std::string& name, const std::optional<std::string>& text,
                  const std::string& why) {
        if (!_gameDB->SetStateAside(name, text, why)) {
            return LoadFailed("the stored row cannot be used (" + why +
                              ") and could not be set aside, so it is kept as it is");
        }
        const bool first = !rowRead_;
        eng::Console::LogError("Error in " + _class + ".Load: - the stored row is set aside, as " +
                               why +
                               (first ? "; the record starts again from its first-start values"
                                      : "; the held record is written in its place"));
        if (first) Hold(FirstStartRecord());
        (void)Save();  // a failed write is logged by the database
        if (first) StateRestarts::StartAgainTogether(*_gameDB, name, startsAgainWith_);
        return true;
    }

    void StartAgainWith(const std::string& cause) override {
        const std::string name = T().GetStateName();
        const std::string why = "started again together with " + cause;
        if (StateRestarts::SetStoredRowAside(*_gameDB, name, why) == StateRestarts::Aside::Failed) {
            eng::Console::LogError("Error in " + _class + ".Load: - the stored row could not be " +
                                   "set aside, so it is kept as it is");
            return;
        }
        eng::Console::LogWarning(_class + " - " + why + ", whose stored row was set aside");
        Hold(FirstStartRecord());
        (void)Save();
        ValidateInit();
    }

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

    std::vector<std::string> startsAgainWith_;
    bool rowRead_ = false;
};

}  // namespace data
