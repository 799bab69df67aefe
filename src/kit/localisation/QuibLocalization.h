#pragma once
// The kit's string table: a text key to its text in the selected language. The main source is
// the comma-separated resource "GameLocalization" (a header row naming the languages, then a key
// and one text per language per row); when it cannot serve the language, the per-language
// key=value resource (e.g. "language_ja", "language_en" as the fallback) serves instead. A lookup
// tries key + " Mobile" first; a missing text gives the key itself. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/TextAsset.h"
#include "foundation/text/Format.h"

namespace kit {

class QuibLocalization {
public:
    // Tables looked up by views of text, without building a key string.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    template <class V>
    using Table = std::unordered_map<std::string, V, Hash, std::equal_to<>>;

    // Loads a resource by name instead of the engine's resources (nothing: missing).
    using LoadFunction = std::function<std::optional<std::string>(const std::string& path)>;
    static inline LoadFunction loadFunction;
    static constexpr std::string_view DEFAULT_LANGUAGE = "language_en";

    // Ensures a language is set first.
    static const Table<std::vector<std::string>>& dictionary();
    static void SetDictionary(Table<std::vector<std::string>> table);
    // Loads for the stored language first when nothing is loaded yet.
    static const std::vector<std::string>& knownLanguages();
    static const std::string& language();
    static void SetLanguage(const std::string& language);
    [[nodiscard]] static bool IsDictionaryLoaded();

    // Reads the resource as a per-language table named after it.
    static void Load(const eng::TextAsset& textAsset);
    static void Set(const std::string& languageName, const std::string& bytes);
    static void Set(const std::string& languageName,
                    const std::unordered_map<std::string, std::string>& dictionary);
    static bool LoadCSV(const eng::TextAsset& textAsset, bool merge = false);
    static bool LoadCSV(const std::optional<std::string>& bytes, bool merge = false);

    [[nodiscard]] static std::string Get(std::string_view key);
    template <class... Args>
    [[nodiscard]] static std::string Format(std::string_view key, const Args&... parameters) {
        return foundation::Format(Get(key), parameters...);
    }
    [[nodiscard]] static std::string Localize(std::string_view key) { return Get(key); }
    [[nodiscard]] static bool Exists(std::string_view key);
    static constexpr bool isActive = true;

    // Forgets every table and the selection, as at the start of a run.
    static void Clear();

private:
    static bool LoadDictionary(const std::string& value);
    static bool LoadAndSelect(const std::string& value);
    static bool SelectLanguage(const std::string& language);
    static void AddCSV(const std::vector<std::string>& values, bool warnOnDuplicate);
    static std::optional<std::string> LoadResource(const std::string& name);
    static void EnsureSet();

    static inline bool localizationHasBeenSet = false;
    static inline std::vector<std::string> mLanguages;
    static inline Table<std::string> mOldDictionary;
    static inline Table<std::vector<std::string>> mDictionary;
    static inline int mLanguageIndex = -1;
    static inline std::string mLanguage;
};

}  // namespace kit
