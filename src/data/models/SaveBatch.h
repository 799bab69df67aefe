#pragma once
// Saves that belong together: while a batch is open on a database, the saves of its state and
// shared-state models are held, and when the outermost batch of that database closes they are
// written in one transaction (IGameDB::UpdateRows), all or none. When that write fails, or the
// batch was cancelled, nothing is written and every model that joined reloads its stored rows, so
// no model keeps a change the file does not hold. Batches nest; main thread only.
//   data::SaveBatch batch(*gameDB);
//   currency.DecreaseCurrency(costs);   // held
//   inventory.IncreaseQuantity(id, 1);  // held
//   if (!batch.Close()) ...             // both rows written, or neither
#include <functional>
#include <string>

#include "data/db/IGameDB.h"

namespace data {

class SaveBatch {
public:
    explicit SaveBatch(IGameDB& db);
    // Closes the batch when Close was not called; while an exception unwinds, cancels it first.
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

    // Ends this level. The outermost writes the held rows; the answer is whether they were
    // written (nested: whether the batch can still be written). Later calls repeat the answer.
    [[nodiscard]] bool Close();
    // Nothing of the whole batch is written; the joined models reload when it closes.
    void Cancel();

    // Whether a batch is open on db.
    static bool IsOpen(const IGameDB& db);
    // Cancels the batch open on db, if any (a step of it was refused).
    static void CancelOpen(const IGameDB& db);

    // The models' side: when a batch is open on db, holds the row (a later save of the same row
    // replaces it) and `reload`, called once per model if the batch is not written, and answers
    // true; else answers false and the model writes the row itself.
    static bool JoinState(IGameDB& db, const std::string& stateName, std::string json,
                          const void* model, std::function<void()> reload);
    static bool JoinShared(IGameDB& db, const std::string& table, const std::string& id,
                           std::string json, const void* model, std::function<void()> reload);

private:
    IGameDB& db_;
    bool closed_ = false;
    bool written_ = false;
};

}  // namespace data
