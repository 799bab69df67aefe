#include "engine/ObjectTemplate.h"

#include "engine/Console.h"
#include "engine/ContentFiles.h"
#include "engine/DescriptionReader.h"
#include "engine/ObjectBuilder.h"

namespace eng {

std::shared_ptr<Asset> ObjectTemplate::Load(const AssetSource& source) {
    const auto text = ContentFiles::ReadText(source.file);
    if (!text) {
        Console::LogError(source.displayName + ": cannot be read");
        return nullptr;
    }
    std::string error;
    auto document = ContentFiles::ParseDocument(*text, source.displayName, &error);
    if (!document) {
        Console::LogError(error);
        return nullptr;
    }
    auto made = std::make_shared<ObjectTemplate>();
    DescriptionReader reader(made->description_, source.displayName, source.bundle);
    const size_t slash = source.path.rfind('/');
    const std::string name =
        slash == std::string::npos ? source.path : source.path.substr(slash + 1);
    std::vector<std::string> errors;
    if (reader.ReadTemplate(std::move(document), name)) {
        errors = ObjectBuilder::Check(made->description_);
    } else {
        errors = reader.Errors();
    }
    for (const auto& e : errors) Console::LogError(e);
    return errors.empty() ? made : nullptr;
}

}  // namespace eng
