#include "kit/resources/ResourceAsyncHelper.h"

#include "engine/SceneObject.h"

namespace kit {

ResourceAsyncHelper& ResourceAsyncHelper::Instance() {
    if (!_instance) {
        eng::SceneObject* object = eng::SceneObject::Create("_ResourceAsyncHelper");
        object->DontDestroyOnLoad();
        _instance = object->AddComponent<ResourceAsyncHelper>();
    }
    return *_instance;
}

}  // namespace kit
