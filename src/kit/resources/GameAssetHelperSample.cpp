/*
 * Fetches the configuration text through a web request inside a routine, passes it to
 * ResourceManager and keeps the outcome in isInited_. The two group loads take their ids from
 * ResourceManager, so they are meant to be made after Init has succeeded.
 */
#include "kit/resources/GameAssetHelperSample.h"

#include "engine/net/WebRequest.h"
#include "kit/resources/AssetBundleLoadRequest.h"
#include "kit/resources/LocationHolder.h"
#include "kit/resources/ResourceDebug.h"
#include "kit/resources/ResourceManager.h"
#include "kit/resources/ResourceSettings.h"

namespace kit {
namespace {

constexpr const char* kName = "GameAssetHelperSample";

// Aborts a request still running when the waiting routine goes, and lets it go.
struct RequestRelease {
    // A reference to the routine's own pointer, so the reset empties that variable; the guard must
    // be declared after it to be destroyed first.
    std::shared_ptr<eng::WebRequest>& request;
    ~RequestRelease() {
        if (request && !request->IsDone()) request->Abort();
        request.reset();
    }
};

}  // namespace

GameAssetHelperSample& GameAssetHelperSample::Instance() {
    static GameAssetHelperSample* instance = new GameAssetHelperSample();  // the whole process
    return *instance;
}

eng::Routine GameAssetHelperSample::Init() {
    // A failed attempt leaves the flag false, so a later call fetches again.
    if (isInited_) co_return;
    ResourceManager::SetPlatformDirectory(std::string(ResourceSettings::PLATFORM_DIRECTORY_GP));
    const std::string uri = ResourceStreamingLocation::RuntimeConfigFullFileUri();
    {
        // The inner scope releases the request before the closing log line; uri lives outside it
        // because that line still needs it.
        std::shared_ptr<eng::WebRequest> request = eng::WebRequest::Get(uri);
        RequestRelease release{request};
        co_yield std::static_pointer_cast<eng::AsyncOperation>(request->Send());
        if (request->Error().empty()) {
            // The fetch can succeed and the flag still be false, when ResourceManager does not
            // accept the text.
            isInited_ = ResourceManager::Init(request->Text());
        } else {
            ResourceDebug::Log("{0}->Init: config load failed, uri [{1}], error [{2}]", kName, uri,
                               request->Error());
        }
    }
    ResourceDebug::Log("{0}->Init: config init finished, uri [{1}], success [{2}]", kName, uri,
                       isInited_);
}

std::shared_ptr<GroupLoadRequest<std::string>> GameAssetHelperSample::LoadAllLocationsAsync() {
    return std::make_shared<GroupLoadRequest<std::string>>(ResourceManager::GetAllLocationIds(),
                                                           &ResourceManager::LoadLocationAsync);
}

// Make this group after the locations have loaded: AssetBundleUnit creates no holder for a bundle
// whose location is not loaded, and the group skips a null request without recording an error.
std::shared_ptr<GroupLoadRequest<std::string>> GameAssetHelperSample::LoadAllAssetBundlesAsync() {
    return std::make_shared<GroupLoadRequest<std::string>>(ResourceManager::GetAllAssetBundleIds(),
                                                           &ResourceManager::LoadAssetBundleAsync);
}

}  // namespace kit
