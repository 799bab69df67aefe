#pragma once
// The shipped game booted against a development server, the stand-in on loopback ("server" equal
// to "serverDev", sync off), so the start sequence makes the debug canvas in every build.
#include <chrono>
#include <string>
#include <thread>

#include "contexts/BootedGame.h"
#include "devtools/panel/DebugCanvas.h"
#include "devtools/panel/DebugPanel.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "support/StandInGameServer.h"

namespace devtoolstest {

inline std::string ConnectionConfig(const std::string& server, const std::string& serverDev) {
    return R"({"server": ")" + server + R"(", "serverDev": ")" + serverDev +
           R"(", "clientVersion": "1.0.0", "clientConfigVersion": "1", "syncEnabled": false,
              "syncLoopLength": 5, "syncType": "Off"})";
}

class DevtoolsBoot {
public:
    DevtoolsBoot() {
        game.Write("Resources/Framework/Config/connection.json",
                   ConnectionConfig(server.BaseUrl(), server.BaseUrl()));
    }

    // Boots, with a little real time a frame for the loopback exchanges of the start-up
    // handshake, until the game is ready.
    void Boot() {
        game.Boot({}, 20000, [] { std::this_thread::sleep_for(std::chrono::microseconds(300)); });
    }
    static devtools::DebugCanvas* Canvas() {
        return eng::World::Current().FindObjectOfType<devtools::DebugCanvas>(true);
    }
    static devtools::DebugPanel* Panel() {
        return eng::World::Current().FindObjectOfType<devtools::DebugPanel>(true);
    }
    static eng::SceneObject* PanelObject() { return Panel() ? Panel()->Owner() : nullptr; }

    testsupport::StandInGameServer server;
    contextstest::BootedGame game;
};

}  // namespace devtoolstest
