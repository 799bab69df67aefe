#include "kit/localisation/QuibLocalizationModule.h"

#include "kit/localisation/QuibLanguageSignals.h"

namespace kit {

void QuibLocalizationModule::InitSignals() {
    QuibModuleBase::InitSignals();
    Bind<QuibLanguageSetSingal>();
    Bind<QuibLanguageUpdateSingal>();
}

void QuibLocalizationModule::CleanSignals() {
    Unbind<QuibLanguageSetSingal>();
    Unbind<QuibLanguageUpdateSingal>();
    QuibModuleBase::CleanSignals();
}

}  // namespace kit
