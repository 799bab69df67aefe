#pragma once
// A log provider that streams every line to a log server over one TCP connection, one text
// record per line, and with `passthrough` on also hands the line to the provider it replaced, so
// the console keeps working. Put on a scene object, it takes over the logger when created and
// survives scene loads. The server address comes from the preferences, else the configuration
// document "serverLogger", else `defaultServer`.
//
// Records are 7-bit ASCII ending in CRLF:
//   "+node|<module>|MorvaskLog"                      one per module known at connection time
//   "+log|MorvaskLog|<module>|<severity>|<time>:<message>"
// Module and message are escaped (backslash, "|" as \x7c, CR as \r, LF as \n), so no text can
// forge a record; other non-ASCII characters go out as "?".
//
// A missing server costs at most `connectTimeout` once; a failed send drops the connection, and
// from then on lines go only to the previous provider (passthrough) or nowhere. Connect() again
// to reconnect.
//
// Providers chain: one made while another is installed keeps that one's sinks as its fallbacks.
// Sinks hold their provider's connection weakly, so once a provider is destroyed its sinks only
// hand lines on, and the providers made after it keep working whatever the order of destruction.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/net/TcpClient.h"
#include "foundation/ServerAddress.h"
#include "foundation/log/CoreLogger.h"

namespace foundation {

class ServerLoggerProvider : public eng::Behaviour, public CoreLogger::ILoggerProvider {
public:
    static constexpr const char* IP_KEY = "ServerLoggerProvider_IP_KEY";
    static constexpr const char* PORT_KEY = "ServerLoggerProvider_PORT_KEY";

    ServerAddress defaultServer{"127.0.0.1", 28777};
    bool passthrough = true;
    int sendTimeout = 1000;     // milliseconds per send
    int connectTimeout = 1000;  // milliseconds for the connect

    template <class V>
    void Fields(V& v) {
        v("defaultServer", defaultServer);
        v("passthrough", passthrough);
        v("sendTimeout", sendTimeout);
        v("connectTimeout", connectTimeout);
    }

    ServerLoggerProvider() = default;
    ~ServerLoggerProvider() override;

    // Each read builds a sink from the current `passthrough` and the previous provider's sink.
    CoreLogger::Sink LogTrace() override;
    CoreLogger::Sink LogInfo() override;
    CoreLogger::Sink LogDebug() override;
    CoreLogger::Sink LogNotice() override;
    CoreLogger::Sink LogWarning() override;
    CoreLogger::Sink LogError() override;
    CoreLogger::Sink LogCritical() override;
    CoreLogger::Sink BuildLogMethod(std::string_view severity, bool passthrough,
                                    CoreLogger::Sink fallback);

    // (Re)opens the connection and announces the registered modules.
    void Connect();
    bool IsConnected() const { return link_->Connected(); }

    static bool HasSavedServerAddress();
    ServerAddress GetServerAddress() const;
    // Saves the address for the next Connect(); does not reconnect.
    static void SetServerAddress(const std::string& ip, int port);
    // Nothing when the address is no IPv4 address and port.
    std::optional<eng::IpEndPoint> GetRemoteEndPoint() const;

    void OnCreated() override;
    void OnAppQuit() override;

private:
    enum Level { kTrace, kInfo, kDebug, kNotice, kWarning, kError, kCritical, kLevels };

    // The connection, shared with the sinks (which may outlive the provider inside the sinks of a
    // later provider).
    struct Link {
        std::unique_ptr<eng::TcpClient> socket;
        bool Connected() const { return socket && socket->IsConnected(); }
        void Send(std::string_view record, std::string_view failure);
        void Drop();
    };

    // The providers of this kind that took over the logger and still live, so that one going away
    // can hand its own previous provider on to the one that replaced it.
    static std::vector<ServerLoggerProvider*>& Installed();

    CoreLogger::ILoggerProvider* previous_ = nullptr;
    std::array<CoreLogger::Sink, kLevels> fallbacks_;
    std::shared_ptr<Link> link_ = std::make_shared<Link>();
};

}  // namespace foundation
