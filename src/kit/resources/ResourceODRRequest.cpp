/*
 * Makes on-demand requests that carry their error from construction on, and forms bundle paths
 * from a fixed prefix.
 */
#include "kit/resources/ResourceODRRequest.h"

#include "engine/Console.h"
#include "foundation/text/Format.h"

namespace kit {

ResourceODRRequest::ResourceODRRequest(std::vector<std::string> tags, bool isVirtual)
    : tags_(std::move(tags)) {
    // Set before the log line, which reads it back through Error().
    SetError("this platform NOT be supported.");
    eng::Console::LogError(foundation::Format(
        "{0}->New: tags [{1}], isVirtual [{2}], error [{3}]", "ResourceODRRequest",
        tags_.empty() ? std::string() : tags_.front(), isVirtual, Error()));
}

std::shared_ptr<ResourceODRRequest> ResourceODRLocation::PreloadAsync(
    std::vector<std::string> tags) {
    return std::make_shared<ResourceODRRequest>(std::move(tags), false);
}

std::string ResourceODRLocation::GetResourcePath(std::string_view /*tag*/, std::string_view name) {
    return "res://" + std::string(name);
}

}  // namespace kit
