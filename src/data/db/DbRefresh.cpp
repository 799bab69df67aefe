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

void RemoveCompanions(const std::filesystem::path& path) {
    std::error_code ec;
    for (const auto& file : CompanionFiles(path)) std::filesystem::remove(file, ec);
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
    // A journal or log left by a cut-short refresh would be applied to the new copy.
    if (!CopyDatabaseFile(source_, temp_, busyTimeoutMs_)) return false;
    eng::Console::Log("GameDB DB temp copy");

    const bool local = std::filesystem::exists(target_, ec);
    const Carry carry = !local                                 ? Carry::NothingToCarry
                        : !Checkpoint(target_, busyTimeoutMs_) ? Carry::Failed
                                                               : CarryStates();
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
    RemoveCompanions(temp_);
    return replaced;
}

bool DbRefresh::Checkpoint(const std::filesystem::path& file, int busyTimeoutMs) {
    try {
        SqlConnection connection(file, busyTimeoutMs);
        connection.Checkpoint();
        const std::string closeError = connection.Close();
        if (!closeError.empty()) throw SqlError(0, closeError);
        return true;
    } catch (const SqlError& e) {
        // A damaged file has no log to move; whoever reads it next finds out what it holds.
        if (e.IsUnreadableFile()) return true;
        eng::Console::LogError("GameDB - init failed:cannot checkpoint " + file.string() + ": " +
                               e.what());
        return false;
    }
}

bool DbRefresh::CopyDatabaseFile(const std::filesystem::path& source,
                                 const std::filesystem::path& destination, int busyTimeoutMs) {
    std::error_code ec;
    // Only a source with a log is opened: the shipped file may sit on a read-only folder.
    if (std::filesystem::exists(LogFileOf(source), ec) && !Checkpoint(source, busyTimeoutMs)) {
        return false;
    }
    RemoveCompanions(destination);
    if (!AssetUtils::CopyFile(source, destination)) {
        eng::Console::LogError("GameDB - init failed:could not copy " + source.string());
        return false;
    }
    return true;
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
        // The rows set aside go with the player's states; a file from before that table has none.
        bool hasAside = false;
        {
            SqlStatement count = copy.Prepare(
                "SELECT count(*) FROM test.sqlite_master WHERE type='table' AND "
                "name='state_aside'");
            hasAside = count.Step() && count.Int32(0).value_or(0) > 0;
        }
        if (hasAside) {
            ExecuteDBCommand(copy,
                             "INSERT INTO state_aside (state_aside_id, state_aside_state_id, "
                             "state_aside_data, state_aside_time, state_aside_reason) "
                             "SELECT state_aside_id, state_aside_state_id, state_aside_data, "
                             "state_aside_time, state_aside_reason FROM test.state_aside");
        }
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
    // Its journal and log hold part of what it was; they go aside with it.
    const auto from = CompanionFiles(target_);
    const auto to = CompanionFiles(aside);
    for (size_t i = 0; i < from.size(); ++i) {
        if (std::filesystem::exists(from[i], ec)) std::filesystem::rename(from[i], to[i], ec);
    }
    eng::Console::LogWarning("GameDB - Local DB unreadable, kept as: " + aside.string());
    return true;
}

bool DbRefresh::ReplaceTarget() {
    std::error_code ec;
    // The old file's journal was rolled back and its log emptied by the checkpoint (or they went
    // aside with it); left in place they would be applied to the new file.
    RemoveCompanions(target_);
    std::filesystem::rename(temp_, target_, ec);
    if (ec) {
        eng::Console::LogException("GameDB - cannot replace the local DB: " + ec.message());
        return false;
    }
    SyncFolder(target_.parent_path());
    return true;
}

}  // namespace data
