#pragma once
// An SQLite VFS shim for disk-error tests: while it lives it is the default VFS and passes every
// call through to the one it replaced, except that writes to any file fail (SQLITE_IOERR_WRITE,
// as on a full or failing disk) once `allowedWrites` writes have gone through. It counts the
// syncs (the waits for the disk) too. Only connections opened while it lives go through it.
namespace dbtest {

class FailingVfs {
public:
    explicit FailingVfs(int allowedWrites);
    ~FailingVfs();
    FailingVfs(const FailingVfs&) = delete;
    FailingVfs& operator=(const FailingVfs&) = delete;

    // Writes that were refused so far.
    int FailedWrites() const;
    // Syncs of any file so far.
    int Syncs() const;
};

}  // namespace dbtest
