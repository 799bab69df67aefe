/*
 * Puts a changed copy of the default SQLite VFS in front of the real one. Its Open wraps each file
 * in a ShimFile header and gives SQLite the method table kMethods, so later calls on that file
 * arrive at the forwarding functions here and go on to the inner file. Write and Truncate first
 * ask TakeWrite for a share of the allowance and return an I/O error once it is spent. The
 * allowance and the counters are file-level variables shared by all open files, so the constructor
 * resets them and refuses a second instance.
 */
#include "data/db/FailingVfs.h"

#include <sqlite3.h>

#include <stdexcept>

namespace dbtest {

namespace {

// Set exactly while a FailingVfs lives, so it doubles as the constructor's in-use mark.
sqlite3_vfs* real = nullptr;
sqlite3_vfs shim{};
int writesLeft = 0;
int failedWrites = 0;
int syncs = 0;

// SQLite holds this as a plain sqlite3_file pointer and Inner casts it back, so base has to stay
// the first member.
struct ShimFile {
    sqlite3_file base;
    sqlite3_file* inner;  // the real file, allocated right after this header
};

sqlite3_file* Inner(sqlite3_file* file) { return reinterpret_cast<ShimFile*>(file)->inner; }

// With an allowance of 2, the first two calls return true; the third and each later one return
// false and add to failedWrites.
bool TakeWrite() {
    if (writesLeft > 0) {
        --writesLeft;
        return true;
    }
    ++failedWrites;
    return false;
}

int Close(sqlite3_file* f) { return Inner(f)->pMethods->xClose(Inner(f)); }
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return Inner(f)->pMethods->xRead(Inner(f), buffer, amount, offset);
}
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    if (!TakeWrite()) return SQLITE_IOERR_WRITE;
    return Inner(f)->pMethods->xWrite(Inner(f), buffer, amount, offset);
}
// Shortening a file also draws on the write allowance, but reports its own error code.
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    if (!TakeWrite()) return SQLITE_IOERR_TRUNCATE;
    return Inner(f)->pMethods->xTruncate(Inner(f), size);
}
// Counted before the call goes through, so a sync that fails in the real VFS counts as well.
int Sync(sqlite3_file* f, int flags) {
    ++syncs;
    return Inner(f)->pMethods->xSync(Inner(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Inner(f)->pMethods->xFileSize(Inner(f), size);
}
int Lock(sqlite3_file* f, int level) { return Inner(f)->pMethods->xLock(Inner(f), level); }
int Unlock(sqlite3_file* f, int level) { return Inner(f)->pMethods->xUnlock(Inner(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Inner(f)->pMethods->xCheckReservedLock(Inner(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Inner(f)->pMethods->xFileControl(Inner(f), op, arg);
}
int SectorSize(sqlite3_file* f) { return Inner(f)->pMethods->xSectorSize(Inner(f)); }
int DeviceCharacteristics(sqlite3_file* f) {
    return Inner(f)->pMethods->xDeviceCharacteristics(Inner(f));
}
// The log's index lives in shared memory, which is no write to the disk.
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return Inner(f)->pMethods->xShmMap(Inner(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Inner(f)->pMethods->xShmLock(Inner(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Inner(f)->pMethods->xShmBarrier(Inner(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return Inner(f)->pMethods->xShmUnmap(Inner(f), deleteFlag);
}

// Version 2: shared memory for the write-ahead log, but no memory mapping, so every write of the
// file and of its log goes through Write.
const sqlite3_io_methods kMethods = {2,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     nullptr,
                                     nullptr};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* shimFile = reinterpret_cast<ShimFile*>(file);
    shimFile->base.pMethods = nullptr;
    // The address just past the header; szOsFile, set in the constructor, makes SQLite allocate
    // room for both parts.
    shimFile->inner = reinterpret_cast<sqlite3_file*>(shimFile + 1);
    const int rc = real->xOpen(real, name, shimFile->inner, flags, outFlags);
    // The outer method table stays null after a failed open, which tells SQLite that there is no
    // file to close.
    if (rc == SQLITE_OK && shimFile->inner->pMethods) shimFile->base.pMethods = &kMethods;
    return rc;
}

}  // namespace

FailingVfs::FailingVfs(int allowedWrites) {
    if (real) throw std::logic_error("one FailingVfs at a time");
    real = sqlite3_vfs_find(nullptr);
    // The copy keeps the real VFS's remaining functions, so deleting or looking up files goes
    // straight to them and is not counted.
    shim = *real;
    shim.zName = "glimmer-failing";
    shim.szOsFile = static_cast<int>(sizeof(ShimFile)) + real->szOsFile;
    shim.xOpen = Open;
    shim.pNext = nullptr;
    writesLeft = allowedWrites;
    failedWrites = 0;
    syncs = 0;
    sqlite3_vfs_register(&shim, 1);
}

FailingVfs::~FailingVfs() {
    sqlite3_vfs_unregister(&shim);
    // Unregistering the default leaves SQLite to pick another one; registering the real VFS again
    // with the default flag settles which it is.
    sqlite3_vfs_register(real, 1);
    real = nullptr;
}

int FailingVfs::FailedWrites() const { return failedWrites; }

int FailingVfs::Syncs() const { return syncs; }

}  // namespace dbtest
