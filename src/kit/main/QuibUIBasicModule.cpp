/*
 * Nests its two binds inside the base's signal stage: base set-up runs before them, base clean-up
 * after they are undone.
 */
#include "kit/main/QuibUIBasicModule.h"

#include "kit/core/KitSignals.h"

namespace kit {

void QuibUIBasicModule::InitSignals() {
    QuibModuleBase::InitSignals();
    Bind<QuibUIButtonClickSignal>();
    Bind<QuibUIButtonTriggerClickSignal>();
}

void QuibUIBasicModule::CleanSignals() {
    Unbind<QuibUIButtonClickSignal>();
    Unbind<QuibUIButtonTriggerClickSignal>();
    QuibModuleBase::CleanSignals();
}

}  // namespace kit
