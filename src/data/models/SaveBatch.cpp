/*
 * Keeps one Pending per database address in a static map, on which SaveBatch objects only count
 * levels. Saves reach that entry through JoinState and JoinShared and leave their row and a reload
 * there. The Close that brings the depth to zero takes the entry out and writes its rows; after a
 * cancel or a failed write it runs the reloads instead.
 */
#include "data/models/SaveBatch.h"

#include <algorithm>
#include <exception>
#include <map>
#include <utility>
#include <vector>

#include "engine/Console.h"

namespace data {

namespace {

struct Pending {
    int depth = 0;
    bool cancelled = false;
    RowWrites rows;
    std::vector<std::pair<const void*, std::function<void()>>> reloads;

    // Keeps the first reload of each model, so a model that saved several rows loads once, not
    // once per row.
    void AddReload(const void* model, std::function<void()> reload) {
        const bool known = std::any_of(reloads.begin(), reloads.end(),
                                       [&](const auto& entry) { return entry.first == model; });
        if (!known) reloads.emplace_back(model, std::move(reload));
    }
};

// The open batch of each database.
std::map<const IGameDB*, Pending>& OpenBatches() {
    static std::map<const IGameDB*, Pending> batches;
    return batches;
}

Pending* Find(const IGameDB& db) {
    auto& batches = OpenBatches();
    const auto it = batches.find(&db);
    return it == batches.end() ? nullptr : &it->second;
}

}  // namespace

SaveBatch::SaveBatch(IGameDB& db) : db_(db) { ++OpenBatches()[&db].depth; }

SaveBatch::~SaveBatch() {
    if (closed_) return;
    if (std::uncaught_exceptions() > 0) Cancel();
    (void)Close();
}

bool SaveBatch::Close() {
    if (closed_) return written_;
    closed_ = true;
    auto& batches = OpenBatches();
    const auto it = batches.find(&db_);
    // With two levels open, the inner Close takes depth from 2 to 1 and only reports whether a
    // cancel has happened; the outer one reaches 0 and goes on to write.
    if (--it->second.depth > 0) {
        written_ = !it->second.cancelled;
        return written_;
    }
    // Taken out of the map before the write and the reloads: a Save made by a reloading model then
    // finds no open batch and writes its row itself, rather than joining one that is ending.
    Pending pending = std::move(it->second);
    batches.erase(it);
    // A batch that held no rows counts as written without a call to the database.
    written_ = !pending.cancelled && (pending.rows.Empty() || db_.UpdateRows(pending.rows));
    if (!written_) {
        if (!pending.cancelled) {
            eng::Console::LogWarning("SaveBatch - the batch could not be written; " +
                                     std::to_string(pending.reloads.size()) +
                                     " models reload their stored rows");
        }
        for (auto& [model, reload] : pending.reloads) reload();
    }
    return written_;
}

void SaveBatch::Cancel() {
    // A level that has closed can no longer cancel, as the entry found may belong to a batch still
    // open around it.
    if (Pending* pending = Find(db_); pending && !closed_) pending->cancelled = true;
}

bool SaveBatch::IsOpen(const IGameDB& db) { return Find(db) != nullptr; }

void SaveBatch::CancelOpen(const IGameDB& db) {
    if (Pending* pending = Find(db)) pending->cancelled = true;
}

bool SaveBatch::JoinState(IGameDB& db, const std::string& stateName, std::string json,
                          const void* model, std::function<void()> reload) {
    Pending* pending = Find(db);
    if (!pending) return false;
    auto& states = pending->rows.states;
    const auto it = std::find_if(states.begin(), states.end(),
                                 [&](const TableRow& row) { return row.id == stateName; });
    if (it != states.end()) {
        it->data = std::move(json);
    } else {
        states.push_back({stateName, std::move(json)});
    }
    pending->AddReload(model, std::move(reload));
    return true;
}

bool SaveBatch::JoinShared(IGameDB& db, const std::string& table, const std::string& id,
                           std::string json, const void* model, std::function<void()> reload) {
    Pending* pending = Find(db);
    if (!pending) return false;
    auto& shared = pending->rows.shared;
    const auto it = std::find_if(shared.begin(), shared.end(), [&](const RowWrites::Shared& s) {
        return s.table == table && s.row.id == id;
    });
    if (it != shared.end()) {
        it->row.data = std::move(json);
    } else {
        shared.push_back({table, {id, std::move(json)}});
    }
    pending->AddReload(model, std::move(reload));
    return true;
}

}  // namespace data
