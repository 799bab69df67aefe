#pragma once
// Bound to the language switch request: a new language is saved and selected, then every
// localised view is told; the current language does nothing.
#include <memory>

#include "kernel/commands/GameCommand.h"
#include "kit/base/QuibLanguage.h"
#include "kit/localisation/QuibLanguageSignals.h"

namespace kit {

class QuibLanguageCommand : public kernel::GameCommand {
public:
    QuibLanguageCommand() : GameCommand("QuibLanguageCommand") {}

    QuibLanguage languageType = QuibLanguage::English;  // the signal's value
    std::shared_ptr<QuibLanguageUpdateSingal> updateSignal;

    template <class I>
    void Inject(I& in) {
        GameCommand::Inject(in);
        in(languageType);
        in(updateSignal);
    }

    void Execute() override;

private:
    void SetLanguage();
};

}  // namespace kit
