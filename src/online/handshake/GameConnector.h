#pragma once
// A start-up module that asks the game server whether this client may run (GetVersion) before
// the rest of the game starts. Its initialiser does not end until the server answered Ok or the
// player chose to go on without it: any other outcome shows a blocking dialog with "Retry" and
// "Continue without handshake". It runs before the injection contexts exist, so it takes the
// dialog service from the kernel's resolver. With no server configured there is nothing to ask
// and it ends at once; with no dialog service (none, or the kernel's do-nothing one) nobody can
// answer, so a failed handshake logs why and goes on offline.
#include <memory>
#include <string>

#include "kernel/interfaces/IGeneralDialogService.h"
#include "kernel/modules/Module.h"
#include "kernel/services/ServiceRef.h"
#include "online/connection/ConnectionHandler.h"

namespace online {

class GameConnector : public kernel::Module {
public:
    enum class HandshakeLoopState { TryHandshake = 0, DisconnectedOnHold = 1, CanContinue = 2 };

    static constexpr const char* keyError = "error";

    void HandleHandshakeResponse(ConnectionHandler::RequestResult result,
                                 const std::string& response);
    void HandleErrorResponse(ConnectionHandler::RequestResult result, const std::string& response);
    void ShowDialog(const std::string& title, const std::string& message);

    HandshakeLoopState State() const { return _handshakeState; }
    ConnectionHandler* Handler() const { return _connectionHandler.get(); }

    template <class V>
    void Fields(V& v) {
        Module::Fields(v);
    }

protected:
    eng::Routine ModuleInitializer() override;

private:
    kernel::ServiceRef<kernel::IGeneralDialogService> _dialogService;
    HandshakeLoopState _handshakeState = HandshakeLoopState::TryHandshake;
    std::unique_ptr<ConnectionHandler> _connectionHandler;
};

}  // namespace online
