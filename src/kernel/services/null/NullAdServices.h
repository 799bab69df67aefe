/*
 * Stands in for four advertising interfaces, which differ mainly in how a waiting caller fares.
 * NullLocations::Get makes a new NullPopupHandle for each call, and opening that handle only logs,
 * while NullLocations::Show returns a promise that nothing here resolves. NullRewardedAds settles
 * its promise inside the call. The signals of NullLocations must be put in through its setters,
 * whereas NullBannerAds builds its own when it is constructed. The classes share no state.
 */
#pragma once
// Publisher locations and ads that never show anything.
#include "kernel/interfaces/IAdServices.h"
#include "kernel/interfaces/ILocationManager.h"

namespace kernel {

class NullPopupHandle : public IPopupHandle {
public:
    NullPopupHandle() = default;
    // The location is kept as a raw pointer that this class neither reads through nor deletes, so
    // its owner must keep it alive for as long as anyone uses Location().
    explicit NullPopupHandle(const ApplicationLocation* location) : _location(location) {}
    // A new signal on every read; nothing ever dispatches it.
    std::shared_ptr<ioc::Signal<LocationResult>> Closed() override;
    const ApplicationLocation* Location() const override { return _location; }
    void SetLocation(const ApplicationLocation* location) override { _location = location; }
    std::string Name() const override { return "Null Popup"; }
    void Open(float timeout) override;
    void Open(std::function<void(const LocationResult&)> resultCallback, float timeout) override;
    bool IsReady() override { return false; }
    // Nothing ever sets it.
    const std::shared_ptr<ioc::Signal<LocationResult>>& Result() const { return _result; }

private:
    const ApplicationLocation* _location = nullptr;
    std::shared_ptr<ioc::Signal<LocationResult>> _result;
};

// No location is ever ready; Show hands out one promise that never settles.
class NullLocations : public ILocationManager {
public:
    std::shared_ptr<LocationLoadedSignal> locationLoadedSignal() const override { return loaded_; }
    void SetLocationLoadedSignal(std::shared_ptr<LocationLoadedSignal> signal) override {
        loaded_ = std::move(signal);
    }
    std::shared_ptr<LocationClosedSignal> locationClosedSignal() const override { return closed_; }
    void SetLocationClosedSignal(std::shared_ptr<LocationClosedSignal> signal) override {
        closed_ = std::move(signal);
    }
    // The location is not looked at, so null gets the same answer as a real one.
    bool IsReady(const ApplicationLocation*) override { return false; }
    bool IsViewVisible() override { return false; }
    // The handle is made without the requested location: its Location() is null until someone
    // calls SetLocation.
    std::shared_ptr<IPopupHandle> Get(const ApplicationLocation*) override {
        return std::make_shared<NullPopupHandle>();
    }
    ioc::Promise<LocationResult> Show(const ApplicationLocation*) override { return promise; }

    ioc::Promise<LocationResult> promise;

private:
    // Both signals start out null, and the getters return whatever the setters stored last, so
    // code that subscribes has to run after the setters.
    std::shared_ptr<LocationLoadedSignal> loaded_;
    std::shared_ptr<LocationClosedSignal> closed_;
};

// Reports a video as ready; showing it gives "not watched", always through the same promise.
class NullRewardedAds : public IRewardedAds {
public:
    // The result is set before the promise is handed out, so no later step has to settle it,
    // unlike the promise of NullLocations::Show.
    ioc::Promise<bool> ShowAd() override {
        promise.Resolve(false);
        return promise;
    }
    bool IsAdReady() override { return true; }
    bool IsAdPlaying() override { return false; }

    ioc::Promise<bool> promise;
};

// Banners that never appear.
class NullBannerAds : public IBannerAds {
public:
    std::shared_ptr<BannerAdsShownSignal> bannerAdsShownSignal() override { return shown_; }
    std::shared_ptr<BannerAdsHiddenSignal> bannerAdsHiddenSignal() override { return hidden_; }
    std::shared_ptr<BannerAdsWillDisplaySignal> bannerAdsWillDisplaySignal() override {
        return willDisplay_;
    }
    std::shared_ptr<BannerAdsClosedSignal> bannerAdsClosedSignal() override { return closed_; }
    bool IsShowing() override { return true; }
    ioc::Promise<> Show() override { return {}; }
    ioc::Promise<> Hide() override { return {}; }
    bool IsAlignedToTop() override { return false; }
    float GetAdHeight() override { return 0; }
    float GetAdHeightInPercentage() override { return 0; }
    bool IsActive() override { return false; }

private:
    // Created with the object and never replaced: the getters give the same non-null signals for
    // its whole life, and a listener may subscribe at any time.
    std::shared_ptr<BannerAdsShownSignal> shown_ = std::make_shared<BannerAdsShownSignal>();
    std::shared_ptr<BannerAdsHiddenSignal> hidden_ = std::make_shared<BannerAdsHiddenSignal>();
    std::shared_ptr<BannerAdsWillDisplaySignal> willDisplay_ =
        std::make_shared<BannerAdsWillDisplaySignal>();
    std::shared_ptr<BannerAdsClosedSignal> closed_ = std::make_shared<BannerAdsClosedSignal>();
};

}  // namespace kernel
