#pragma once
// Whether the content's texts reach the player in her language, judged on the objects as authored
// (engine/test/AuthoredContent.h) against the string table "GameLocalization": a text that holds
// a key is shown through a localising view, or the player reads the key; and every key that
// content or code uses has a row with a text in every language column.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace eng {
class SceneObject;
}

namespace kit::test {

// Looks like a key of the table ("txt_level"), whether or not the table has it.
[[nodiscard]] bool IsTextKey(const std::string& text);

// A problem for each text under the roots that shows a key without a localising view on its
// object; the keys the localising views there use are added to `used`.
void CheckLocalisedTexts(const std::string& file, const std::vector<eng::SceneObject*>& roots,
                         std::set<std::string>& used, std::vector<std::string>& problems);

// The whole keys written in the sources under `folder` ("txt_level"; a key built from a prefix
// and a number is left to its rows).
[[nodiscard]] std::set<std::string> KeysInSources(const std::filesystem::path& folder);

// A problem for each key without a row in the table, or with an empty cell in a language column.
void CheckKeyRows(const std::set<std::string>& used, std::vector<std::string>& problems);

}  // namespace kit::test
