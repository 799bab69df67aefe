/*
 * Finds texts that would show a raw key and keys that lack a translation. CheckLocalisedTexts
 * walks object trees and KeysInSources scans code; both yield keys that CheckKeyRows can then look
 * up in the table. Problems are appended to the caller's list, so several runs can share one.
 * IsTextKey also consults QuibLocalization, so its answer can depend on the table held there,
 * which CheckKeyRows loads.
 */
#include "kit/test/LocalisedTexts.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <system_error>

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/TapPoint.h"
#include "engine/TextAsset.h"
#include "engine/ui/Graphic.h"
#include "kit/localisation/GameUILocalizeView.h"
#include "kit/localisation/QuibLocalization.h"
#include "kit/localisation/QuibLocalizeView.h"

namespace kit::test {

namespace {

const std::regex& KeyPattern() {
    // The last character must be a letter or digit, so "txt_level" matches while the bare prefix
    // "txt_level_" does not.
    static const std::regex pattern("txt_[a-z0-9_]*[a-z0-9]");
    return pattern;
}

// The key a localising view on the object shows: its own, else the object's text; none without
// such a view.
std::optional<std::string> LocalisedKey(const eng::SceneObject& object) {
    std::string key;
    // When an object has both kinds of view, this one's key wins.
    if (const auto* view = object.GetComponent<QuibLocalizeView>()) {
        key = view->key;
    } else if (const auto* plain = object.GetComponent<GameUILocalizeView>()) {
        key = plain->key;
    } else {
        return std::nullopt;
    }
    // The result can still be an empty string, which means a view without a key; that differs from
    // no view at all, and the callers rely on the difference.
    if (key.empty()) {
        if (const auto* text = object.GetComponent<eng::Text>()) key = text->text;
    }
    return key;
}

}  // namespace

bool IsTextKey(const std::string& text) {
    // The whole text has to match, so "txt_level 5" is a key only if the table holds exactly that.
    return std::regex_match(text, KeyPattern()) || QuibLocalization::Exists(text);
}

void CheckLocalisedTexts(const std::string& file, const std::vector<eng::SceneObject*>& roots,
                         std::set<std::string>& used, std::vector<std::string>& problems) {
    const auto use = [&](const eng::Component* view) {
        // An object with both views is visited twice and yields the same key; the set keeps one.
        if (const auto key = LocalisedKey(*view->Owner()); key && !key->empty()) used.insert(*key);
    };
    for (const eng::SceneObject* root : roots) {
        for (const auto* view : root->GetComponentsInChildren<QuibLocalizeView>(true)) use(view);
        for (const auto* view : root->GetComponentsInChildren<GameUILocalizeView>(true)) use(view);
        for (const auto* text : root->GetComponentsInChildren<eng::Text>(true)) {
            const eng::SceneObject& object = *text->Owner();
            // A view on the same object excuses the text even if its key is empty; a view on a
            // parent does not.
            if (LocalisedKey(object) || text->text.empty() || !IsTextKey(text->text)) continue;
            problems.push_back(file + ": " + eng::PathOf(object) + ": shows the raw key '" +
                               text->text + "' (nothing localises it)");
        }
    }
}

std::set<std::string> KeysInSources(const std::filesystem::path& folder) {
    // The closing quote must follow the key directly, so "txt_level_" joined to a number is passed
    // over. Group 1 is the key without its quotes.
    static const std::regex quoted("\"(txt_[a-z0-9_]*[a-z0-9])\"");
    std::set<std::string> keys;
    std::error_code ec;
    // A folder that cannot be opened gives an empty set, and an error on the way ends the walk
    // with the keys found so far.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const auto extension = it->path().extension();
        if (extension != ".cpp" && extension != ".h") continue;
        std::ifstream in(it->path());
        // Kept in a named string because the match iterators point into it; a file that cannot be
        // opened reads as empty.
        const std::string source((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
        for (auto match = std::sregex_iterator(source.begin(), source.end(), quoted);
             match != std::sregex_iterator(); ++match)
            keys.insert((*match)[1].str());
    }
    return keys;
}

void CheckKeyRows(const std::set<std::string>& used, std::vector<std::string>& problems) {
    const auto table = eng::Resources::Load<eng::TextAsset>("GameLocalization");
    // LoadCSV has to succeed before the languages and rows are read below. A failure is reported
    // once, not once for each key.
    if (!table || !QuibLocalization::LoadCSV(*table)) {
        problems.push_back("Resources/GameLocalization.csv: cannot be read");
        return;
    }
    const auto& languages = QuibLocalization::knownLanguages();
    const auto& rows = QuibLocalization::dictionary();
    for (const std::string& key : used) {
        const auto row = rows.find(key);
        if (row == rows.end()) {
            problems.push_back("Resources/GameLocalization.csv: no row for the key '" + key + "'");
            continue;
        }
        for (std::size_t i = 0; i < languages.size(); ++i) {
            // The size test comes first and guards the index: with three languages, a row of two
            // cells is reported for the third.
            if (i >= row->second.size() || row->second[i].empty())
                problems.push_back("Resources/GameLocalization.csv: the key '" + key +
                                   "' has no text in " + languages[i]);
        }
    }
}

}  // namespace kit::test
