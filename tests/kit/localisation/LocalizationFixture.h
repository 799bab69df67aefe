#pragma once
// The string table's static state cleared around each test, its resources served from a map,
// and the preferences in a folder of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/App.h"
#include "engine/Prefs.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TempFolder.h"
#include "kit/localisation/QuibLanguageSetting.h"
#include "kit/localisation/QuibLocalization.h"

namespace kit::test {

// Serves QuibLocalization's resources from `resources` and restores the static state after.
class LocalizationResources {
public:
    LocalizationResources() {
        Forget();
        QuibLocalization::loadFunction = [this](const std::string& name) {
            auto it = resources.find(name);
            return it == resources.end() ? std::nullopt : std::optional<std::string>(it->second);
        };
    }
    ~LocalizationResources() {
        Forget();
        QuibLocalization::loadFunction = nullptr;
    }
    std::map<std::string, std::string> resources;

private:
    static void Forget() {
        QuibLocalization::Clear();
        QuibLanguageSetting::Reset();
        QuibLanguageSetting::androidLanguageText = [] { return std::string("en-US"); };
    }
};

class LocalizationFixture : public ::testing::Test {
protected:
    LocalizationFixture() : folder("glimmer-strings") { eng::Prefs::Open(folder / "prefs.json"); }
    ~LocalizationFixture() override {
        eng::App::SetPlatform(platform);
        eng::Prefs::DeleteAll();
    }
    eng::test::TempFolder folder;
    const std::string platform = eng::App::Platform();
    LocalizationResources strings;
    eng::test::ConsoleCapture console;
};

}  // namespace kit::test
