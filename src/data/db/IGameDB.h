#pragma once
// The game's local database: config tables, the player's state rows, shared-state tables and the
// bookkeeping of the sync with the game server. Operations never pass a failure on: they log it
// and give false, 0, the empty text, nothing, or what they collected so far.
//
// The record operations are templates over the record types; they map records to and from JSON
// by field names (through each record's meta::JsonMappingOf) and stand on the text forms at the
// end, which an implementation provides.
#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/db/IConfigData.h"
#include "data/db/ISharedData.h"
#include "data/db/IStateData.h"
#include "data/db/SyncStatus.h"
#include "data/db/SyncUpdates.h"
#include "meta/JsonMapping.h"
#include "meta/TypeName.h"

namespace data {

template <class T>
concept StateRecord =
    std::derived_from<T, IStateData> && std::default_initializable<T> && meta::HasFields<T>;
template <class T>
concept ConfigRecord =
    std::derived_from<T, IConfigData> && std::default_initializable<T> && meta::HasFields<T>;
template <class T>
concept SharedRecord =
    std::derived_from<T, ISharedData> && std::default_initializable<T> && meta::HasFields<T>;

// What reading a state row met: the row, no row, a row whose data is SQL null, or a database that
// could not be read.
enum class StateRead { Found, NoRow, NullData, DatabaseFailed };

// One row of a config or shared-state table as stored.
struct TableRow {
    std::string id;
    std::string data;
};

// State and shared-state rows that are written together (see IGameDB::UpdateRows).
struct RowWrites {
    struct Shared {
        std::string table;
        TableRow row;
    };
    std::vector<TableRow> states;  // id: the state name
    std::vector<Shared> shared;
    bool Empty() const { return states.empty() && shared.empty(); }
};

class IGameDB {
public:
    virtual ~IGameDB() = default;

    virtual void Terminate() = 0;
    // Start-up: creates or refreshes the local file from the shipped one; false when there is no
    // database to work on.
    [[nodiscard]] virtual bool InitDB() = 0;
    // Start-up of content tools on the shipped file in place.
    [[nodiscard]] virtual bool InitLocalDB() = 0;
    // Adds a shared-state table to those the upload collects from; false when it was known already
    // or is not a shared-state table of the file.
    [[nodiscard]] virtual bool RegisterAndInitSharedState(const std::string& tableName) = 0;
    virtual std::string LoadSyncInfo(const std::string& key) = 0;
    [[nodiscard]] virtual bool SaveSyncInfo(const std::string& key, const std::string& value) = 0;
    // Nothing when there is no row, its data is null or does not read, or the database fails;
    // `read`, when given, tells these apart.
    template <StateRecord T>
    std::optional<T> LoadState(StateRead* read = nullptr);
    // Every Updated state row becomes Outdated, so all states go with the next upload.
    [[nodiscard]] virtual bool SetStateDataAsOutdated() = 0;
    // A local change: the row becomes Outdated (a missing row is added).
    [[nodiscard]] virtual bool UpdateState(const std::string& stateId, const std::string& data) = 0;
    // Local changes of several rows in one transaction, all Outdated (missing rows are added):
    // all are written or none. Shared rows only go to registered shared-state tables.
    [[nodiscard]] virtual bool UpdateRows(const RowWrites& rows) = 0;
    // A copy of a state row that cannot be used (`data` none: its data was null), with the time
    // and why, added to table state_aside; an earlier copy is never replaced.
    [[nodiscard]] virtual bool SetStateAside(const std::string& stateId,
                                             const std::optional<std::string>& data,
                                             const std::string& reason) = 0;
    // A state as received from the server: the existing row becomes Updated.
    [[nodiscard]] virtual bool SyncState(const std::string& stateId, const std::string& data) = 0;
    // Rows that do not read are skipped and logged; the others load.
    template <ConfigRecord T>
    std::vector<T> LoadConfig();
    // A config row from the server; only tables whose name ends in "_config".
    [[nodiscard]] virtual bool SaveConfig(const std::string& configTable,
                                          const std::string& configId,
                                          const std::string& configData) = 0;
    template <SharedRecord T>
    std::vector<T> LoadSharedState();
    template <SharedRecord T>
    [[nodiscard]] bool UpdateSharedState(const T& item) {
        return WriteSharedState(item.GetTableName(), item.GetId(), meta::WriteJsonText(item),
                                SyncStatus::Outdated);
    }
    template <SharedRecord T>
    [[nodiscard]] bool SyncSharedState(const T& item) {
        return WriteSharedState(item.GetTableName(), item.GetId(), meta::WriteJsonText(item),
                                SyncStatus::Updated);
    }
    // A shared row from the server, status untouched; only registered shared-state tables.
    [[nodiscard]] virtual bool SaveSharedState(const std::string& shared,
                                               const std::string& sharedId,
                                               const std::string& sharedData) = 0;
    // The sync status of a row of a registered shared-state table; nothing when there is no such
    // row or the database fails.
    virtual std::optional<SyncStatus> LoadSharedStateSync(const std::string& shared,
                                                          const std::string& sharedId) = 0;
    // Rows with the old status get the new one, in state and every registered shared-state table;
    // the rows the last statement changed.
    virtual int SetSyncStatus(SyncStatus oldStatus, SyncStatus newStatus) = 0;
    // The same for the rows one upload carried only; a row saved again since it was taken (its
    // data differs) keeps its status. The rows changed.
    virtual int SetSyncStatus(const SyncUpdates& carried, SyncStatus oldStatus,
                              SyncStatus newStatus) = 0;
    // Takes every Outdated row for upload and marks it InProgress.
    virtual SyncUpdates GetOutdatedData() = 0;
    // The same for state rows only, into the map; the rows marked.
    virtual int GetOutdatedData(std::map<std::string, std::string>& outdatedStates) = 0;
    template <SharedRecord T>
    [[nodiscard]] bool DeleteSharedState(const T& item) {
        return DeleteSharedStateRow(item.GetTableName(), item.GetId());
    }
    template <SharedRecord T>
    [[nodiscard]] bool ClearSharedStateData() {
        return ClearSharedStateTable(T().GetTableName());
    }
    virtual std::vector<std::string> GetAllConfigTableNames() = 0;

    // Text forms of the record operations.
    // The state_data text of a state row; nothing (logged) when there is none, its data is null
    // or the database could not be read, which `read` (when given) tells apart.
    virtual std::optional<std::string> LoadStateData(const std::string& stateName,
                                                     StateRead* read) = 0;
    virtual std::vector<TableRow> LoadConfigRows(const std::string& table) = 0;
    virtual std::vector<TableRow> LoadSharedStateRows(const std::string& table) = 0;
    // These three touch only registered shared-state tables (false, logged, for any other).
    // Updates the row of that id or adds it, with the given status.
    [[nodiscard]] virtual bool WriteSharedState(const std::string& table, const std::string& id,
                                                const std::string& json, SyncStatus status) = 0;
    [[nodiscard]] virtual bool DeleteSharedStateRow(const std::string& table,
                                                    const std::string& id) = 0;
    [[nodiscard]] virtual bool ClearSharedStateTable(const std::string& table) = 0;
};

namespace detail {
void LogStateNotLoaded(const std::string& stateName, const std::string* readError);
void LogConfigRowSkipped(std::string_view typeName, const TableRow& row, const std::string& error);
void LogSharedRowSkipped(const TableRow& row, const std::string& error);

// Each row read into a fresh record; a row that does not read goes to `skipped`, and so does one
// that gives no id (null, or an object of none of the record's fields), which would otherwise
// pass for a record of defaults.
template <class T, class Skipped>
std::vector<T> ReadRecords(const std::vector<TableRow>& rows, Skipped skipped) {
    std::vector<T> records;
    for (const TableRow& row : rows) {
        T record;
        std::string error;
        if (!meta::ReadJsonText(row.data, record, &error)) {
            skipped(row, error);
        } else if (record.GetId().empty()) {
            skipped(row, "the record has no id");
        } else {
            records.push_back(std::move(record));
        }
    }
    return records;
}
}  // namespace detail

template <StateRecord T>
std::optional<T> IGameDB::LoadState(StateRead* read) {
    T record;
    const std::string name = record.GetStateName();
    const std::optional<std::string> text = LoadStateData(name, read);
    std::string error;
    // An empty row reads as a fresh record.
    if (text && meta::ReadJsonText(text->empty() ? std::string_view("{}") : std::string_view(*text),
                                   record, &error)) {
        return record;
    }
    detail::LogStateNotLoaded(name, text ? &error : nullptr);
    return std::nullopt;
}

template <ConfigRecord T>
std::vector<T> IGameDB::LoadConfig() {
    return detail::ReadRecords<T>(
        LoadConfigRows(T().GetTableName()), [](const TableRow& row, const std::string& error) {
            detail::LogConfigRowSkipped(meta::FullTypeName<T>(), row, error);
        });
}

template <SharedRecord T>
std::vector<T> IGameDB::LoadSharedState() {
    return detail::ReadRecords<T>(LoadSharedStateRows(T().GetTableName()),
                                  detail::LogSharedRowSkipped);
}

}  // namespace data
