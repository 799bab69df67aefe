#pragma once
// The stored row of a state record read field by field, for models whose record must not lose
// the player's progress to one bad value: when the row is a JSON object that does not read as a
// whole, every field that reads is kept and the first that did not is named in a warning.
//   if (data::ReadStateInPart(*_gameDB, _data) == data::StatePartRead::ReadInPart) ...
#include <string>
#include <utility>

#include "data/db/IGameDB.h"
#include "meta/JsonMapping.h"

namespace data {

enum class StatePartRead {
    Untouched,   // the record holds more than its defaults, or the row is missing or reads whole
    ReadInPart,  // the record took the fields of the row that read
    Unreadable,  // the row holds text that is no JSON object: nothing of it can be kept
};

// The row of the state read into `part`, a fresh record of the mapping's type; the record is to
// take `part` only with ReadInPart.
StatePartRead ReadStateInPart(IGameDB& db, const std::string& stateName,
                              const meta::JsonMapping& mapping, void* part);

// Meant for the moment after the model's load; the record changes only with ReadInPart.
template <StateRecord T>
StatePartRead ReadStateInPart(IGameDB& db, T& record) {
    if (meta::WriteJsonText(record) != meta::WriteJsonText(T())) return StatePartRead::Untouched;
    T part;
    const StatePartRead read =
        ReadStateInPart(db, record.GetStateName(), meta::JsonMappingOf<T>::Get(), &part);
    if (read == StatePartRead::ReadInPart) record = std::move(part);
    return read;
}

}  // namespace data
