#include "data/db/DbRefresh.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <system_error>
#include <utility>

#include "data/db/AssetUtils.h"
#include "engine/Console.h"

namespace data {

namespace {

std::filesystem::path WithSuffix(std::filesystem::path path, std::string_view suffix) {
    path += suffix;
    return path;
}

// The journal SQLite keeps beside a file while it writes; it belongs to that file only.
std::filesystem::path JournalOf(const std::filesystem::path& path) {
    return WithSuffix(path, "-journal");
}

std::string TimeStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// A rename survives a crash only once its folder is on disk.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

DbRefresh::DbRefresh(std::filesystem::path source, std::filesystem::path target,
                     std::filesystem::path temp, int busyTimeoutMs)
    : source_(std::move(source)),
      target_(std::move(target)),
      temp_(std::move(temp)),
      busyTimeoutMs_(busyTimeoutMs) {}

bool DbRefresh::Run() {
    std::error_code ec;
    if (std::filesystem::exists(temp_, ec)) {
        eng::Console::Log("GameDB - temp DB copy found - deleting");
        std::filesystem::remove(temp_, ec);
    }
    // A journal left by a cut-short refresh would be rolled back into the new copy.
    std::filesystem::remove(JournalOf(temp_), ec);
    if (!AssetUtils::CopyFile(source_, temp_)) {
        eng::Console::LogError("GameDB - init failed:could not copy " + source_.string());
        return false;
    }
    eng::Console::Log("GameDB DB temp copy");

    const Carry carry =
        std::filesystem::exists(target_, ec) ? CarryStates() : Carry::NothingToCarry;
    bool replaced = false;
    switch (carry) {
        case Carry::Done:
            eng::Console::Log("GameDB - Local DB copy exists - overriding");
            replaced = ReplaceTarget();
            break;
        case Carry::NothingToCarry:
            eng::Console::Log("GameDB - Local DB copy doesnt exist - copying over.");
            replaced = ReplaceTarget();
            break;
        case Carry::LocalUnreadable:
            replaced = MoveLocalAside() && ReplaceTarget();
            break;
        case Carry::Failed:
            break;
    }
    if (!replaced) {
        eng::Console::LogWarning("GameDB - Local DB kept, refresh not applied: " +
                                 target_.string());
    }
    if (std::filesystem::exists(temp_, ec)) {
        std::filesystem::remove(temp_, ec);
        eng::Console::Log("GameDB - Deleting temp DB Copy");
    }
    std::filesystem::remove(JournalOf(temp_), ec);
    return replaced;
}

DbRefresh::Carry DbRefresh::CarryStates() {
    try {
        SqlConnection copy(temp_, busyTimeoutMs_);
        ExecuteDBCommand(copy, "ATTACH DATABASE ?1 AS test", {target_.native()});
        {
            // A local file without a state table has no player rows to carry.
            SqlStatement hasState = copy.Prepare(
                "SELECT count(*) FROM test.sqlite_master WHERE type='table' AND name='state'");
            if (!hasState.Step() || hasState.Int32(0).value_or(0) == 0) {
                eng::Console::LogError(
                    "GameDB - init failed:the local database has no state table");
                return Carry::LocalUnreadable;
            }
        }
        // By column name, so that a shipped file with other columns fails instead of mixing them.
        ExecuteDBCommand(copy,
                         "DELETE FROM state WHERE state_id IN ( SELECT state_id FROM test.state )");
        ExecuteDBCommand(copy,
                         "INSERT INTO state (state_id, state_data, state_sync) "
                         "SELECT state_id, state_data, state_sync FROM test.state");
        ExecuteDBCommand(copy, "DETACH DATABASE 'test'");
        const std::string closeError = copy.Close();
        if (!closeError.empty()) throw SqlError(0, closeError);
        return Carry::Done;
    } catch (const SqlError& e) {
        eng::Console::LogError(std::string("GameDB - init failed:") + e.what());
        // The damaged file may be the shipped copy: only the player's file read on its own tells.
        return e.IsUnreadableFile() && !LocalReads() ? Carry::LocalUnreadable : Carry::Failed;
    }
}

bool DbRefresh::LocalReads() const {
    try {
        SqlConnection local(target_, busyTimeoutMs_);
        SqlStatement rows = local.Prepare("SELECT state_id, state_data, state_sync FROM state");
        while (rows.Step()) {
        }
        return true;
    } catch (const SqlError& e) {
        return !e.IsUnreadableFile();
    }
}

void DbRefresh::ExecuteDBCommand(SqlConnection& connection, std::string_view sql,
                                 SqlValues values) {
    SqlStatement statement = connection.Prepare(sql, values);
    statement.Run();
    eng::Console::Log("GameDB - " + statement.ExpandedSql());
}

bool DbRefresh::MoveLocalAside() {
    const std::string stamp = ".unreadable-" + TimeStamp();
    std::filesystem::path aside = WithSuffix(target_, stamp);
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) {
        aside = WithSuffix(target_, stamp + "-" + std::to_string(n));
    }
    std::filesystem::rename(target_, aside, ec);
    if (ec) {
        eng::Console::LogException("GameDB - cannot move the unreadable local DB aside: " +
                                   ec.message());
        return false;
    }
    if (std::filesystem::exists(JournalOf(target_), ec)) {
        std::filesystem::rename(JournalOf(target_), JournalOf(aside), ec);
    }
    eng::Console::LogWarning("GameDB - Local DB unreadable, kept as: " + aside.string());
    return true;
}

bool DbRefresh::ReplaceTarget() {
    std::error_code ec;
    // The old file's journal, if any, was rolled back when the carry read it (or went aside with
    // it); left in place it would be applied to the new file.
    std::filesystem::remove(JournalOf(target_), ec);
    std::filesystem::rename(temp_, target_, ec);
    if (ec) {
        eng::Console::LogException("GameDB - cannot replace the local DB: " + ec.message());
        return false;
    }
    SyncFolder(target_.parent_path());
    return true;
}

}  // namespace data
