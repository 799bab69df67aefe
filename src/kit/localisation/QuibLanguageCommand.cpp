#include "kit/localisation/QuibLanguageCommand.h"

#include "kit/localisation/QuibLanguageSetting.h"

namespace kit {

void QuibLanguageCommand::Execute() {
    if (languageType == QuibLanguageSetting::Language()) return;
    SetLanguage();
}

void QuibLanguageCommand::SetLanguage() {
    QuibLanguageSetting::SetLanguage(languageType);
    updateSignal->Dispatch();
}

}  // namespace kit
