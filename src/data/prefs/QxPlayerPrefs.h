#pragma once
// Typed access to the engine's preferences store with a default on every read. An error of the
// store itself never leaves here: its text goes to the console as a plain entry, a read gives the
// caller's default and a write or save is dropped. Any other failure reaches the caller.
// Bools are kept as the integers 1 and 0.
#include <string>

namespace data {

class QxPlayerPrefs {
public:
    QxPlayerPrefs() = default;

    static std::string GetValue(const std::string& key, const std::string& defaultv);
    static std::string GetValue(const std::string& key, const char* defaultv) {
        return GetValue(key, std::string(defaultv));
    }
    static int GetValue(const std::string& key, int defaultv);
    static float GetValue(const std::string& key, float defaultv);
    // True exactly when the stored integer is 1.
    static bool GetValue(const std::string& key, bool defaultv);

    static void SetValue(const std::string& key, const std::string& value);
    static void SetValue(const std::string& key, const char* value) {
        SetValue(key, std::string(value));
    }
    static void SetValue(const std::string& key, int value);
    static void SetValue(const std::string& key, float value);
    static void SetValue(const std::string& key, bool value);

    // The store's own operations, passed through.
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the preferences to storage now.
    static void Save();
};

}  // namespace data
