#pragma once
// A read fault for database tests: while it lives, the database's connection (opened again for
// it) and every connection opened afterwards refuse statements that read one column of one table
// (as a read that meets an I/O error would fail), while statements that only write that column
// still run.
#include <string>

#include "data/db/GameDB.h"

namespace dbtest {

class DeniedRead {
public:
    DeniedRead(data::GameDB& db, std::string table, std::string column);
    ~DeniedRead();
    DeniedRead(const DeniedRead&) = delete;
    DeniedRead& operator=(const DeniedRead&) = delete;

private:
    data::GameDB& db_;
};

}  // namespace dbtest
