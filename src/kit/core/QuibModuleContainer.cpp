/*
 * Holds the type-independent steps that the container's templates in the header share: the
 * duplicate check, parenting, object creation, the run-time type check and the log lines.
 */
#include "kit/core/QuibModuleContainer.h"

#include "engine/Console.h"
#include "meta/Registry.h"

namespace kit {

bool QuibModuleContainer::CanEnter(const ModuleDic& dic, const QuibModuleId& moduleId,
                                   const QuibModuleBase& module) const {
    // The dictionary covers one registered type, so two types may use the same key. Ids compare as
    // text: 7 and "7" collide. An entry whose module has been destroyed still holds its key until
    // RemoveModule erases it.
    if (!dic.contains(moduleId.Key())) return true;
    eng::Console::LogError(meta::RuntimeShortName(typeid(*this)) +
                           "->AddModule: can NOT add module [" + moduleId.Key() + "<" +
                           meta::RuntimeShortName(typeid(module)) +
                           ">], because the one with same id already exists!");
    return false;
}

void QuibModuleContainer::PlaceUnderContainer(QuibModuleBase& module) {
    if (module.Owner()->Parent() != Owner()) {
        QuibLoad::SetParent(module.Owner(), Owner(), QuibLoad::TransStayOption::Non);
    }
}

eng::SceneObject* QuibModuleContainer::MakeObject(std::string_view assetPath) {
    return QuibLoad::InstantiateOrCreate(assetPath, Owner(), QuibLoad::TransStayOption::Non);
}

void QuibModuleContainer::LogAbsent(const char* operation, const char* what,
                                    const QuibModuleId& moduleId,
                                    const std::string& typeName) const {
    eng::Console::LogWarning(meta::RuntimeShortName(typeid(*this)) + "->" + operation + ": " +
                             what + " [" + moduleId.Key() + "<" + typeName +
                             ">], because id don't exist!");
}

void QuibModuleContainer::LogNotModule(const QuibModuleId& moduleId,
                                       const std::string& typeName) const {
    eng::Console::LogError(meta::RuntimeShortName(typeid(*this)) +
                           "->AddModule: can NOT add module [" + moduleId.Key() + "<" + typeName +
                           ">], because the type is NOT module!");
}

bool QuibModuleContainer::IsModuleType(const meta::TypeInfo& type, std::type_index as) {
    // AddModule asks this before making an object, so a type that fails leaves nothing to destroy.
    // Both tests must pass: being a module, and being the type it is registered as.
    return type.Is(typeid(QuibModuleBase)) && type.Is(as);
}

}  // namespace kit
