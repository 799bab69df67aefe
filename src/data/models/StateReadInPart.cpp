#include "data/models/StateReadInPart.h"

#include "engine/Console.h"
#include "meta/Json.h"

namespace data {

StatePartRead ReadStateInPart(IGameDB& db, const std::string& stateName,
                              const meta::JsonMapping& mapping, void* part) {
    const std::optional<std::string> text = db.LoadStateData(stateName, nullptr);
    if (!text || text->empty()) return StatePartRead::Untouched;
    meta::Json json;
    if (!meta::ParseJson(*text, json) || !json.is_object()) return StatePartRead::Unreadable;
    // One read tells both: a record that reads whole is left as it is, and otherwise the fields
    // that read are what a read in part keeps.
    meta::ReadContext context;
    mapping.read(json, part, context);
    if (!context.Failed()) return StatePartRead::Untouched;
    eng::Console::LogWarning(stateName +
                             " read in part, the other fields kept: " + context.FirstErrorText());
    return StatePartRead::ReadInPart;
}

}  // namespace data
