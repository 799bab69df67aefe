#include "kit/localisation/QuibLanguageCommand.h"

#include "kit/localisation/QuibLanguageSetting.h"

namespace kit {

void QuibLanguageCommand::Execute() {
    // Before the boot the setting still holds its default; compare with the saved choice.
    QuibLanguageSetting::LoadLanguage();
    if (languageType == QuibLanguageSetting::Language()) return;
    SetLanguage();
}

void QuibLanguageCommand::SetLanguage() {
    QuibLanguageSetting::SetLanguage(languageType);
    updateSignal->Dispatch();
}

}  // namespace kit
