/*
 * Tests the type of a JSON value before reading it, so that a wrong shape gives nullopt or a
 * refusal text. No state is kept between calls. StateRefusal works through the registry: it finds
 * the record type by the name an instance reports, then tries the received state on a second
 * instance. That trial only judges the state and is thrown away, so the caller goes on with the
 * JSON itself.
 */
#include "online/sync/ReceivedRecords.h"

#include <charconv>
#include <typeinfo>

#include "data/db/IStateData.h"
#include "meta/Json.h"
#include "meta/Registry.h"
#include "online/connection/Base64Data.h"

namespace online {

namespace {

// A fresh instance of a registered state record, given back to its type when done.
class StateInstance {
public:
    explicit StateInstance(const meta::TypeInfo& type) : type_(type), self_(type.New()) {}
    ~StateInstance() {
        if (self_) type_.Delete(self_);
    }
    StateInstance(const StateInstance&) = delete;
    StateInstance& operator=(const StateInstance&) = delete;

    void* Self() const { return self_; }
    // The instance is an untyped pointer and the IStateData part may lie at another address inside
    // it, so the type's own cast has to find that part before the static_cast.
    const data::IStateData* Record() const {
        return self_ ? static_cast<const data::IStateData*>(
                           type_.CastTo(self_, typeid(data::IStateData)))
                     : nullptr;
    }

private:
    const meta::TypeInfo& type_;
    void* self_;
};

// One shared key is enough, and the values are not compared. A record that writes no fields
// accepts every object.
bool NamesAField(const meta::Json& state, const meta::Json& fields) {
    for (const auto& [key, value] : fields.items()) {
        if (state.contains(key)) return true;
    }
    return fields.empty();
}

}  // namespace

std::optional<meta::Json> ReceivedRecords::Unwrap(const meta::Json& record) {
    // With three keys and a text "data" the record counts as wrapped; a fourth key makes it a
    // plain record, returned untouched. The order of the tests matters, as "data" may be looked up
    // only once it is known to be there.
    if (!record.is_object() || record.size() >= 4 || !record.contains("data") ||
        !record["data"].is_string()) {
        return record;
    }
    const auto text = Base64Decode(record["data"].get<std::string>());
    meta::Json inner;
    if (!text || !meta::ParseJson(*text, inner)) return std::nullopt;
    return inner;
}

std::optional<std::string> ReceivedRecords::Id(const meta::Json& row) {
    if (!row.is_object() || !row.contains("id")) return std::nullopt;
    const meta::Json& id = row["id"];
    // The number 42 and the text "42" give the same id, while 42.0 is refused.
    if (id.is_number_integer()) return meta::DumpJson(id);
    if (id.is_string() && !id.get<std::string>().empty()) return id.get<std::string>();
    return std::nullopt;
}

std::optional<std::string> ReceivedRecords::Text(const meta::Json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

std::optional<int32_t> ReceivedRecords::Progress(const meta::Json& value) {
    // The text goes to the string overload, an exact match, so this does not call itself.
    if (value.is_string()) return Progress(value.get<std::string>());
    int32_t progress = 0;
    if (!meta::FromJson(value, progress)) return std::nullopt;
    return progress;
}

std::optional<int32_t> ReceivedRecords::Progress(const std::string& text) {
    int32_t progress = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), progress);
    // The whole text must be used up: "12" reads as 12, but "12a", " 12" and "2147483648" give
    // nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return progress;
}

std::string ReceivedRecords::StateRefusal(const std::string& stateId, const meta::Json& state,
                                          const meta::Registry& registry) {
    if (!state.is_object()) return "it is not an object";
    for (const meta::TypeInfo* type : registry.Types()) {
        if (!type->Is(typeid(data::IStateData)) || !type->CanCreate() || !type->HasFields())
            continue;
        // The name comes from a member call, so each candidate type is built once just to be
        // asked.
        const StateInstance fresh(*type);
        if (!fresh.Record() || fresh.Record()->GetStateName() != stateId) continue;
        // The freshly built instance is written out to learn the field names its type uses.
        if (!NamesAField(state, type->WriteFields(fresh.Self())))
            return "it holds none of the fields of " + type->ShortName();
        const StateInstance received(*type);
        meta::ReadContext context;
        type->ReadFields(received.Self(), state, context);
        if (context.Failed()) return "it does not read: " + context.FirstErrorText();
        return received.Record()->RefusalReason();
    }
    // No registered record carries this name, so there is nothing to hold the state against and it
    // is accepted.
    return {};
}

}  // namespace online
