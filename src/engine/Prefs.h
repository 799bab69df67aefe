#pragma once
// The key-value preferences store: 32-bit integers, floats and texts under text keys, kept in a
// JSON file of the data folder. A key holds one value of one type; reading it as another type
// gives the default. Save writes a temporary file and renames it over the old one.
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>

namespace eng {

// The store's own error kind.
class PrefsException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Prefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();

    // Opens the store over `file` (the engine does this at start-up); a file that does not parse
    // is kept aside under another name, a warning is logged, and the store starts empty.
    static void Open(const std::filesystem::path& file);
    static const std::filesystem::path& File() { return file_; }
    // Test switch: while on, every operation that reads or writes a value throws PrefsException.
    static void SetFailureInjection(bool failing) { failing_ = failing; }

private:
    using Value = std::variant<int, float, std::string>;
    template <class T>
    static T Get(const std::string& key, T defaultValue);
    static void Set(const std::string& key, Value value);
    static void ThrowIfFailing(const char* operation);

    static std::map<std::string, Value> values_;
    static std::filesystem::path file_;
    static bool failing_;
};

}  // namespace eng
