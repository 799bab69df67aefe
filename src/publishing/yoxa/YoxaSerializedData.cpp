/*
 * Loads the packed build record on first request, keeps the result in per-run state and joins its
 * values into one line.
 */
#include "publishing/yoxa/YoxaSerializedData.h"

#include "engine/Resources.h"
#include "publishing/qxp/RunState.h"

namespace publishing {

namespace {
struct Cached {
    bool loaded = false;
    std::shared_ptr<YoxaSerializedData> record;
};
}  // namespace

std::shared_ptr<YoxaSerializedData> YoxaSerializedData::Instance() {
    Cached& cached = RunState<Cached>();
    if (!cached.loaded) {
        // Set before the load and whatever it returns, so a build without the record keeps the
        // null and does not search again.
        cached.loaded = true;
        cached.record = eng::Resources::Load<YoxaSerializedData>("YoxaSerializedData");
    }
    return cached.record;
}

std::string YoxaSerializedData::ToString() const {
    return engineVersion + " " + productName + " " + bundleIdentifier + " " + bundleVersion + " " +
           androidBundleVersionCode + " " + buildTime + " " + engineScriptingBackend + " " +
           yoxaVersion;
}

}  // namespace publishing
