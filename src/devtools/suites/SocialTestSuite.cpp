/*
 * Opens the platform's own social screens and reports Inconclusive straight after each call, since
 * the code gets no answer to judge. All three rows share one network flag taken in Init.
 */
#include "devtools/suites/SocialTestSuite.h"

#include "engine/App.h"

namespace devtools {

void SocialTestSuite::Init() {
    const bool online = networkCheck->HasInternetConnection();
    // Only the exact platform name "Android" gives "GooglePlay"; every other platform, an editor
    // or desktop build included, gets the "Game Center" label. It affects the button text alone,
    // not which service is called.
    const char* network = eng::App::Platform() == "Android" ? "GooglePlay" : "Game Center";
    AddTest([this](TestResultCallback cb) { TestConnectToSocial(cb); },
            std::string("Connect to ") + network, "", online, "No network connection");
    AddTest([this](TestResultCallback cb) { TestShowLeaderboard(cb); }, "Show Leaderboard", "",
            online, "No network connection");
    AddTest([this](TestResultCallback cb) { TestShowAchievements(cb); }, "Show Achievements", "",
            online, "No network connection");
}

void SocialTestSuite::TestConnectToSocial(const TestResultCallback& callback) {
    socialService->Init();
    // Reported as soon as Init returns, so it says nothing about whether the connection succeeded.
    callback(TestCaseResult::Create(TestCaseResultCode::Inconclusive,
                                    "Expecting user to see native UI notifying of connection"));
}

void SocialTestSuite::TestShowLeaderboard(const TestResultCallback& callback) {
    socialService->ShowLeaderboard();
    callback(TestCaseResult::Create(TestCaseResultCode::Inconclusive,
                                    "Expecting user to see native UI popup"));
}

void SocialTestSuite::TestShowAchievements(const TestResultCallback& callback) {
    socialService->ShowAchievements();
    callback(TestCaseResult::Create(TestCaseResultCode::Inconclusive,
                                    "Expecting user to see native UI popup"));
}

}  // namespace devtools
