#pragma once
// One configured asset bundle: loaded from its location after the bundles it depends on, with a
// reference count (its own load is one; each loaded bundle that lists it holds one more) and
// unloaded, with every object loaded from it, when the last reference goes. A bundle stays
// loaded while a loaded bundle lists it, and releases its dependencies only when it unloads
// itself.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/AssetBundle.h"
#include "kernel/tasks/Event.h"
#include "kit/resources/AssetBundleLoadRequest.h"
#include "kit/resources/LoadHolder.h"

namespace kit {

class LocationHolder;

class AssetBundleHolder : public LoadHolder<AssetBundleLoadRequest> {
public:
    // `dependencies`: none when the configuration gives no list; entries are never null.
    AssetBundleHolder(std::string name, std::optional<std::vector<AssetBundleHolder*>> dependencies,
                      LocationHolder& inLocation);

    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] const std::optional<std::vector<AssetBundleHolder*>>& Dependencies() const {
        return dependencies_;
    }
    [[nodiscard]] const std::shared_ptr<eng::AssetBundle>& Entity() const { return entity_; }
    [[nodiscard]] int ReferenceCount() const { return referenceCount_; }
    [[nodiscard]] bool HasReference() const { return referenceCount_ > 0; }

    // Count changes only while the bundle is loaded.
    void Reference();
    void UnReference();
    // One reference on each loaded dependency, as a finished load of this bundle takes.
    void ReferenceLoadedDependencies();

    // Raised after the bundle has been unloaded.
    kernel::Event<> OnUnload;

protected:
    bool IsSyncLoadSupported() const override;
    bool LoadProcess() override;
    bool UnloadProcess() override;
    std::shared_ptr<AssetBundleLoadRequest> CreateLoadRequest() override;
    void OnLoadRequestReceived(AssetBundleLoadRequest& request) override;

private:
    void InitReference();
    // References held on this bundle by loaded bundles that list it.
    [[nodiscard]] int DependentReferences() const;

    std::string name_;
    std::optional<std::vector<AssetBundleHolder*>> dependencies_;
    std::vector<const AssetBundleHolder*> dependents_;
    LocationHolder& _inLocation;
    std::shared_ptr<eng::AssetBundle> entity_;
    int referenceCount_ = 0;
};

}  // namespace kit
