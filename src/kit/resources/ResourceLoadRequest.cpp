/*
 * Starts the engine's asynchronous load in each constructor and hands the engine's request to the
 * base class, which polls it; the bundle reference is not stored here.
 */
#include "kit/resources/ResourceLoadRequest.h"

#include "engine/Resources.h"

namespace kit {

ResourceDefaultLoadRequest::ResourceDefaultLoadRequest(std::string_view path, ResourceType type)
    : ResourceLoadRequest(eng::Resources::LoadAsync(path, type.test)) {}

ResourceInAssetBundleLoadRequest::ResourceInAssetBundleLoadRequest(std::string_view name,
                                                                   ResourceType type,
                                                                   eng::AssetBundle& bundle)
    : ResourceLoadRequest(bundle.LoadAssetAsync(name, type.test)) {}

}  // namespace kit
