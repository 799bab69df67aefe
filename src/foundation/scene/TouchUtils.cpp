#include "foundation/scene/TouchUtils.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include "engine/App.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/UiEventSystem.h"
#include "foundation/Errors.h"
#include "foundation/log/CoreLogger.h"

namespace foundation {

namespace {}  // namespace

bool TouchUtils::IsTouchingCanvas() {
    try {
        const eng::UiEventSystem* events = eng::UiEventSystem::Current();
        if (!events) throw InvalidOperationError("IsTouchingCanvas: no UI event system is active");
        if (events->IsPointerOverUi(eng::UiEventSystem::kMousePointer)) return true;
        for (const eng::Touch& touch : eng::Input::Touches()) {
            if (events->IsPointerOverUi(touch.fingerId)) return true;
        }
        return false;
    } catch (const std::exception& e) {
        CoreLogger::LogError(std::string(e.what()));
        return false;
    }
}

std::optional<eng::Vector3> TouchUtils::TouchPointToWorldPoint(const eng::Camera* camera) {
    if (!camera) throw std::invalid_argument("TouchPointToWorldPoint needs a camera");
    eng::Vector2 screen = eng::Input::MousePosition();
    if (eng::App::IsMobile()) {
        if (eng::Input::TouchCount() == 0) return std::nullopt;
        screen = eng::Input::Touches().front().position;
    }
    const float depth = std::abs(camera->GetTransform().Position().z);
    return camera->ScreenToWorldPoint({screen.x, screen.y, depth});
}

}  // namespace foundation
