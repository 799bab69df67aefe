#pragma once
// Generic kit tools: enumeration values by member name, and instances bound in the game
// injection context.
#include <optional>
#include <string_view>

#include "engine/Math.h"
#include "kit/tools/QuibEnumNames.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/Errors.h"

namespace kit {

class QBTool {
public:
    // The member of T named exactly `str`; nothing (a parse failure) for a name T lacks.
    template <class T>
    [[nodiscard]] static std::optional<T> GetEnmu(std::string_view str) {
        return ParseEnumName<T>(str);
    }
    template <class T>
    [[nodiscard]] static std::optional<T> TrunEnum(std::string_view str) {
        return ParseEnumName<T>(str);
    }

    // The instance bound to T in the game context of the kernel's context root. Null (logged)
    // while there is no kernel or game context, or when T is not bound there.
    template <class T>
    static T* GetInstance() {
        ioc::Context* context = GameContext();
        if (!context) return nullptr;
        try {
            return context->Injection().GetInstance<T>();
        } catch (const ioc::InjectionError& error) {
            LogLookupFailure(error.what());
            return nullptr;
        }
    }

    // The world point the UI camera maps the screen point to; without a UI camera (an overlay
    // canvas) the screen point itself, z 0.
    [[nodiscard]] static eng::Vector3 GetScreenToUIWorldPos(eng::Vector2 screenPoint);

private:
    static ioc::Context* GameContext();
    static void LogLookupFailure(std::string_view why);
};

}  // namespace kit
