#pragma once
// Every asset bundle under the streaming assets, loaded in turn for `use` and unloaded after; a
// bundle that does not load is skipped (the reason is logged).
#include <functional>
#include <memory>

namespace eng {
class AssetBundle;
}

namespace eng::test {

void ForEachContentBundle(
    const std::function<void(const std::shared_ptr<AssetBundle>& bundle)>& use);

}  // namespace eng::test
