#include "kit/localisation/QuibLanguageSetting.h"

#include <array>
#include <utility>

#include "engine/App.h"
#include "engine/Console.h"
#include "engine/Prefs.h"
#include "kit/base/QuibCommonAndroid.h"
#include "kit/localisation/QuibLocalization.h"

namespace kit {

using L = QuibLanguage;

void QuibLanguageSetting::SetLanguage(QuibLanguage language) {
    eng::Prefs::SetString(std::string(SAVEKEY), std::string(EnumMemberName(language)));
    m_Language = language;
    QuibLocalization::SetLanguage(GetLanguageName(language));
}

std::string QuibLanguageSetting::GetLanguageName(QuibLanguage language) {
    switch (language) {
        case L::ChineseSimplified:
            return "language_zh_hans";
        case L::Japanese:
            return "language_ja";
        case L::Korean:
            return "language_ko";
        case L::ChineseTraditional:
            return "language_zh_hant";
        case L::Russia:
            return "language_ru";
        case L::French:
            return "language_fr";
        case L::Italien:
            return "language_it";
        case L::German:
            return "language_de";
        case L::Spanish:
            return "language_es";
        case L::Portuguese:
            return "language_pt";
        default:
            return "language_en";
    }
}

QuibLanguage QuibLanguageSetting::FromAndroidText(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, L>, 11> kPrefixes{{
        {"zh_CN", L::ChineseSimplified},
        {"ja", L::Japanese},
        {"ko", L::Korean},
        {"zh_TW", L::ChineseTraditional},
        {"zh_HK", L::ChineseTraditional},
        {"ru", L::Russia},
        {"fr", L::French},
        {"it", L::Italien},
        {"de", L::German},
        {"es", L::Spanish},
        {"pt", L::Portuguese},
    }};
    for (const auto& [prefix, language] : kPrefixes)
        if (text.starts_with(prefix)) return language;
    return L::English;
}

QuibLanguage QuibLanguageSetting::FromSystemLanguage(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, L>, 9> kNames{{
        {"Chinese", L::ChineseSimplified},
        {"Japanese", L::Japanese},
        {"Korean", L::Korean},
        {"Russian", L::Russia},
        {"French", L::French},
        {"Italian", L::Italien},
        {"German", L::German},
        {"Spanish", L::Spanish},
        {"Portuguese", L::Portuguese},
    }};
    for (const auto& [system, language] : kNames)
        if (name == system) return language;
    return L::English;
}

QuibLanguage QuibLanguageSetting::GetDeviceLanguage() {
    if (eng::App::Platform() == "Android")
        return FromAndroidText(androidLanguageText ? androidLanguageText()
                                                   : QuibCommonAndroid::GetCurrentLanguage());
    return FromSystemLanguage(eng::App::SystemLanguage());
}

void QuibLanguageSetting::LoadLanguage() {
    if (m_LanguageLoaded) return;
    m_Language = L::English;
    const std::string key(SAVEKEY);
    if (eng::Prefs::HasKey(key)) {
        const std::string saved = eng::Prefs::GetString(key);
        if (std::optional<QuibLanguage> parsed = ParseEnumName<QuibLanguage>(saved)) {
            m_Language = *parsed;
        } else {
            eng::Console::LogWarning("QuibLanguageSetting->LoadLanguage: saved language [" + saved +
                                     "] is no language, the device language serves");
            m_Language = GetDeviceLanguage();
        }
    } else {
        m_Language = GetDeviceLanguage();
    }
    QuibLocalization::SetLanguage(GetLanguageName(m_Language));
    m_LanguageLoaded = QuibLocalization::IsDictionaryLoaded();
}

void QuibLanguageSetting::Reset() {
    m_Language = L::English;
    m_LanguageLoaded = false;
}

}  // namespace kit
