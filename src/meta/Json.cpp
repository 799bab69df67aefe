/*
 * Parses JSON text into Json documents or read-only JsonTree views, and also dumps and releases
 * documents. ParseJson tries simdjson first, through ParseJsonTree and Build; if that fails,
 * ParseJsonByEvents reads the text again with nlohmann's event parser, which supplies the error
 * position. Both routes must give the same number kinds, the same handling of repeated names and
 * the same depth limit. A JsonTree points into a parser kept per thread, so it is valid only until
 * the next parse on that thread.
 */
#include "meta/Json.h"

#include <simdjson.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "meta/JsonEvents.h"
#include "meta/JsonTree.h"

namespace meta {

namespace detail {

// Goes through the shortest decimal text that reads back as the same float, so 0.1f becomes 0.1,
// where a direct cast would give 0.10000000149011612. Infinities and NaN are cast directly.
double WidenFloat(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double wide = 0;
    std::from_chars(text, end, wide);
    return wide;
}

FieldReader::FieldReader(const Json& object, ReadContext& context)
    : object_(object), context_(context) {}

// A key counts as known only if its name is in names_ by the time this runs. Each remaining key
// gets its own error, with the key as a path segment.
void FieldReader::ReportUnknownKeys() {
    for (auto it = object_.begin(); it != object_.end(); ++it) {
        const std::string& key = it.key();
        if (std::find(names_.begin(), names_.end(), key) != names_.end()) continue;
        ReadContext::Segment segment(context_, key);
        context_.Error("unknown field");
    }
}

}  // namespace detail

// An indent of -1 gives compact text on one line.
std::string DumpJson(const Json& json) {
    // Invalid UTF-8 in a text value must not turn a save into an exception.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace {

// Builds the document like the library's own parser, but stops at kMaxJsonDepth and keeps where
// and why a parse failed (a number beyond a double is reported here too, not thrown).
class DocumentBuilder final : public nlohmann::json_sax<Json> {
public:
    explicit DocumentBuilder(Json& root) : root_(root) {}

    // Returning true tells the parser to go on. Put does not return null, so plain values never
    // stop a parse; only Open at the depth limit and parse_error do.
    bool null() override { return Put(nullptr) != nullptr; }
    bool boolean(bool value) override { return Put(value) != nullptr; }
    bool number_integer(number_integer_t value) override { return Put(value) != nullptr; }
    bool number_unsigned(number_unsigned_t value) override { return Put(value) != nullptr; }
    bool number_float(number_float_t value, const string_t&) override {
        return Put(value) != nullptr;
    }
    bool string(string_t& value) override { return Put(std::move(value)) != nullptr; }
    bool binary(binary_t& value) override { return Put(Json::binary(std::move(value))) != nullptr; }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    // Creates the member straight away and remembers its address, where Put stores the value that
    // follows.
    bool key(string_t& name) override {
        // Of repeated names the last value wins, in the place of the first.
        member_ = &(*open_.back())[name];
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string& token,
                     const Json::exception& e) override {
        // A syntax error is at the last character read; a number too large, at its start.
        const bool number = dynamic_cast<const Json::out_of_range*>(&e) != nullptr;
        // A five-character number ending at position 405 starts at 400. The min and the zero test
        // keep the unsigned subtractions from wrapping.
        offset_ = number ? position - std::min(position, token.size())
                         : (position > 0 ? position - 1 : 0);
        reason_ = e.what();
        // "[json.exception.parse_error.101] parse error at line 1, column 4: syntax error ..."
        if (reason_.starts_with('[')) reason_.erase(0, reason_.find("] ") + 2);
        // An out_of_range message has no such prefix and stays as it is, for example "number
        // overflow parsing '1e999'".
        if (reason_.starts_with("parse error")) reason_.erase(0, reason_.find(": ") + 2);
        return false;
    }

    bool TooDeep() const { return tooDeep_; }
    std::size_t Offset() const { return offset_; }
    const std::string& Reason() const { return reason_; }

private:
    // Stores a value where the parser stands: as the root when nothing is open, at the end of an
    // open array, or in the member named last. The returned address is the final one, which Open
    // needs for its stack.
    Json* Put(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Json& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        *member_ = std::move(value);
        return member_;
    }
    bool Open(Json container) {
        // Exactly kMaxJsonDepth containers may be open at once; the next bracket stops the parse.
        // Build must refuse at the same level.
        if (open_.size() >= static_cast<std::size_t>(kMaxJsonDepth)) {
            tooDeep_ = true;
            return false;
        }
        open_.push_back(Put(std::move(container)));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    // Written in place, so a failed parse leaves a partial document that ParseJsonByEvents then
    // resets.
    Json& root_;
    // The chain of open containers, outermost first. Adding to a container may move its elements,
    // but by then any nested container has been closed and popped, so the stored pointers stay
    // valid.
    std::vector<Json*> open_;
    // Out of date once its value is stored; key() sets it again before the next member value.
    Json* member_ = nullptr;
    bool tooDeep_ = false;
    std::size_t offset_ = 0;
    std::string reason_;
};

// Where the bracket that opens one level too many is; the text before it is valid JSON.
std::size_t TooDeepOffset(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Brackets inside strings are text and must not change the depth.
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so an escaped quote does not end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 2, "[[[" would give offset 2, the third bracket.
            if (++depth > kMaxJsonDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return text.size();
}

// The document of simdjson's tree, as the library's own parser makes it: non-negative integers
// unsigned, negative ones signed, of repeated names the last value in the place of the first.
// False when it nests deeper than kMaxJsonDepth.
bool Build(simdjson::dom::element element, Json& out, int depth) {
    using Type = simdjson::dom::element_type;
    // Each case has established the element's type, which is what permits the value_unsafe calls.
    switch (element.type()) {
        case Type::ARRAY: {
            if (depth >= kMaxJsonDepth) return false;
            out = Json::array();
            const simdjson::dom::array items = element.get_array().value_unsafe();
            auto& array = out.get_ref<Json::array_t&>();
            // Only a reservation: simdjson caps the size it reports for huge arrays, and
            // emplace_back grows past it if needed.
            array.reserve(items.size());
            for (const simdjson::dom::element item : items) {
                if (!Build(item, array.emplace_back(), depth + 1)) return false;
            }
            return true;
        }
        case Type::OBJECT: {
            if (depth >= kMaxJsonDepth) return false;
            out = Json::object();
            const simdjson::dom::object fields = element.get_object().value_unsafe();
            out.get_ref<Json::object_t&>().reserve(fields.size());
            for (const simdjson::dom::key_value_pair field : fields) {
                // Indexing by name returns the existing member for a repeated name, so
                // {"a":1,"a":3} ends with one member holding 3.
                if (!Build(field.value, out[std::string(field.key)], depth + 1)) return false;
            }
            return true;
        }
        case Type::INT64: {
            const int64_t value = element.get_int64().value_unsafe();
            // simdjson reports 5 as INT64, but it is stored as unsigned to match the event parser;
            // -5 stays signed.
            out = value < 0 ? Json(value) : Json(static_cast<uint64_t>(value));
            return true;
        }
        case Type::UINT64:
            out = element.get_uint64().value_unsafe();
            return true;
        case Type::DOUBLE:
            out = element.get_double().value_unsafe();
            return true;
        case Type::STRING:
            out = std::string(element.get_string().value_unsafe());
            return true;
        case Type::BOOL:
            out = element.get_bool().value_unsafe();
            return true;
        case Type::NULL_VALUE:
            out = nullptr;
            return true;
    }
    return false;
}

// Valid documents go through simdjson, several times faster than the library's parser; it leaves
// everything else (a syntax error, a number beyond 64 bits, nesting too deep) to that parser,
// which says where and why.
bool ParseQuickly(std::string_view text, Json& json) {
    JsonTree root;
    if (!ParseJsonTree(text, root)) return false;
    try {
        // A failed build can leave json partly filled. The event parser that runs next replaces
        // the root or sets it to null.
        return root.Build(json, 0);
    } catch (const std::bad_alloc&) {
        // Memory failure is not reported here; the second parser tries again and reports its own
        // failure.
        return false;
    }
}

// Element and Tree copy a simdjson element in and out of a JsonTree as raw bytes, so it must fit,
// be no more strictly aligned and be trivially copyable.
static_assert(sizeof(simdjson::dom::element) <= sizeof(JsonTree) &&
              alignof(simdjson::dom::element) <= alignof(JsonTree) &&
              std::is_trivially_copyable_v<simdjson::dom::element>);

simdjson::dom::element Element(const unsigned char* storage) {
    simdjson::dom::element element;
    std::memcpy(&element, storage, sizeof element);
    return element;
}

JsonTree Tree(simdjson::dom::element element) {
    JsonTree tree;
    // Writes at the start of the tree while Element reads from element_, so element_ must stay at
    // the beginning of JsonTree.
    std::memcpy(static_cast<void*>(&tree), &element, sizeof element);
    return tree;
}

}  // namespace

bool ParseJsonTree(std::string_view text, JsonTree& root) {
    // Owns the memory behind every tree and string view it hands out; the next parse on this
    // thread reuses it.
    thread_local simdjson::dom::parser parser;
    simdjson::dom::element element;
    if (parser.parse(text.data(), text.size()).get(element) != simdjson::SUCCESS) return false;
    root = Tree(element);
    return true;
}

JsonTree::Kind JsonTree::Type() const {
    using Type = simdjson::dom::element_type;
    const simdjson::dom::element element = Element(element_);
    switch (element.type()) {
        case Type::ARRAY:
            return Kind::Array;
        case Type::OBJECT:
            return Kind::Object;
        case Type::INT64:
            // Same rule as in Build: only negative integers count as signed.
            return element.get_int64().value_unsafe() < 0 ? Kind::Integer : Kind::Unsigned;
        case Type::UINT64:
            return Kind::Unsigned;
        case Type::DOUBLE:
            return Kind::Float;
        case Type::STRING:
            return Kind::String;
        case Type::BOOL:
            return Kind::Bool;
        case Type::NULL_VALUE:
            return Kind::Null;
    }
    return Kind::Null;
}

bool JsonTree::IsNumber() const {
    const Kind kind = Type();
    return kind == Kind::Integer || kind == Kind::Unsigned || kind == Kind::Float;
}

// Anything that is not a boolean reads as false, without an error.
bool JsonTree::Bool() const {
    bool value = false;
    return Element(element_).get_bool().get(value) == simdjson::SUCCESS && value;
}

// A value of another type gives an empty view. The view points into the parser's memory, so copy
// the text to keep it beyond the next parse.
std::string_view JsonTree::String() const {
    std::string_view value;
    if (Element(element_).get_string().get(value) != simdjson::SUCCESS) return {};
    return value;
}

// Fails for floats, even whole ones such as 1.0, and for unsigned values above the int64 maximum.
bool JsonTree::Int64(std::int64_t& value) const {
    return Element(element_).get_int64().get(value) == simdjson::SUCCESS;
}

// Large integers are rounded to the nearest float, so 16777217 reads as 16777216. A value that is
// not a number reads as 0.
float JsonTree::Float() const {
    const simdjson::dom::element element = Element(element_);
    switch (Type()) {
        case Kind::Integer:
            return static_cast<float>(element.get_int64().value_unsafe());
        case Kind::Unsigned:
            return static_cast<float>(element.get_uint64().value_unsafe());
        case Kind::Float:
            return static_cast<float>(element.get_double().value_unsafe());
        default:
            return 0;
    }
}

bool JsonTree::VisitItems(bool (*call)(void*, JsonTree), void* visit) const {
    const simdjson::dom::element element = Element(element_);
    // Nothing to visit counts as a completed visit; false means only that the callback stopped
    // early.
    if (!element.is_array()) return true;
    const simdjson::dom::array items = element.get_array().value_unsafe();
    for (const simdjson::dom::element item : items) {
        if (!call(visit, Tree(item))) return false;
    }
    return true;
}

bool JsonTree::VisitMembers(bool (*call)(void*, std::string_view, JsonTree), void* visit) const {
    const simdjson::dom::element element = Element(element_);
    if (!element.is_object()) return true;
    const simdjson::dom::object members = element.get_object().value_unsafe();
    for (const simdjson::dom::key_value_pair member : members) {
        if (!call(visit, member.key, Tree(member.value))) return false;
    }
    return true;
}

// depth is the number of containers already around this tree in the caller's document, so a
// subtree counts against the same limit. A whole document starts at 0.
bool JsonTree::Build(Json& out, int depth) const {
    return meta::Build(Element(element_), out, depth);
}

namespace {

// Empties the containers below `json` and then `json` itself, so that every value the library
// destroys holds nothing more. Documents are parsed at most kMaxJsonDepth deep; anything deeper
// is left to the library.
void EmptyFromLeaves(Json& json, int depth) {
    if (depth == kMaxJsonDepth) return;
    if (json.is_array()) {
        auto& items = json.get_ref<Json::array_t&>();
        // Children go first: for [[1],[2]] both inner arrays are empty before the outer one is
        // cleared.
        for (auto& item : items) EmptyFromLeaves(item, depth + 1);
        items.clear();
    } else if (json.is_object()) {
        auto& fields = json.get_ref<Json::object_t&>();
        for (auto& field : fields) EmptyFromLeaves(field.second, depth + 1);
        fields.clear();
    }
}

}  // namespace

void ReleaseJson(Json& json) {
    EmptyFromLeaves(json, 0);
    // Clearing leaves an empty container, or a plain value untouched; this drops either.
    json = nullptr;
}

bool detail::ParseJsonByEvents(std::string_view text, Json& json, JsonSyntaxError& error) {
    std::size_t offset = 0;
    std::string reason;
    try {
        DocumentBuilder builder(json);
        if (Json::sax_parse(text.begin(), text.end(), &builder)) return true;
        if (builder.TooDeep()) {
            // The builder records no offset when it stops for depth, so the text is scanned again
            // to find the bracket.
            offset = TooDeepOffset(text);
            reason = "nesting deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        } else {
            offset = builder.Offset();
            reason = builder.Reason();
        }
    } catch (const std::exception& e) {
        // Only running out of memory is left to end up here.
        offset = 0;
        reason = e.what();
    }
    // Drops whatever was built before the failure, so the caller sees null and not half a
    // document.
    json = nullptr;
    error = JsonSyntaxError{1, 1, std::move(reason)};
    for (std::size_t i = 0; i < std::min(offset, text.size()); ++i) {
        if (text[i] == '\n') {
            ++error.line;
            error.column = 1;
        } else {
            ++error.column;
        }
    }
    return false;
}

bool ParseJson(std::string_view text, Json& json, JsonSyntaxError& error) {
    // The second parse can still succeed: 18446744073709551616 does not fit 64 bits, and
    // nlohmann's parser stores it as a double.
    return ParseQuickly(text, json) || detail::ParseJsonByEvents(text, json, error);
}

bool ParseJson(std::string_view text, Json& json, std::string* error) {
    JsonSyntaxError failure;
    if (ParseJson(text, json, failure)) return true;
    // The caller may pass null when only success or failure matters.
    if (error) {
        *error = "not valid JSON: line " + std::to_string(failure.line) + ", column " +
                 std::to_string(failure.column) + ": " + failure.reason;
    }
    return false;
}

}  // namespace meta
