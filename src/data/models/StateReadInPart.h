#pragma once
// The stored row of a state record read field by field, for models whose record must not lose
// the player's progress to one bad value: when the row is a JSON object that does not read as a
// whole, every field that reads is kept and the first that did not is named in a warning.
//   if (data::ReadStateInPart(*_gameDB, _data) == data::StatePartRead::ReadInPart) ...
#include <string>

#include "data/db/IGameDB.h"
#include "engine/Console.h"
#include "meta/Json.h"

namespace data {

enum class StatePartRead {
    Untouched,   // the record holds more than its defaults, or the row is missing or reads whole
    ReadInPart,  // the record took the fields of the row that read
    Unreadable,  // the row holds text that is no JSON object: nothing of it can be kept
};

// Meant for the moment after the model's load; the record changes only with ReadInPart.
template <StateRecord T>
StatePartRead ReadStateInPart(IGameDB& db, T& record) {
    if (meta::ToJsonText(record) != meta::ToJsonText(T())) return StatePartRead::Untouched;
    const std::string name = record.GetStateName();
    const std::optional<std::string> text = db.LoadStateData(name, nullptr);
    if (!text || text->empty()) return StatePartRead::Untouched;
    meta::Json json;
    if (!meta::ParseJson(*text, json) || !json.is_object()) return StatePartRead::Unreadable;
    T whole;
    if (meta::FromJson(json, whole)) return StatePartRead::Untouched;
    T part;
    meta::ReadContext context;
    (void)meta::FromJson(json, part, context);
    record = std::move(part);
    eng::Console::LogWarning(name +
                             " read in part, the other fields kept: " + context.FirstErrorText());
    return StatePartRead::ReadInPart;
}

}  // namespace data
