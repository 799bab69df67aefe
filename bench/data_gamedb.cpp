// The database's operations, each beside the same work on one persistent connection with
// prepared statements (the floor), so that the gap between a pair is what the operation adds.
//
// Saves change their record on every iteration (a counter in it), so that each one really writes,
// for records of 1 kB, 100 kB and 1 MB: the project's UpdateState and its floor in the
// write-ahead log with normal synchronisation, and the same pair in the rollback journal with full
// synchronisation and a connection per save, as the database ran before. "syncs" counts the waits
// for the disk per save; the time is the calling thread's.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/db/FailingVfs.h"
#include "data/db/GameDB.h"
#include "data/db/SqlConnection.h"
#include "engine/Console.h"
#include "engine/test/TempFolder.h"
#include "meta/Json.h"

namespace {

namespace fs = std::filesystem;

struct PlayerRecord : data::IStateData {
    std::string name;
    int level = 0;
    std::vector<int> trophies;
    std::string notes;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("level", level);
        v("trophies", trophies);
        v("notes", notes);
    }
    std::string GetStateName() const override { return "GameRoleData"; }
    std::string ToLogString() const override { return name; }
    std::unique_ptr<data::IStateData> Clone() const override {
        return std::make_unique<PlayerRecord>(*this);
    }
};

struct TextRecord : data::IConfigData {
    std::string id;
    std::string text;
    int order = 0;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("text", text);
        v("order", order);
    }
    std::string GetTableName() const override { return "text_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override { return id; }
    std::unique_ptr<data::IConfigData> Clone() const override {
        return std::make_unique<TextRecord>(*this);
    }
};

// About 2 kB of JSON.
std::string PlayerJson(int level) {
    PlayerRecord record;
    record.name = "Mia";
    record.level = level;
    record.trophies = {1, 2, 3, 4, 5, 6, 7, 8};
    record.notes = std::string(1900, 'n');
    return meta::ToJsonText(record);
}

void Exec(sqlite3* db, const std::string& sql) {
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
}

// A record of about `bytes` bytes of JSON whose name is a counter that Next() moves on in place,
// so that each save stores different bytes.
class ChangingRecord {
public:
    explicit ChangingRecord(size_t bytes) {
        PlayerRecord record;
        record.name = "0000000000";
        record.notes = std::string(bytes, 'n');
        json_ = meta::ToJsonText(record);
        at_ = json_.find("0000000000");
    }
    const std::string& Next() {
        std::string digits = std::to_string(++counter_ % 10000000000L);
        digits.insert(0, 10 - digits.size(), '0');
        json_.replace(at_, 10, digits);
        return json_;
    }

private:
    std::string json_;
    size_t at_ = 0;
    long counter_ = 0;
};

enum class Journal { WriteAheadLog, Rollback };

sqlite3* OpenWith(const fs::path& file, Journal journal) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(db, 1000);
    Exec(db, journal == Journal::WriteAheadLog
                 ? "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL"
                 : "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL");
    return db;
}

void UpdateRole(sqlite3* db, sqlite3_stmt* update, const std::string& json) {
    sqlite3_bind_text(update, 1, json.data(), static_cast<int>(json.size()), SQLITE_STATIC);
    sqlite3_bind_int(update, 2, 1);
    sqlite3_bind_text(update, 3, "GameRoleData", -1, SQLITE_STATIC);
    sqlite3_step(update);
    benchmark::DoNotOptimize(sqlite3_changes(db));
    sqlite3_reset(update);
}

constexpr const char* kUpdateRole =
    "UPDATE state SET state_data=?1, state_sync=?2 WHERE state_id=?3";

// A started database and, beside it, a second copy of the same file on a persistent connection.
class Bench {
public:
    Bench() : folder_("glimmer-bench-db") {
        eng::Console::SetStderrEnabled(false);
        const fs::path shipped = folder_ / "StreamingAssets" / "DB" / "game.db";
        fs::create_directories(shipped.parent_path());
        fs::copy_file(fs::path(GLIMMER_CONTENT_DIR) / "StreamingAssets" / "DB" / "game.db",
                      shipped);
        sqlite3* seed = nullptr;
        sqlite3_open_v2(shipped.c_str(), &seed, SQLITE_OPEN_READWRITE, nullptr);
        Exec(seed, "BEGIN");
        for (int i = 0; i < 200; ++i) {
            TextRecord text;
            text.id = "text" + std::to_string(i);
            text.text = "A line of text for the game, number " + std::to_string(i);
            text.order = i;
            Exec(seed, "INSERT INTO text_config VALUES ('" + text.id + "', '" +
                           meta::ToJsonText(text) + "')");
        }
        for (int i = 0; i < 100; ++i) {
            Exec(seed, "INSERT INTO event_state VALUES ('e" + std::to_string(i) +
                           "', '{\"id\":\"e" + std::to_string(i) +
                           "\",\"score\":" + std::to_string(i) + "}', 0)");
        }
        Exec(seed,
             "UPDATE state SET state_data='" + PlayerJson(1) + "' WHERE state_id='GameRoleData'");
        Exec(seed, "COMMIT");
        sqlite3_close(seed);

        data::GameDbOptions options;
        options.persistentDataPath = folder_ / "data";
        options.streamingAssetsPath = folder_ / "StreamingAssets";
        db = std::make_unique<data::GameDB>(options);
        // Measuring a database that did not open would mean nothing.
        if (!db->InitDB()) std::abort();

        // The floor runs in the journal mode and synchronisation that the database uses.
        fs::copy_file(shipped, FloorFile());
        floor = OpenWith(FloorFile(), Journal::WriteAheadLog);
    }
    ~Bench() {
        db.reset();
        sqlite3_close(floor);
    }
    sqlite3_stmt* Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(floor, sql, -1, &statement, nullptr);
        return statement;
    }
    const fs::path& LocalFile() const { return db->DbPath(); }
    // The floor's file in `journal`, opened again.
    void Reopen(Journal journal) {
        sqlite3_close(floor);
        floor = OpenWith(FloorFile(), journal);
    }
    fs::path FloorFile() const { return folder_ / "floor.db"; }

    std::unique_ptr<data::GameDB> db;
    sqlite3* floor = nullptr;

private:
    eng::test::TempFolder folder_;
};

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = sqlite3_column_text(statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

// The open that a start pays, as the database connects: open the file, switch it to the
// write-ahead log with normal synchronisation, read its schema for a first statement, close.
void BM_ConnectionOnly(benchmark::State& state) {
    Bench bench;
    for (auto _ : state) {
        data::SqlConnection connection(bench.LocalFile(), 1000);
        if (!connection.UseWriteAheadLog()) state.SkipWithError("no write-ahead log");
        benchmark::DoNotOptimize(connection.Prepare("SELECT state_sync FROM state LIMIT 0").Step());
    }
}
BENCHMARK(BM_ConnectionOnly)->Unit(benchmark::kMicrosecond);

// The syncs per save of a run, counted by a disk layer under every connection the run opens.
void CountSyncs(benchmark::State& state, const dbtest::FailingVfs& disk, int before) {
    state.counters["syncs"] =
        benchmark::Counter(disk.Syncs() - before, benchmark::Counter::kAvgIterations);
}

void BM_Save(benchmark::State& state) {
    dbtest::FailingVfs disk(INT_MAX);
    Bench bench;
    ChangingRecord record(static_cast<size_t>(state.range(0)));
    const int before = disk.Syncs();
    for (auto _ : state) {
        if (!bench.db->UpdateState("GameRoleData", record.Next())) state.SkipWithError("not saved");
    }
    CountSyncs(state, disk, before);
}

// The same UPDATE prepared once on a persistent connection in `journal`.
void SaveFloor(benchmark::State& state, Journal journal) {
    dbtest::FailingVfs disk(INT_MAX);
    Bench bench;
    bench.Reopen(journal);
    ChangingRecord record(static_cast<size_t>(state.range(0)));
    sqlite3_stmt* update = bench.Prepare(kUpdateRole);
    const int before = disk.Syncs();
    for (auto _ : state) UpdateRole(bench.floor, update, record.Next());
    CountSyncs(state, disk, before);
    sqlite3_finalize(update);
}

void BM_Save_Floor(benchmark::State& state) { SaveFloor(state, Journal::WriteAheadLog); }

// As saves ran before: a connection per save, the rollback journal, full synchronisation.
void BM_SaveOldJournal(benchmark::State& state) {
    dbtest::FailingVfs disk(INT_MAX);
    Bench bench;
    bench.Reopen(Journal::Rollback);
    ChangingRecord record(static_cast<size_t>(state.range(0)));
    const int before = disk.Syncs();
    for (auto _ : state) {
        sqlite3* db = OpenWith(bench.FloorFile(), Journal::Rollback);
        sqlite3_stmt* update = nullptr;
        sqlite3_prepare_v2(db, kUpdateRole, -1, &update, nullptr);
        UpdateRole(db, update, record.Next());
        sqlite3_finalize(update);
        sqlite3_close(db);
    }
    CountSyncs(state, disk, before);
}

void BM_SaveOldJournal_Floor(benchmark::State& state) { SaveFloor(state, Journal::Rollback); }

void RecordSizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond)->UseRealTime();
}
BENCHMARK(BM_Save)->Apply(RecordSizes);
BENCHMARK(BM_Save_Floor)->Apply(RecordSizes);
BENCHMARK(BM_SaveOldJournal)->Apply(RecordSizes);
BENCHMARK(BM_SaveOldJournal_Floor)->Apply(RecordSizes);

void BM_LoadState(benchmark::State& state) {
    Bench bench;
    for (auto _ : state) benchmark::DoNotOptimize(bench.db->LoadState<PlayerRecord>());
}
BENCHMARK(BM_LoadState)->Unit(benchmark::kMicrosecond);

void BM_LoadState_Floor(benchmark::State& state) {
    Bench bench;
    sqlite3_stmt* select =
        bench.Prepare("SELECT state_data, state_sync FROM state WHERE state_id = ?1");
    for (auto _ : state) {
        sqlite3_bind_text(select, 1, "GameRoleData", -1, SQLITE_STATIC);
        PlayerRecord record;
        if (sqlite3_step(select) == SQLITE_ROW) {
            benchmark::DoNotOptimize(meta::FromJsonText(ColumnText(select, 0), record));
        }
        benchmark::DoNotOptimize(record);
        sqlite3_reset(select);
    }
    sqlite3_finalize(select);
}
BENCHMARK(BM_LoadState_Floor)->Unit(benchmark::kMicrosecond);

void BM_LoadConfig200(benchmark::State& state) {
    Bench bench;
    for (auto _ : state) benchmark::DoNotOptimize(bench.db->LoadConfig<TextRecord>());
}
BENCHMARK(BM_LoadConfig200)->Unit(benchmark::kMicrosecond);

void BM_LoadConfig200_Floor(benchmark::State& state) {
    Bench bench;
    sqlite3_stmt* select =
        bench.Prepare("SELECT text_config_id, text_config_data FROM text_config");
    for (auto _ : state) {
        std::vector<TextRecord> records;
        while (sqlite3_step(select) == SQLITE_ROW) {
            TextRecord record;
            if (meta::FromJsonText(ColumnText(select, 1), record))
                records.push_back(std::move(record));
        }
        benchmark::DoNotOptimize(records);
        sqlite3_reset(select);
    }
    sqlite3_finalize(select);
}
BENCHMARK(BM_LoadConfig200_Floor)->Unit(benchmark::kMicrosecond);

// 100 Outdated rows of event_state are taken and marked; they are put back between iterations.
void BM_GetOutdatedData100(benchmark::State& state) {
    Bench bench;
    sqlite3* reset = nullptr;
    sqlite3_open_v2(bench.LocalFile().c_str(), &reset, SQLITE_OPEN_READWRITE, nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        Exec(reset, "UPDATE event_state SET event_state_sync=1");
        state.ResumeTiming();
        benchmark::DoNotOptimize(bench.db->GetOutdatedData());
    }
    sqlite3_close(reset);
}
BENCHMARK(BM_GetOutdatedData100)->Unit(benchmark::kMicrosecond);

void BM_GetOutdatedData100_Floor(benchmark::State& state) {
    Bench bench;
    const std::vector<std::string> tables = bench.db->StateTables();
    sqlite3_stmt* states =
        bench.Prepare("SELECT state_id, state_data FROM state WHERE state_sync=1");
    std::vector<sqlite3_stmt*> selects, marks;
    for (const std::string& t : tables) {
        selects.push_back(bench.Prepare(("SELECT \"" + t + "_id\", \"" + t + "_data\" FROM \"" + t +
                                         "\" WHERE \"" + t + "_sync\"=1")
                                            .c_str()));
        marks.push_back(bench.Prepare(
            ("UPDATE \"" + t + "\" SET \"" + t + "_sync\"=2 WHERE \"" + t + "_sync\"=1").c_str()));
    }
    for (auto _ : state) {
        state.PauseTiming();
        Exec(bench.floor, "UPDATE event_state SET event_state_sync=1");
        state.ResumeTiming();
        data::SyncUpdates updates;
        while (sqlite3_step(states) == SQLITE_ROW)
            updates.playerData[ColumnText(states, 0)] = ColumnText(states, 1);
        sqlite3_reset(states);
        for (size_t i = 0; i < tables.size(); ++i) {
            std::vector<std::string> rows;
            while (sqlite3_step(selects[i]) == SQLITE_ROW)
                rows.push_back(ColumnText(selects[i], 1));
            sqlite3_reset(selects[i]);
            if (rows.empty()) continue;
            sqlite3_step(marks[i]);
            sqlite3_reset(marks[i]);
            updates.listStateData[tables[i]] = std::move(rows);
        }
        benchmark::DoNotOptimize(updates);
    }
    sqlite3_finalize(states);
    for (size_t i = 0; i < tables.size(); ++i) {
        sqlite3_finalize(selects[i]);
        sqlite3_finalize(marks[i]);
    }
}
BENCHMARK(BM_GetOutdatedData100_Floor)->Unit(benchmark::kMicrosecond);

}  // namespace
