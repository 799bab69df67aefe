#include "contexts/GameContext.h"

#include "contexts/BinderExtensions.h"
#include "kernel/commands/FirstSceneLoadedCommand.h"
#include "kernel/interfaces/ISocialServices.h"
#include "kernel/signals/KernelSignals.h"
#include "kit/core/KitSignals.h"
#include "kit/records/QuibGlobalRecordModel.h"
#include "kit/touch/GestureSignals.h"
#include "online/social/SocialService.h"
#include "publishing/ads/AdsBindings.h"
#include "publishing/ads/QuibSessionStartCommand.h"
#include "publishing/analytics/QuibFlurry.h"
#include "publishing/yoxa/YoxaGameMusicPauseNotice.h"
#include "publishing/yoxa/YoxaTypes.h"

namespace kernel {

GameContext::GameContext(eng::Behaviour& view) : BaseContext(view) {
    BindLifecycle();
    BindServices();
    BindKitModels();
    BindKitSignals();
}

void GameContext::BindLifecycle() {
    Singleton<StartSignal>();  // never sent
    Singleton<OnDestroySignal>();
}

void GameContext::BindServices() {
    using Ext = ICrossContextInjectionBinderExtensions;
    // The platform games service for every context, in place of the null one.
    Ext::ReBind<ISocialService>(Injection())
        .To<online::SocialService>()
        .ToSingleton()
        .CrossContext();
    // The main context's instances keep its commands; senders made from now on get these.
    Ext::ReBind<FirstSceneLoadedSignal>(Injection()).ToSingleton().CrossContext();
    On<FirstSceneLoadedSignal>()
        .To<FirstSceneLoadedCommand>()
        .To<publishing::QuibSessionStartCommand>()
        .Once();
    Ext::ReBind<publishing::YoxaSessionStartSignal>(Injection()).ToSingleton().CrossContext();
    // The publishing services the kit calls.
    Singleton<IKitAnalytics>().To<publishing::QuibFlurry>();
    Singleton<IGameMusicPauseNotice>().To<publishing::YoxaGameMusicPauseNotice>();
    publishing::BindKitAds(*this);
}

void GameContext::BindKitModels() {
    Singleton<kit::QuibGlobalRecordModel>();
    // One instance for the ad gate and every lock label that recomputes on it.
    Singleton<kit::UpdateRvStatusSignal>();
}

void GameContext::BindKitSignals() {
    Singleton<kit::TapGestureSignal>();
    Singleton<kit::DragGestureSignal>();
    Singleton<kit::PinchGestureSignal>();
    Singleton<kit::SwipeGestureSignal>();
    Singleton<kit::TwoFingerDragGestureSignal>();
    Singleton<kit::TwistGestureSignal>();
    Singleton<kit::EnableFingerGestureSignal>();
    Singleton<kit::DownEventSignal>();
    Singleton<kit::UpEventSignal>();
    Singleton<kit::RequestGeneralLocalNotificationSignal>();
}

}  // namespace kernel
