#pragma once
// On-demand resources, which this platform does not have: every request fails with "this
// platform NOT be supported." (also written to the engine's error log when it is made), so an
// on-demand location never loads and its bundles are never made.
#include <memory>
#include <string>
#include <vector>

#include "kit/resources/LoadRequest.h"

namespace kit {

class ResourceODRRequest : public LoadRequest {
public:
    ResourceODRRequest(std::vector<std::string> tags, bool isVirtual);

    void Abort() override {}
    void Dispose() {}

protected:
    float RequestProgress() const override { return 1; }
    bool LoadTick() override { return true; }
    bool LoadFinish() override { return false; }

private:
    std::vector<std::string> tags_;
};

class ResourceODRLocation {
public:
    static constexpr std::string_view VIRTUAL_DIRECTORY = "odr";

    [[nodiscard]] static std::shared_ptr<ResourceODRRequest> PreloadAsync(
        std::vector<std::string> tags);
    // Where a bundle of a fetched tag is read from.
    [[nodiscard]] static std::string GetResourcePath(std::string_view tag, std::string_view name);
};

}  // namespace kit
