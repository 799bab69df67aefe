#pragma once
// Base of the models of a shared-state table: records with ids that the player changes and the
// server shares. Init registers the table for upload; the items load once after injection and
// again whenever a sync names the table. Callers get copies, change them and pass them to Save.
// A model passes its own class name to the constructor:
//   class EventStateModel : public SharedStateModel<EventStateData> {
//   public:
//       EventStateModel() : SharedStateModel("EventStateModel") {}
//   };
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/models/ModelBase.h"
#include "data/models/ModelLog.h"
#include "data/models/SaveBatch.h"
#include "engine/Console.h"
#include "meta/JsonMapping.h"

namespace data {

template <SharedRecord T>
class SharedStateModel : public ModelBase<SyncSharedStateSignal> {
public:
    explicit SharedStateModel(std::string className) : ModelBase(std::move(className)) {}

    // Registers the table for upload (its rows left InProgress become Outdated), loads, lets the
    // subclass check what it got, and starts following the shared-state sync.
    void Init() override {
        // A failed registration is logged by the database; the model still loads what it can.
        static_cast<void>(_gameDB->RegisterAndInitSharedState(T().GetTableName()));
        Load();
        ValidateInit();
        ListenToSync([this](const SyncNames& names) { OnSharedStateSync(names); });
    }

    bool Load() {
        _sharedStateItems = _gameDB->LoadSharedState<T>();
        eng::Console::Log(ModelLog::LoadLines("LOAD SHAREDSTATE (" + _class + ") got " +
                                                  std::to_string(_sharedStateItems.size()) +
                                                  " sharedStates:",
                                              _sharedStateItems, _maxLogItems));
        return true;
    }

    // Writes the item as changed locally (Outdated) and reloads, so the items show the stored row.
    // Inside an open SaveBatch the row is written with the batch and the held items show it now.
    bool Save(const T& shared) {
        if (SaveBatch::JoinShared(*_gameDB, shared.GetTableName(), shared.GetId(),
                                  meta::WriteJsonText(shared), this, [this] { Load(); })) {
            const auto it =
                std::find_if(_sharedStateItems.begin(), _sharedStateItems.end(),
                             [&](const T& item) { return item.GetId() == shared.GetId(); });
            if (it != _sharedStateItems.end()) {
                *it = shared;
            } else {
                _sharedStateItems.push_back(shared);
            }
            return true;
        }
        const bool written = _gameDB->UpdateSharedState(shared);
        if (written) Load();
        return written;
    }

    bool DeleteSharedState(const T& shared) {
        const std::string id = shared.GetId();
        const auto it = std::find_if(_sharedStateItems.begin(), _sharedStateItems.end(),
                                     [&](const T& item) { return item.GetId() == id; });
        if (it != _sharedStateItems.end()) _sharedStateItems.erase(it);
        return _gameDB->DeleteSharedState(shared);
    }

    // Forgets every item and deletes every row of the table.
    void OnClearSharedState() {
        _sharedStateItems.clear();
        // A failed clear is logged by the database; the model forgets its items either way.
        static_cast<void>(_gameDB->ClearSharedStateData<T>());
    }

    void OnSharedStateSync(const SyncNames& affectedTables) {
        if (!Mentions(affectedTables, T().GetTableName())) return;
        Load();
        ValidateAfterSync();
    }

    std::vector<T> GetAllSharedState() const { return _sharedStateItems; }

    // A copy of the first item with that id, nothing when there is none.
    virtual std::optional<T> GetSharedStateItem(const std::string& id) const {
        for (const T& item : _sharedStateItems) {
            if (item.GetId() == id) return item;
        }
        return std::nullopt;
    }

    const std::string& Tag() const { return ClassName(); }

protected:
    // Hooks after the first load and after a reload caused by a sync.
    virtual bool ValidateInit() { return true; }
    virtual bool ValidateAfterSync() { return true; }

    std::vector<T> _sharedStateItems;
    std::size_t _maxLogItems = 25;  // the load log lists at most this many items
};

}  // namespace data
