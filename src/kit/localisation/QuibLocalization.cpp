#include "kit/localisation/QuibLocalization.h"

#include "engine/Console.h"
#include "engine/Prefs.h"
#include "kit/localisation/GameByteReader.h"
#include "kit/resources/ResourceManager.h"

namespace kit {
namespace {

const std::string kLanguagePref = "Language";
const std::string kTableResource = "GameLocalization";
const std::string kHeaderKey = "KEY";
constexpr std::string_view kMobile = " Mobile";

}  // namespace

std::optional<std::string> QuibLocalization::LoadResource(const std::string& name) {
    if (loadFunction) return loadFunction(name);
    std::shared_ptr<eng::TextAsset> asset = ResourceManager::Load<eng::TextAsset>(name);
    if (!asset) return std::nullopt;
    return asset->Text();
}

const QuibLocalization::Table<std::vector<std::string>>& QuibLocalization::dictionary() {
    (void)language();
    return mDictionary;
}

void QuibLocalization::SetDictionary(Table<std::vector<std::string>> table) {
    mDictionary = std::move(table);
    localizationHasBeenSet = true;
}

const std::vector<std::string>& QuibLocalization::knownLanguages() {
    if (!localizationHasBeenSet)
        (void)LoadDictionary(eng::Prefs::GetString(kLanguagePref, std::string(DEFAULT_LANGUAGE)));
    return mLanguages;
}

const std::string& QuibLocalization::language() {
    if (mLanguage.empty()) {
        const std::string fallback =
            mLanguages.empty() ? std::string(DEFAULT_LANGUAGE) : mLanguages.front();
        mLanguage = eng::Prefs::GetString(kLanguagePref, fallback);
        (void)LoadAndSelect(mLanguage);
    }
    return mLanguage;
}

void QuibLocalization::SetLanguage(const std::string& value) {
    if (mLanguage == value && IsDictionaryLoaded()) return;
    mLanguage = value;
    (void)LoadAndSelect(value);
}

bool QuibLocalization::IsDictionaryLoaded() {
    return !mDictionary.empty() || !mOldDictionary.empty();
}

void QuibLocalization::Load(const eng::TextAsset& textAsset) {
    Set(textAsset.Name(), GameByteReader(textAsset).ReadDictionary());
}

void QuibLocalization::Set(const std::string& languageName, const std::string& bytes) {
    Set(languageName, GameByteReader(bytes).ReadDictionary());
}

void QuibLocalization::Set(const std::string& languageName,
                           const std::unordered_map<std::string, std::string>& dictionary) {
    mLanguage = languageName;
    eng::Prefs::SetString(kLanguagePref, languageName);
    mOldDictionary = Table<std::string>(dictionary.begin(), dictionary.end());
    mLanguageIndex = -1;
    mLanguages = {languageName};
    localizationHasBeenSet = !dictionary.empty();
}

bool QuibLocalization::LoadCSV(const eng::TextAsset& textAsset, bool merge) {
    return LoadCSV(std::optional<std::string>(textAsset.Text()), merge);
}

bool QuibLocalization::LoadCSV(const std::optional<std::string>& bytes, bool merge) {
    if (!bytes) return false;
    GameByteReader reader(*bytes);
    GameBetterList<std::string>* header = reader.ReadCSV();
    if (!header || header->size < 2) return false;
    const bool keep = merge && header->size - 1 == mLanguages.size();
    if (!keep) mDictionary.clear();
    (*header)[0] = kHeaderKey;
    mLanguages.clear();
    for (std::size_t i = 1; i < header->size; ++i) mLanguages.push_back((*header)[i]);
    std::vector<std::string> row;
    for (GameBetterList<std::string>* cells = header; cells; cells = reader.ReadCSV()) {
        // An empty line gives a row without cells, and maybe no buffer yet.
        row.assign(cells->buffer.begin(), cells->buffer.begin() + cells->size);
        AddCSV(row, !keep);
    }
    return true;
}

void QuibLocalization::AddCSV(const std::vector<std::string>& values, bool warnOnDuplicate) {
    if (values.size() < 2 || values.front().empty()) return;
    std::vector<std::string> texts(values.begin() + 1, values.end());
    auto [it, added] = mDictionary.try_emplace(values.front(), std::move(texts));
    if (added) return;
    it->second.assign(values.begin() + 1, values.end());
    if (warnOnDuplicate)
        eng::Console::LogWarning("Localization key '" + values.front() + "' is already present");
}

bool QuibLocalization::LoadDictionary(const std::string& value) {
    if (!localizationHasBeenSet && LoadCSV(LoadResource(kTableResource), false)) {
        localizationHasBeenSet = true;
        return true;
    }
    if (value.empty()) return false;
    std::optional<std::string> bytes = LoadResource(value);
    if (!bytes || bytes->empty()) bytes = LoadResource(std::string(DEFAULT_LANGUAGE));
    Set(value, bytes ? *bytes : std::string());
    return IsDictionaryLoaded();
}

bool QuibLocalization::SelectLanguage(const std::string& language) {
    mLanguageIndex = -1;
    auto header = mDictionary.find(kHeaderKey);
    if (header == mDictionary.end()) return false;
    const std::vector<std::string>& names = header->second;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] != language) continue;
        mOldDictionary.clear();
        mLanguageIndex = static_cast<int>(i);
        mLanguage = language;
        eng::Prefs::SetString(kLanguagePref, language);
        return true;
    }
    return false;
}

bool QuibLocalization::LoadAndSelect(const std::string& value) {
    if (!value.empty()) {
        if (mDictionary.empty() && !LoadDictionary(value)) return false;
        if (SelectLanguage(value)) return true;
    }
    if (!mOldDictionary.empty()) return true;
    mOldDictionary.clear();
    mDictionary.clear();
    if (value.empty()) eng::Prefs::DeleteKey(kLanguagePref);
    return false;
}

void QuibLocalization::EnsureSet() {
    if (!localizationHasBeenSet)
        SetLanguage(eng::Prefs::GetString(kLanguagePref, std::string(DEFAULT_LANGUAGE)));
}

std::string QuibLocalization::Get(std::string_view key) {
    EnsureSet();
    // Reused between lookups (main thread only), so a lookup builds no new key string.
    static std::string mobile;
    mobile.assign(key).append(kMobile);
    const auto column = static_cast<std::size_t>(mLanguageIndex);
    // A table in use is never empty (the header row at least); an empty one is not asked, as
    // the asking alone would hash the key.
    const bool rows = mLanguageIndex != -1;
    const bool old = !mOldDictionary.empty();
    auto row = rows ? mDictionary.find(std::string_view(mobile)) : mDictionary.end();
    if (row != mDictionary.end()) {
        // A row too short for the column goes on to the plain key.
        if (column < row->second.size()) return row->second[column];
    } else if (auto it = old ? mOldDictionary.find(std::string_view(mobile)) : mOldDictionary.end();
               it != mOldDictionary.end()) {
        return it->second;
    }
    if (rows) {
        if (auto it = mDictionary.find(key); it != mDictionary.end())
            return column < it->second.size() ? it->second[column] : std::string(key);
    }
    if (old) {
        if (auto it = mOldDictionary.find(key); it != mOldDictionary.end()) return it->second;
    }
    return std::string(key);
}

bool QuibLocalization::Exists(std::string_view key) {
    EnsureSet();
    const std::string mobile = std::string(key) + std::string(kMobile);
    return mDictionary.contains(std::string_view(mobile)) || mDictionary.contains(key) ||
           mOldDictionary.contains(std::string_view(mobile)) || mOldDictionary.contains(key);
}

void QuibLocalization::Clear() {
    localizationHasBeenSet = false;
    mLanguages.clear();
    mOldDictionary.clear();
    mDictionary.clear();
    mLanguageIndex = -1;
    mLanguage.clear();
}

}  // namespace kit
