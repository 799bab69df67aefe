/*
 * Runs the two kinds of target a UI action has, logging a std::exception instead of passing it on,
 * so the caller's loop goes on to the next one.
 */
#include "engine/ui/UiAction.h"

#include <exception>

#include "engine/Console.h"
#include "engine/SceneObject.h"
#include "meta/Registry.h"

namespace eng {

void InvokeCall(const UiCall& call, const meta::Arg& arg) {
    if (!call.target) {
        Console::LogWarning("a UI call to \"" + call.method + "\" has no target");
        return;
    }
    try {
        // The method is looked up by name at each call, so a misspelt one shows up only when the
        // call fires, as an error in the log.
        const meta::CallResult result = meta::Registry::Global().Call(
            *call.target.Get(), call.method, call.argument ? meta::Arg(*call.argument) : arg);
        if (result != meta::CallResult::Called)
            Console::LogError("a UI call found no method \"" + call.method + "\" on \"" +
                              call.target->Name() + "\" that takes its argument");
    } catch (const std::exception& e) {
        Console::LogException(e.what());
    }
}

void InvokeListener(const std::function<void()>& run) {
    try {
        run();
    } catch (const std::exception& e) {
        Console::LogException(e.what());
    }
}

}  // namespace eng
