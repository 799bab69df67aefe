#pragma once
// A read fault for database tests: while it lives, every connection opened afterwards refuses
// statements that read one column of one table (as a read that meets an I/O error would fail),
// while statements that only write that column still run.
#include <string>

namespace dbtest {

class DeniedRead {
public:
    DeniedRead(std::string table, std::string column);
    ~DeniedRead();
    DeniedRead(const DeniedRead&) = delete;
    DeniedRead& operator=(const DeniedRead&) = delete;
};

}  // namespace dbtest
