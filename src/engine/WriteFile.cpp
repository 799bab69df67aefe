/*
 * Replaces a file so that a write cut short leaves the old content under its name. The bytes go to
 * a temporary beside the target and are flushed, the temporary is renamed over the target, and the
 * folder is flushed so that the rename lasts too. Each step runs only if those before it worked. A
 * process-wide fault switch can make chosen steps fail, and a separate sweep clears temporaries
 * left behind.
 */
#include "engine/WriteFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace eng {

namespace {

// Stays set until SetWriteFault changes it, so a fault hits every later write as well.
WriteFault fault = WriteFault::None;
// What a write names its temporary after the target.
constexpr const char* kTempSuffix = ".tmp";

// A failure the switch asks for, as the system would report it.
bool Injected(WriteFault step, int error = EIO) {
    if (fault != step) return false;
    // The retry loops look at errno, so a leftover EINTR would make them repeat an injected
    // failure without end.
    errno = error;
    return true;
}

bool WriteAll(int fd, std::string_view bytes) {
    // Local to the call, so the interruption comes once and the retry can go through.
    bool interrupt = fault == WriteFault::Interrupt;
    while (!bytes.empty()) {
        // With ShortWrites, 10 bytes go out as 3, 3, 3 and 1, which exercises the loop's resuming.
        const size_t chunk =
            fault == WriteFault::ShortWrites ? std::min<size_t>(bytes.size(), 3) : bytes.size();
        ssize_t n = -1;
        if (interrupt) {
            interrupt = false;
            errno = EINTR;
        } else if (!Injected(WriteFault::Write)) {
            n = ::write(fd, bytes.data(), chunk);
        }
        if (n < 0 && errno == EINTR) continue;
        // A write of 0 bytes counts as failure; retrying it might never end.
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

int Sync(int fd) {
    int result = 0;
    do {
        result = Injected(WriteFault::Sync) ? -1 : ::fsync(fd);
    } while (result < 0 && errno == EINTR);
    return result;
}

bool SyncFolder(const std::filesystem::path& folder) {
    if (Injected(WriteFault::FolderSync)) return false;
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = Sync(fd) == 0;
    // close comes first in the test so that the descriptor is released even when the flush failed.
    return ::close(fd) == 0 && ok;
}

// Whether the file holds exactly these bytes already.
bool Holds(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size != bytes.size()) return false;
    std::ifstream in(file, std::ios::binary);
    std::string held(bytes.size(), '\0');
    return in.read(held.data(), static_cast<std::streamsize>(held.size())) && held == bytes;
}

}  // namespace

void SetWriteFault(WriteFault newFault) { fault = newFault; }

int RemoveStaleTemporaries(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Paths are gathered first and removed afterwards, so the folders do not change under the
    // iterator.
    std::vector<fs::path> stale;
    // Links are not followed: only what lies in the folder itself is cleared.
    for (fs::recursive_directory_iterator
             it(folder, fs::directory_options::skip_permission_denied, ec),
         end;
         !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        if (path.extension() == kTempSuffix && it->is_regular_file(ec) && !it->is_symlink(ec))
            stale.push_back(path);
    }
    int removed = 0;
    for (const fs::path& path : stale) removed += fs::remove(path, ec) ? 1 : 0;
    return removed;
}

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    // A rewrite would change nothing, and flushing costs far more than reading the file back.
    if (fault == WriteFault::None && Holds(target, bytes)) return true;
    std::error_code ec;
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    std::filesystem::path temp = target;
    // Appends to the whole name, "a.json" to "a.json.tmp", which keeps the temporary in the
    // target's folder, as a rename cannot cross file systems.
    temp += kTempSuffix;
    int fd = -1;
    do {
        fd = Injected(WriteFault::Open)
                 ? -1
                 : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes) && Sync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && !Injected(WriteFault::Rename) && std::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    // False from here means only that the rename may not outlast a crash; the target already has
    // the new bytes.
    return SyncFolder(target.parent_path());
}

}  // namespace eng
