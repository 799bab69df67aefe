#include "OnlineFixture.h"

#include <fstream>

#include "engine/Console.h"
#include "kernel/app/GameApplication.h"
#include "kernel/tasks/RoutineFactory.h"
#include "online/network/NetworkCheck.h"
#include "support/Exchanges.h"

namespace onlinetest {

namespace {
// The ping address is process-wide; tests set it as a general parameter would.
struct PingAddress : online::NetworkCheck {
    static void Set(const std::string& url) { SetNetworkCheckUrl(url); }
};
}  // namespace

eng::RoutineHandle FactoryRunner::StartRoutine(eng::Routine routine) {
    return kernel::RoutineFactory::Instance().StartRoutine(std::move(routine));
}

void FactoryRunner::StopRoutine(const eng::RoutineHandle& handle) {
    kernel::RoutineFactory::Instance().StopRoutine(handle);
}

OnlineFixture::OnlineFixture() : content("glimmer-online") {
    WriteConnection(server.BaseUrl());
    engine.emplace(content.Path());
    PingUp();
}

void OnlineFixture::WriteConnection(const std::string& serverUrl, const std::string& extraKeys) {
    const auto config = content / "Resources" / "Framework" / "Config";
    std::filesystem::create_directories(config);
    std::ofstream(config / "connection.json", std::ios::trunc)
        << "{" << (serverUrl.empty() ? "" : "\"server\": \"" + serverUrl + "\", ")
        << (extraKeys.empty() ? "" : extraKeys + ", ")
        << "\"clientVersion\": \"1.0.0\", \"clientConfigVersion\": \"7\", \"serverDev\": \"dev\"}";
    kernel::GameApplication::ResetStatics();  // forgets the cached documents
}

OnlineFixture::~OnlineFixture() {
    engine.reset();
    kernel::GameApplication::ResetStatics();
}

bool OnlineFixture::RunUntil(const std::function<bool()>& done, int maxFrames) {
    return testsupport::RunUntilAnswered(*engine, done, maxFrames);
}

void OnlineFixture::PingUp() { PingAddress::Set(pingServer.BaseUrl() + "ping"); }

void OnlineFixture::PingDown() {
    PingAddress::Set("http://127.0.0.1:" +
                     std::to_string(testsupport::StandInGameServer::RefusedPort()) + "/ping");
}

}  // namespace onlinetest
