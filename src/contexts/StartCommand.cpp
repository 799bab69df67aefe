/*
 * Runs the last start step inside GuardStartStep, so an exception from it is reported and fails
 * the command. The game state starts before the main controller is created.
 */
#include "contexts/StartCommand.h"

#include <string>

#include "contexts/StartFailure.h"
#include "engine/Instantiate.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "foundation/log/CoreLogger.h"
#include "kernel/app/GameApplication.h"
#include "platform/ioc/InjectionBinder.h"
#include "presentation/backkey/BackButtonService.h"

namespace kernel {

void StartCommand::Execute() {
    GuardStartStep(*this, "StartCommand", [this] {
        gameStateModel->StartGame();
        if (const auto controller = eng::Resources::Load<eng::ObjectTemplate>(kMainController)) {
            // The cast to a reference throws std::bad_cast when the application is not an engine
            // component.
            auto& kernelObject = dynamic_cast<eng::Component&>(*GameApplication::Instance());
            eng::Instantiate(*controller, kernelObject.Owner());
        } else {
            // A missing template is logged without failing the command, and the back-key binding
            // below still runs.
            foundation::CoreLogger::LogCritical(
                "StartCommand", std::string("the object template \"") + kMainController +
                                    "\" is missing: the game cannot start");
        }
        if (auto* backButton =
                eng::World::Current().FindObjectOfType<presentation::BackButtonService>()) {
            GetInjectionBinder()
                .Bind<presentation::BackButtonService>()
                .ToValue(backButton)
                .CrossContext();
        }
    });
}

}  // namespace kernel
