#pragma once
// An engine playing an Android device against the stand-in native side, the SDK manager set up,
// and one context that binds the ad signals, a scripted location manager and an audience with an
// age. Views placed under Host() register with that context. The console is captured.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "kernel/interfaces/IAudience.h"
#include "kernel/interfaces/ILocationManager.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/View.h"
#include "publishing/ads/AdSignals.h"

namespace adstest {

// A popup handle that answers only when the test says so.
class ScriptedHandle : public kernel::IPopupHandle {
public:
    std::shared_ptr<ioc::Signal<kernel::LocationResult>> Closed() override { return closed_; }
    const kernel::ApplicationLocation* Location() const override { return location_; }
    void SetLocation(const kernel::ApplicationLocation* location) override { location_ = location; }
    std::string Name() const override { return "ScriptedHandle"; }
    void Open(float timeout) override { Open(nullptr, timeout); }
    void Open(std::function<void(const kernel::LocationResult&)> callback, float timeout) override {
        opened = true;
        openTimeout = timeout;
        callback_ = std::move(callback);
    }
    bool IsReady() override { return false; }

    // The show result, then (at once for a failure, else when Close is called) the close.
    void Answer(bool success);
    void Close();

    bool opened = false;
    float openTimeout = 0;

private:
    kernel::LocationResult Result(bool success) const;
    const kernel::ApplicationLocation* location_ = nullptr;
    std::function<void(const kernel::LocationResult&)> callback_;
    std::shared_ptr<ioc::Signal<kernel::LocationResult>> closed_ =
        std::make_shared<ioc::Signal<kernel::LocationResult>>();
};

class ScriptedLocations : public kernel::ILocationManager {
public:
    std::shared_ptr<kernel::LocationLoadedSignal> locationLoadedSignal() const override {
        return loaded_;
    }
    void SetLocationLoadedSignal(std::shared_ptr<kernel::LocationLoadedSignal> s) override {
        loaded_ = std::move(s);
    }
    std::shared_ptr<kernel::LocationClosedSignal> locationClosedSignal() const override {
        return closed_;
    }
    void SetLocationClosedSignal(std::shared_ptr<kernel::LocationClosedSignal> s) override {
        closed_ = std::move(s);
    }
    bool IsReady(const kernel::ApplicationLocation* location) override { return ready[location]; }
    bool IsViewVisible() override { return false; }
    std::shared_ptr<kernel::IPopupHandle> Get(const kernel::ApplicationLocation* location) override;
    ioc::Promise<kernel::LocationResult> Show(const kernel::ApplicationLocation*) override {
        return {};
    }

    std::map<const kernel::ApplicationLocation*, bool> ready;
    std::vector<std::shared_ptr<ScriptedHandle>> handles;

private:
    std::shared_ptr<kernel::LocationLoadedSignal> loaded_ =
        std::make_shared<kernel::LocationLoadedSignal>();
    std::shared_ptr<kernel::LocationClosedSignal> closed_ =
        std::make_shared<kernel::LocationClosedSignal>();
};

class FixedAudience : public kernel::IAudience {
public:
    void SetBirthYear(int) override {}
    int GetAge() override { return age; }
    kernel::YOXAAudienceMode GetAudienceMode() override {
        return kernel::YOXAAudienceMode::MIXED_UNKNOWN;
    }
    int age = 14;
};

// The component that owns the test's context, found by views beneath it.
class ContextHost : public eng::Behaviour, public ioc::IContextView {
public:
    ioc::Context* GetContext() const override { return context; }
    ioc::Context* context = nullptr;
};

class AdsFixture : public ::testing::Test {
protected:
    // `content`: the content folder; the shipped one unless given.
    explicit AdsFixture(const std::filesystem::path& content = GLIMMER_CONTENT_DIR);
    ~AdsFixture() override;

    ioc::InjectionBinder& Injection() { return context->Injection(); }
    template <class T>
    std::shared_ptr<T> Get() {
        return Injection().GetShared<T>();
    }
    // An object under the host, for views.
    eng::SceneObject& Host() { return *host_; }
    bool Logged(const std::string& fragment) const;

    eng::test::ConsoleCapture console;
    eng::test::TestEngine engine;
    std::optional<ioc::Context> context;
    std::shared_ptr<ScriptedLocations> locations = std::make_shared<ScriptedLocations>();
    std::shared_ptr<FixedAudience> audience = std::make_shared<FixedAudience>();
    std::vector<kernel::LocationResult> shown, done;

private:
    eng::SceneObject* host_ = nullptr;
};

}  // namespace adstest
