#pragma once
// The plug-in layer's core: set up once per run, it loads the included-services settings, adds
// the receiver components to the scene object "QxPluginsGameObject" and sets the native side up.
// It hands the facades their native service objects and offers the back key to the native side.
// On Android (and iPhone) it talks to the native activity; elsewhere it answers as a desktop
// editor would: nothing native, never consumed, always online. Main thread only.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "kernel/tasks/Event.h"
#include "platform/native/NativeBridge.h"
#include "publishing/qxp/QxPSoundMgr.h"
#include "publishing/qxp/QxPTypes.h"

namespace publishing {

// The component of the plug-ins object: keeps it across scene loads and passes on focus and pause.
class QxPGameObject : public eng::Behaviour {
public:
    void OnStarted() override;
    void OnAppFocus(bool focused) override;
    void OnAppPaused(bool paused) override;
};

// Receives the native side's new-session message.
class CoreDelegate : public eng::Behaviour {
public:
    void OnNewQxPSession(const std::string& message);
};

class QxPCore {
public:
    static void Setup();
    static bool Initialized();
    // Nothing when the resource is missing.
    static std::shared_ptr<QxPIncludedServicesScriptableObject> IncludedServices();
    static bool OnBackPressed();
    static bool IsConnectedToTheInternet();
    static bool IsAndroid();

    // The native side, for the facades (empty handles off Android or when missing).
    static native::Object GetServiceJavaObject(const std::string& getterName);
    static native::Object GetCurrentActivity();
    static std::string GetPackageInfo();
    static std::string GetConfigurationJson(const std::string& serviceName);

    // The plug-ins scene object, created on first need.
    static eng::SceneObject& PluginsObject();
    static QxPSoundMgr& SoundMgr();

    static kernel::Event<bool>& PauseGameMusicEvent();
    static kernel::Event<>& OnNewQxPSessionEvent();
};

}  // namespace publishing
