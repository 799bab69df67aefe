#include "kit/localisation/QuibLocalizationModule.h"

#include "kit/core/QuibRoot.h"
#include "kit/localisation/QuibLanguageCommand.h"
#include "kit/localisation/QuibLanguageSignals.h"

namespace kit {

void QuibLocalizationModule::InitSignals() {
    QuibModuleBase::InitSignals();
    Bind<QuibLanguageSetSingal>();
    Bind<QuibLanguageUpdateSingal>();
    BindCommand<QuibLanguageSetSingal, QuibLanguageCommand>();
}

void QuibLocalizationModule::CleanSignals() {
    if (ioc::Context* context = QuibRoot::Context())
        (void)context->Commands().Unbind<QuibLanguageSetSingal>();
    Unbind<QuibLanguageSetSingal>();
    Unbind<QuibLanguageUpdateSingal>();
    QuibModuleBase::CleanSignals();
}

}  // namespace kit
