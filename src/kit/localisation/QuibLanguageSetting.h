#pragma once
// The game's language: saved by member name under "QuibLanguageSetting_SAVEKEY" and handed to
// the string table as its table name. Until a language is saved the device's language serves.
#include <functional>
#include <string>
#include <string_view>

#include "kit/base/QuibLanguage.h"

namespace kit {

class QuibLanguageSetting {
public:
    static constexpr std::string_view SAVEKEY = "QuibLanguageSetting_SAVEKEY";

    static QuibLanguage Language() { return m_Language; }
    // Saves the choice, then selects its table.
    static void SetLanguage(QuibLanguage language);
    // "language_en" for a value outside the table.
    [[nodiscard]] static std::string GetLanguageName(QuibLanguage language);
    [[nodiscard]] static QuibLanguage GetDeviceLanguage();
    // The saved choice, else the device's; a saved text that names no language counts as none
    // saved (warned). Once a table was loaded, further calls return at once.
    static void LoadLanguage();

    // The device's language text on Android; unset, the studio's common Android plug-in answers.
    static inline std::function<std::string()> androidLanguageText;
    // The language of an Android language text such as "zh_HK", by prefix.
    [[nodiscard]] static QuibLanguage FromAndroidText(std::string_view text);
    // The language of the engine's system language name ("Chinese", "French", ...).
    [[nodiscard]] static QuibLanguage FromSystemLanguage(std::string_view name);

    // Forgets the loaded state, as at the start of a run.
    static void Reset();

private:
    static inline QuibLanguage m_Language = QuibLanguage::English;
    static inline bool m_LanguageLoaded = false;
};

}  // namespace kit
