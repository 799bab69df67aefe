/*
 * Holds typed preferences in a static map and moves them between memory and a JSON file. Open
 * replaces the map with the file's contents and remembers the path; getters and setters then work
 * on memory alone, and changes reach the disk only through Save. The JSON names the type beside
 * each value, so integers and floats stay distinct across a reload. Open takes over the loaded
 * values only when the whole document has the expected shape.
 */
#include "engine/Prefs.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <system_error>

#include "engine/Console.h"
#include "engine/WriteFile.h"

namespace eng {

std::map<std::string, Prefs::Value> Prefs::values_;
std::filesystem::path Prefs::file_;
bool Prefs::failing_ = false;

namespace {

// JSON has no NaN or infinities (they would be written as null, and the whole file would then be
// refused): such floats are kept by name.
nlohmann::json FloatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Widening a float to JSON's double is exact, so reading it back gives the same float.
    return value;
}

// Nothing for a number no 32-bit integer holds: it is never cut down to one.
std::optional<int> IntFromJson(const nlohmann::json& value) {
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    // The parser stores non-negative integers as unsigned. They are compared unsigned because a
    // value such as 18446744073709551615 would turn into -1 as a signed 64-bit number and pass the
    // range test.
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(kMax)) return static_cast<int>(n);
    } else if (const auto n = value.get<std::int64_t>(); n >= kMin && n <= kMax) {
        return static_cast<int>(n);
    }
    return std::nullopt;
}

// Finds finite doubles that a float cannot hold, such as 1e39. Open asks this before converting.
bool FloatOutOfRange(const nlohmann::json& value) {
    return value.is_number() &&
           std::fabs(value.get<double>()) > static_cast<double>(std::numeric_limits<float>::max());
}

std::optional<float> FloatFromJson(const nlohmann::json& value) {
    // Whole numbers count as floats too, so 2 reads as 2.0.
    if (value.is_number()) return value.get<float>();
    if (value == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (value == "Infinity") return std::numeric_limits<float>::infinity();
    if (value == "-Infinity") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

// {"key": {"int": 3}}, {"key": {"float": 0.5}}, {"key": {"string": "x"}}
nlohmann::json ToJson(const std::map<std::string, std::variant<int, float, std::string>>& values) {
    // Starts as an object, since a default JSON value is null: an empty store is then written as
    // {}, which Open accepts.
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) {
            doc[key] = {{"int", *i}};
        } else if (const float* f = std::get_if<float>(&value)) {
            doc[key] = {{"float", FloatToJson(*f)}};
        } else {
            doc[key] = {{"string", std::get<std::string>(value)}};
        }
    }
    return doc;
}

}  // namespace

void Prefs::ThrowIfFailing(const char* operation) {
    if (failing_)
        throw PrefsException(std::string("Could not access the preferences store: ") + operation);
}

// Does not convert between types: after SetInt("x", 3), GetFloat("x", 1) returns 1, although
// HasKey("x") is true.
template <class T>
T Prefs::Get(const std::string& key, T defaultValue) {
    ThrowIfFailing("read");
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : defaultValue;
}

int Prefs::GetInt(const std::string& key, int defaultValue) { return Get<int>(key, defaultValue); }
float Prefs::GetFloat(const std::string& key, float defaultValue) {
    return Get<float>(key, defaultValue);
}
std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key, defaultValue);
}

void Prefs::Set(const std::string& key, Value value) {
    ThrowIfFailing("write");
    // Replaces the old value together with its type.
    values_[key] = std::move(value);
}

void Prefs::SetInt(const std::string& key, int value) { Set(key, value); }
void Prefs::SetFloat(const std::string& key, float value) { Set(key, value); }
void Prefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }
bool Prefs::HasKey(const std::string& key) { return values_.contains(key); }
// Deleting changes memory only; the file keeps the key until the next Save. An unknown key is
// ignored.
void Prefs::DeleteKey(const std::string& key) { values_.erase(key); }
void Prefs::DeleteAll() { values_.clear(); }

void Prefs::Save() {
    ThrowIfFailing("save");
    // Before Open has named a file there is nowhere to write, and Save does nothing.
    if (file_.empty()) return;
    if (!WriteFileAtomically(file_, ToJson(values_).dump(1))) {
        throw PrefsException("Could not write the preferences file " + file_.string());
    }
}

void Prefs::Open(const std::filesystem::path& file) {
    // Cleared first, so the early return for a missing file and the path for a damaged one both
    // leave an empty store.
    values_.clear();
    failing_ = false;
    file_ = file;
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened, as on a first run, is no error; its path is already set, so
    // Save can create it.
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, a syntax error gives a discarded value, which is not an object
    // and so counts as invalid.
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    bool valid = doc.is_object();
    // Filled apart from values_, so a bad entry late in the file cannot leave half of the
    // preferences loaded.
    std::map<std::string, Value> loaded;
    // Such a number costs only its own key; the other entries still load. As the key is not in
    // memory, the next Save drops it from the file.
    const auto outOfRange = [&](const std::string& key) {
        Console::LogWarning("Preference " + key + " in " + file.filename().string() +
                            " holds a number out of its type's range; it reads as its default.");
    };
    for (auto it = valid ? doc.begin() : doc.end(); it != doc.end() && valid; ++it) {
        const nlohmann::json& entry = it.value();
        // An entry is an object with exactly one member, the type name; anything else makes the
        // whole file invalid.
        if (!entry.is_object() || entry.size() != 1) {
            valid = false;
        } else if (entry.contains("int") && entry["int"].is_number_integer()) {
            if (const auto i = IntFromJson(entry["int"])) {
                loaded[it.key()] = *i;
            } else {
                outOfRange(it.key());
            }
        } else if (entry.contains("float") && FloatOutOfRange(entry["float"])) {
            outOfRange(it.key());
        } else if (const auto f =
                       entry.contains("float") ? FloatFromJson(entry["float"]) : std::nullopt) {
            loaded[it.key()] = *f;
        } else if (entry.contains("string") && entry["string"].is_string()) {
            loaded[it.key()] = entry["string"].get<std::string>();
        } else {
            // A known type name with the wrong kind of value also ends here: {"int": 2.5} is no
            // integer and matches no other branch.
            valid = false;
        }
    }
    if (valid) {
        values_ = std::move(loaded);
        return;
    }
    std::filesystem::path aside = file;
    // Appends to the file name without a separator: "prefs.json" becomes "prefs.json.corrupt".
    // Moving the file away keeps the next Save from overwriting it.
    aside += ".corrupt";
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    Console::LogWarning("Preferences file " + file.filename().string() +
                        " could not be read; it was kept as " + aside.filename().string() +
                        " and the preferences start empty.");
}

}  // namespace eng
