#include "kit/tools/QBTool.h"

#include <string>

#include "engine/Console.h"
#include "kernel/app/GameApplication.h"
#include "kernel/modules/IContextRoot.h"
#include "kit/core/QuibMainController.h"

namespace kit {

ioc::Context* QBTool::GameContext() {
    kernel::IGameApplication* application = kernel::GameApplication::Instance();
    kernel::IContextRoot* root =
        application ? kernel::IContextRoot::Find(application->ModuleContainer()) : nullptr;
    ioc::Context* context = root ? root->GameContext() : nullptr;
    if (!context) eng::Console::LogError("QBTool->GetInstance: no game context");
    return context;
}

eng::Vector3 QBTool::GetScreenToUIWorldPos(eng::Vector2 screenPoint) {
    eng::Camera* camera = QuibMainController::UICamera();
    if (!camera) return {screenPoint.x, screenPoint.y, 0};
    return camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
}

void QBTool::LogLookupFailure(std::string_view why) {
    eng::Console::LogError("QBTool->GetInstance: " + std::string(why));
}

}  // namespace kit
