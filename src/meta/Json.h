#pragma once
// Records map to JSON objects by their field names. A record lists its fields once:
//   template <class V> void Fields(V& v) { v("Bind", Bind); v("To", To); }
// (a derived record calls its base's Fields first). Reading keeps the current value of every
// field whose key is absent; writing lists the fields in the order Fields visits them.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "meta/JsonMapping.h"
#include "meta/JsonStandardTraits.h"

namespace meta {

namespace detail {
class FieldReader {
public:
    FieldReader(const Json& object, ReadContext& context);

    template <class F>
    void operator()(std::string_view name, F& field) {
        if (context_.UnknownKeysAreErrors()) names_.push_back(name);
        const auto it = object_.find(name);
        if (it == object_.end()) return;
        ReadContext::Segment segment(context_, name);
        ReadJson(*it, field, context_);
    }

    // Reports every key of the object that no field claimed.
    void ReportUnknownKeys();

private:
    const Json& object_;
    ReadContext& context_;
    std::vector<std::string_view> names_;
};

class FieldWriter {
public:
    explicit FieldWriter(Json& object) : object_(object) {}

    template <class F>
    void operator()(std::string_view name, const F& field) {
        object_[std::string(name)] = WriteJson(field);
    }

private:
    Json& object_;
};
}  // namespace detail

// Reads the fields of a record from a JSON object (the scene loader calls this directly, with a
// context that reports unknown keys).
template <HasFields T>
void ReadFields(const Json& json, T& value, ReadContext& context) {
    if (!json.is_object()) return context.Error("expected an object");
    detail::FieldReader reader(json, context);
    value.Fields(reader);
    if (context.UnknownKeysAreErrors()) reader.ReportUnknownKeys();
}

template <HasFields T>
Json WriteFields(const T& value) {
    Json out = Json::object();
    detail::FieldWriter writer(out);
    // Fields is one template for reading and writing; the writer only reads the fields.
    const_cast<T&>(value).Fields(writer);
    return out;
}

template <HasFields T>
struct JsonTraits<T> {
    static void Read(const Json& json, T& value, ReadContext& context) {
        ReadFields(json, value, context);
    }
    static Json Write(const T& value) { return WriteFields(value); }
};

// Plain conversions for records and values that need no context.
template <class T>
Json ToJson(const T& value) {
    return WriteJson(value);
}

std::string DumpJson(const Json& json);

template <class T>
std::string ToJsonText(const T& value) {
    return DumpJson(WriteJson(value));
}

// Reads into value in place; true when the context took no new error.
template <class T>
[[nodiscard]] bool FromJson(const Json& json, T& value, ReadContext& context) {
    const auto before = context.ErrorCount();
    ReadJson(json, value, context);
    return context.ErrorCount() == before;
}

// All or nothing: value changes only when the whole read succeeds; error receives
// "path: message" of the first problem.
template <class T>
[[nodiscard]] bool FromJson(const Json& json, T& value, std::string* error = nullptr) {
    ReadContext context;
    T result = value;
    if (!FromJson(json, result, context)) {
        if (error) *error = context.FirstErrorText();
        return false;
    }
    value = std::move(result);
    return true;
}

// Arrays and objects nested deeper than this are refused when text is parsed, so that the code
// that walks, copies or writes a document recursively stays well within the stack.
inline constexpr int kMaxJsonDepth = 1000;

// Why a text did not parse, and where (line and column from 1).
struct JsonSyntaxError {
    std::size_t line = 1;
    std::size_t column = 1;
    std::string reason;
};

// Parses text; false with `error` set on malformed JSON, a number beyond a double, or nesting
// deeper than kMaxJsonDepth. Never throws for what the text holds.
[[nodiscard]] bool ParseJson(std::string_view text, Json& json, JsonSyntaxError& error);
// The same with the error as "not valid JSON: line <l>, column <c>: <reason>".
[[nodiscard]] bool ParseJson(std::string_view text, Json& json, std::string* error = nullptr);

// Frees what a document holds from its leaves up and leaves it null. The library's own
// destructor first gathers every value of a document into one list, which for a large scene
// grows and moves many times over.
void ReleaseJson(Json& json);

template <class T>
[[nodiscard]] bool FromJsonText(std::string_view text, T& value, std::string* error = nullptr) {
    Json json;
    return ParseJson(text, json, error) && FromJson(json, value, error);
}

template <class T>
const JsonMapping& JsonMappingOf<T>::Get() {
    static constexpr JsonMapping mapping{
        [](const Json& json, void* value, ReadContext& context) {
            ReadJson(json, *static_cast<T*>(value), context);
        },
        [](const void* value) { return WriteJson(*static_cast<const T*>(value)); }};
    return mapping;
}

}  // namespace meta
