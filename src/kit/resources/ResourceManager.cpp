#include "kit/resources/ResourceManager.h"

#include "engine/Resources.h"

namespace kit {

std::shared_ptr<eng::Asset> ResourceManager::Load(std::string_view path, eng::AssetTest test) {
    return eng::Resources::Load(path, test);
}

}  // namespace kit
