/*
 * Runs the start-up handshake as a small state machine: the routine loops over _handshakeState,
 * while the answer handlers and the dialog buttons steer it by changing that one field. A
 * request's callback either lets the loop end or goes through the error handler to a dialog, which
 * parks the loop in DisconnectedOnHold until a button is pressed. The routine alone sends requests
 * and ends the handshake; the other methods set the state and return.
 */
#include "online/handshake/GameConnector.h"

#include "engine/Console.h"
#include "kernel/services/IServiceResolver.h"
#include "kernel/services/null/NullService.h"
#include "online/connection/ServerErrorData.h"

namespace online {

using RequestResult = ConnectionHandler::RequestResult;

namespace {
constexpr const char* kMaintenanceTitle = "Server under maintenance";
constexpr const char* kMaintenanceMessage =
    "Server is under maintenance. Please try again in 1 hour.";
}  // namespace

eng::Routine GameConnector::ModuleInitializer() {
    eng::Console::Log("Handshake Start ------------");
    _dialogService =
        _serviceResolver ? _serviceResolver->Get<kernel::IGeneralDialogService>() : nullptr;
    // Set here because the field keeps its value after a run: a leftover CanContinue would end the
    // loop before anything was asked.
    _handshakeState = HandshakeLoopState::TryHandshake;
    _connectionHandler = std::make_unique<ConnectionHandler>();
    _connectionHandler->Init(nullptr, this);
    const std::string& server = _connectionHandler->BaseAddress();
    if (server.empty() || server == ConnectionHandler::kPlaceholderServer) {
        // Nobody to ask: a dialog here would hold start-up for good.
        eng::Console::Log("Handshake skipped - no server in the connection configuration");
        _handshakeState = HandshakeLoopState::CanContinue;
    }
    for (;;) {
        switch (_handshakeState) {
            case HandshakeLoopState::CanContinue:
                eng::Console::Log("Handshake end ------------");
                co_return;
            // This case leaves the state alone. If the callback has not changed it by the time the
            // request routine ends, the loop asks again at once.
            case HandshakeLoopState::TryHandshake: {
                // Made outside the co_yield: GCC 12 mishandles temporaries there.
                eng::Routine request = _connectionHandler->SendRequest(
                    ConnectionHandler::RequestType::GetVersion,
                    [this](RequestResult result, const std::string& response) {
                        HandleHandshakeResponse(result, response);
                    });
                co_yield std::move(request);
                break;
            }
            // The buttons only change the state, which is looked at once a second, so a press can
            // take up to a second to show an effect.
            case HandshakeLoopState::DisconnectedOnHold:
                co_yield eng::Seconds{1};
                break;
        }
    }
}

void GameConnector::HandleHandshakeResponse(RequestResult result, const std::string& response) {
    eng::Console::Log("HandleHandshakeResponse (result=" + ConnectionHandler::ResultName(result) +
                      ")\nresponse=" + response);
    // Ok is the one result that goes on without asking the player; its answer text is logged but
    // not read.
    if (result != RequestResult::Ok) {
        HandleErrorResponse(result, response);
        return;
    }
    _handshakeState = HandshakeLoopState::CanContinue;
    eng::Console::Log("HandleGetVersionResponse - no update required");
}

void GameConnector::HandleErrorResponse(RequestResult result, const std::string& response) {
    eng::Console::Log("GameConnector.HandleErrorResponse (result=" +
                      ConnectionHandler::ResultName(result) + ")\nresponse: " + response);
    std::string title;
    std::string message;
    switch (result) {
        case RequestResult::NoInternet:
            title = "Connection Error";
            message = "Unable to connect with server. Check you internet connection and try again";
            break;
        case RequestResult::OkWithErrorInside: {
            const auto error = ServerErrorData::FromAnswer(response);
            if (error) eng::Console::Log("Handling server error message: " + error->ToString());
            // Code 17 has a text of its own: the title comes from the server, and the server's
            // message is put in as the address. Another code, say 5, or an answer that gives no
            // error object gets the maintenance text.
            if (error && error->code == 17) {
                title = error->title;
                message =
                    "You must update your game - update initiated (url=" + error->message + ").";
            } else {
                title = kMaintenanceTitle;
                message = kMaintenanceMessage;
            }
            break;
        }
        case RequestResult::CantReachServer:
            title = kMaintenanceTitle;
            message = kMaintenanceMessage;
            break;
        default:
            break;
    }
    ShowDialog(title, message);
}

void GameConnector::ShowDialog(const std::string& title, const std::string& message) {
    if (!_dialogService || dynamic_cast<kernel::NullService*>(_dialogService.Get())) {
        // No one could answer the dialog: holding here would hold start-up for good.
        eng::Console::LogWarning(
            "Handshake failed and no dialog service can ask the player - continuing without "
            "handshake" +
            (message.empty() ? std::string() : " (" + message + ")"));
        _handshakeState = HandshakeLoopState::CanContinue;
        return;
    }
    // Set before Show, so that a button callback run during that call would not have its new state
    // overwritten.
    _handshakeState = HandshakeLoopState::DisconnectedOnHold;
    kernel::GeneralDialogData dialog;
    dialog.title = title;
    dialog.message = message;
    // Closing the dialog without a choice would leave the state on hold and start-up waiting for
    // good.
    dialog.hasCloseButton = false;
    // Both button callbacks keep a plain this, so the module must live as long as the dialog can
    // be answered.
    dialog.buttons.push_back(std::make_shared<kernel::DialogButtonData>(
        "Retry", [this] { _handshakeState = HandshakeLoopState::TryHandshake; }));
    dialog.buttons.push_back(std::make_shared<kernel::DialogButtonData>(
        "Continue without handshake",
        [this] { _handshakeState = HandshakeLoopState::CanContinue; }));
    (void)_dialogService->Show(dialog, true, false, false);
}

}  // namespace online
