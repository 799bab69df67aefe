#pragma once
// The kit's static JSON-file, list and dictionary functions.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"
#include "foundation/Dictionary.h"
#include "foundation/log/Debugger.h"
#include "kit/records/QuibConfigKeys.h"
#include "meta/JsonMapping.h"
#include "meta/TypeName.h"

namespace kit {

class QuibData {
public:
    // The object as JSON text (indented when pretty) written whole to the path, creating the
    // folder; the file is replaced in one step, so a failed write keeps the old one. False, logged,
    // when the object gives no JSON or the write fails.
    template <class T>
    [[nodiscard]] static bool SaveToJsonFile(const T& obj, const std::filesystem::path& fullPath,
                                             bool prettyPrint) {
        return WriteJsonFile(meta::JsonMappingOf<T>::Get(), &obj, fullPath, prettyPrint,
                             meta::ShortTypeName(meta::FullTypeName<T>()));
    }

    // The file's JSON mapped to a T; nothing when the file is missing, and nothing (logged) when
    // it does not read as a T.
    template <class T>
    [[nodiscard]] static std::optional<T> LoadFromJsonFile(const std::filesystem::path& fullPath) {
        std::optional<std::string> text = ReadFile(fullPath);
        if (!text) return std::nullopt;
        return Map<T>(*text, fullPath.string(), "LoadFromJsonFile");
    }

    // The text asset at the resource path mapped to a T, after which the asset is unloaded;
    // nothing when the asset is missing or does not read as a T (logged).
    template <class T>
    [[nodiscard]] static std::optional<T> LoadFromJsonResource(std::string_view path) {
        return LoadResource<T>(path, nullptr);
    }

    // As LoadFromJsonResource, for a configuration document the game cannot do without:
    // `missingKey` names the first of the record's keys that the document lacks or holds as an
    // empty list (see QuibConfigKeys), and is empty when it holds them all. Such a document still
    // reads, the record's defaults standing in for what it lacks.
    template <class T>
    [[nodiscard]] static std::optional<T> LoadConfigFromJsonResource(std::string_view path,
                                                                     std::string& missingKey) {
        missingKey.clear();
        return LoadResource<T>(path, [&missingKey](std::string_view text) {
            missingKey = QuibConfigKeys::Of<T>().FirstMissing(text);
        });
    }

    // `count` copies of the value (for a shared object, the same object each time). A negative
    // count is a caller's bug.
    template <class T>
    [[nodiscard]] static std::vector<T> CreateArray(int count, const T& value) {
        foundation::Debugger::Assert(count >= 0, "QuibData->CreateArray: negative count");
        return std::vector<T>(static_cast<std::size_t>(count), value);
    }
    template <class T>
    [[nodiscard]] static std::vector<T> CreateList(int count, const T& value) {
        return CreateArray(count, value);
    }

    // A dictionary of the values by the key the function gives each, in the list's order; the
    // first value with a key wins and later ones are dropped. No list gives no dictionary.
    template <class TKey, class TValue, class KeyOf>
    [[nodiscard]] static std::optional<foundation::Dictionary<TKey, TValue>> CreateDictionary(
        const std::vector<TValue>* values, KeyOf&& keyOf) {
        if (!values) return std::nullopt;
        foundation::Dictionary<TKey, TValue> dictionary;
        for (const TValue& value : *values) (void)dictionary.TryAdd(keyOf(value), value);
        return dictionary;
    }

    // An element drawn uniformly by the engine's random generator; the default for an empty list.
    template <class T>
    [[nodiscard]] static T GetRandomItem(const std::vector<T>& list) {
        if (list.empty()) return T();
        return list[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(list.size())))];
    }

private:
    static bool WriteJsonFile(const meta::JsonMapping& mapping, const void* obj,
                              const std::filesystem::path& fullPath, bool prettyPrint,
                              std::string_view className);
    static std::optional<std::string> ReadFile(const std::filesystem::path& fullPath);
    static void LogMapFailed(std::string_view operation, const std::string& source,
                             const std::string& error);

    template <class T>
    static std::optional<T> LoadResource(std::string_view path,
                                         const std::function<void(std::string_view)>& readText) {
        std::shared_ptr<eng::TextAsset> asset = eng::Resources::Load<eng::TextAsset>(path);
        if (!asset) return std::nullopt;
        std::optional<T> result = Map<T>(asset->Text(), std::string(path), "LoadFromJsonResource");
        if (result && readText) readText(asset->Text());
        eng::Resources::UnloadAsset(*asset);
        return result;
    }

    template <class T>
    static std::optional<T> Map(std::string_view text, const std::string& source,
                                std::string_view operation) {
        T value{};
        std::string error;
        if (meta::ReadJsonText(text, value, &error)) return value;
        LogMapFailed(operation, source, error);
        return std::nullopt;
    }
};

}  // namespace kit
