/*
 * Makes SQLite refuse to read one column of one table while a DeniedRead exists. The constructor
 * stores both names in statics, registers an auto extension and closes the database, so that its
 * next connection gets the authorizer. The destructor reverses this.
 */
#include "data/db/DeniedRead.h"

#include <sqlite3.h>

#include <stdexcept>

namespace dbtest {

namespace {

bool active = false;
std::string deniedTable;
std::string deniedColumn;

int Authorize(void*, int action, const char* table, const char* column, const char*, const char*) {
    // Both names are tested for null first, because comparing a std::string with a null pointer is
    // undefined.
    const bool denied =
        action == SQLITE_READ && table && column && deniedTable == table && deniedColumn == column;
    return denied ? SQLITE_DENY : SQLITE_OK;
}

int Install(sqlite3* db, char**, const sqlite3_api_routines*) {
    if (active) sqlite3_set_authorizer(db, Authorize, nullptr);
    return SQLITE_OK;
}

// sqlite3_auto_extension takes the entry point as a plain function pointer.
void (*const kEntry)() = reinterpret_cast<void (*)()>(&Install);

}  // namespace

DeniedRead::DeniedRead(data::GameDB& db, std::string table, std::string column) : db_(db) {
    // The names are shared statics, so a second object would overwrite those of the first.
    if (active) throw std::logic_error("one DeniedRead at a time");
    deniedTable = std::move(table);
    deniedColumn = std::move(column);
    active = true;
    if (sqlite3_auto_extension(kEntry) != SQLITE_OK) throw std::runtime_error("no auto extension");
    db_.Terminate();  // its next operation connects with the fault
}

DeniedRead::~DeniedRead() {
    sqlite3_cancel_auto_extension(kEntry);
    active = false;
    // The open connection still carries the authorizer; only a new one is free of it.
    db_.Terminate();
}

}  // namespace dbtest
