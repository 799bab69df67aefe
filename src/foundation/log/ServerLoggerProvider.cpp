/*
 * Sends log lines to a TCP server as text records and can hand them on to the provider that was
 * current before. OnCreated saves that provider and its sinks, installs this object in the logger
 * and connects; the logger then calls the closures from BuildLogMethod. These hold the connection
 * by a weak reference and so may outlive the object. A failed send closes the connection.
 * Installed() lists the installed providers, so that a destroyed one can be cut out of the chain.
 */
#include "foundation/log/ServerLoggerProvider.h"

#include <nlohmann/json.hpp>

#include "engine/Console.h"
#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "foundation/ConfigDocumentLookup.h"
#include "foundation/log/FrameStamp.h"

namespace foundation {

namespace {

constexpr std::string_view kModule = "ServerLoggerProvider";
constexpr std::string_view kAppTag = "MorvaskLog";

// Appends a protocol field: 7-bit ASCII, with the separator and line breaks escaped.
void AppendField(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // One "?" per character: the continuation bytes of its UTF-8 form add nothing.
            if ((c & 0xC0) != 0x80) out += '?';
            continue;
        }
        switch (c) {
            // Escaped too, so that a backslash in the text is not read as the start of an escape:
            // a literal \n arrives as \\n, a line break as \n.
            case '\\':
                out += "\\\\";
                break;
            case '|':
                out += "\\x7c";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                out += static_cast<char>(c);
        }
    }
}

// An error of module Tasks at 12.5 seconds ends in |Tasks|error|12.5:message. Severity and stamp
// go in unescaped, as they hold no separator or line break.
std::string LogRecord(std::string_view module, std::string_view severity,
                      std::string_view message) {
    std::string record = "+log|";
    record.append(kAppTag).append("|");
    AppendField(record, module);
    record.append("|").append(severity).append("|").append(FrameStamp().Text()).append(":");
    AppendField(record, message);
    record.append("\r\n");
    return record;
}

std::string NodeRecord(std::string_view module) {
    std::string record = "+node|";
    AppendField(record, module);
    record.append("|").append(kAppTag).append("\r\n");
    return record;
}

}  // namespace

std::vector<ServerLoggerProvider*>& ServerLoggerProvider::Installed() {
    static std::vector<ServerLoggerProvider*> installed;
    return installed;
}

ServerLoggerProvider::~ServerLoggerProvider() {
    link_->Drop();
    if (!previous_) return;
    std::erase(Installed(), this);
    // With A installed before B, destroying A points B at A's predecessor and leaves B current.
    // B's saved fallbacks are still A's sinks; once A is gone their link has expired, so they pass
    // lines further down.
    for (ServerLoggerProvider* later : Installed()) {
        if (later->previous_ == this) later->previous_ = previous_;
    }
    if (CoreLogger::Provider() == this) CoreLogger::SetProvider(previous_);
}

CoreLogger::Sink ServerLoggerProvider::LogTrace() {
    return BuildLogMethod("trace", passthrough, fallbacks_[kTrace]);
}
CoreLogger::Sink ServerLoggerProvider::LogInfo() {
    return BuildLogMethod("info", passthrough, fallbacks_[kInfo]);
}
CoreLogger::Sink ServerLoggerProvider::LogDebug() {
    return BuildLogMethod("debug", passthrough, fallbacks_[kDebug]);
}
CoreLogger::Sink ServerLoggerProvider::LogNotice() {
    return BuildLogMethod("notice", passthrough, fallbacks_[kNotice]);
}
CoreLogger::Sink ServerLoggerProvider::LogWarning() {
    return BuildLogMethod("warning", passthrough, fallbacks_[kWarning]);
}
CoreLogger::Sink ServerLoggerProvider::LogError() {
    return BuildLogMethod("error", passthrough, fallbacks_[kError]);
}
CoreLogger::Sink ServerLoggerProvider::LogCritical() {
    return BuildLogMethod("critical", passthrough, fallbacks_[kCritical]);
}

// The flag and the fallback are copied when the logger fetches its sinks, so a later change of
// passthrough does not reach sinks already built.
CoreLogger::Sink ServerLoggerProvider::BuildLogMethod(std::string_view severity, bool through,
                                                      CoreLogger::Sink fallback) {
    const char* failure = through ? "ServerLoggerProvider: socket.Send fail 1 "
                                  : "ServerLoggerProvider: socket.Send fail 2 ";
    return [link = std::weak_ptr<Link>(link_), word = std::string(severity), through, failure,
            fallback = std::move(fallback)](std::string_view module, std::string_view message) {
        const std::shared_ptr<Link> live = link.lock();
        // Lines logged while connecting find the socket not yet connected: they only fall back.
        if (live && live->Connected()) live->Send(LogRecord(module, word, message), failure);
        // A provider that is gone swallows nothing: its lines go on down the chain.
        if ((through || !live) && fallback) fallback(module, message);
    };
}

void ServerLoggerProvider::Link::Send(std::string_view record, std::string_view failure) {
    const auto result = socket->Send(record);
    if (result.Ok()) return;
    // Dropped first, so neither this report nor later lines wait on a dead connection again.
    Drop();
    // Straight to the console: the logger's current sinks may be the ones that just failed.
    eng::Console::Log(std::string(failure) + result.error);
}

void ServerLoggerProvider::Link::Drop() {
    if (socket) socket->Close();
    socket.reset();
}

void ServerLoggerProvider::Connect() {
    link_->Drop();
    CoreLogger::LogDebug(kModule, "creating socket...");
    // A reference to the link's own pointer: Drop leaves it null, so each failure path below
    // returns right after Drop.
    auto& socket = link_->socket;
    socket = std::make_unique<eng::TcpClient>();
    auto result = socket->Open();
    const char* step = "socket";
    if (result.Ok()) {
        CoreLogger::LogInfo(kModule, "socket created");
        result = socket->SetSendTimeout(sendTimeout);
        step = "send time-out";
    }
    if (!result.Ok()) {
        CoreLogger::LogWarning(kModule, "failed to create socket: " + result.error +
                                            ", stack: " + step + " - reverting to previous logger");
        link_->Drop();
        return;
    }

    const auto endPoint = GetRemoteEndPoint();
    if (!endPoint) {
        CoreLogger::LogWarning(kModule,
                               "failed to connect to socket: no IPv4 address and port in " +
                                   GetServerAddress().ToString());
        link_->Drop();
        return;
    }
    CoreLogger::LogInfo(kModule, [&] { return "server is in " + endPoint->ToString(); });
    result = socket->Connect(*endPoint, connectTimeout);
    if (!result.Ok()) {
        CoreLogger::LogWarning(kModule, "failed to connect to socket: " + result.error);
        link_->Drop();
        return;
    }

    // No logger call comes between the connection and this loop, so the module names go out before
    // the first log record.
    for (const std::string& name : CoreLogger::Modules()) {
        if (socket->Send(NodeRecord(name)).Ok()) continue;
        // Calls the saved sink directly, since a logger call could try to send on the socket that
        // just failed.
        if (fallbacks_[kWarning])
            fallbacks_[kWarning](kModule, "failed to send registraion of module " + name);
        link_->Drop();
        return;
    }
    // Sent whatever the thresholds say: the server learns that the stream has begun.
    BuildLogMethod("debug", passthrough, fallbacks_[kDebug])(kModule, "provider set");
}

// An empty ip or port 0 counts as not saved, so SetServerAddress with either brings back the
// configured address.
bool ServerLoggerProvider::HasSavedServerAddress() {
    return eng::Prefs::HasKey(IP_KEY) && eng::Prefs::HasKey(PORT_KEY) &&
           !eng::Prefs::GetString(IP_KEY).empty() && eng::Prefs::GetInt(PORT_KEY) != 0;
}

// Saved settings win over the document, and defaultServer is used only when the document is null.
// A document with just an ip keeps the port a new ServerAddress has; it does not take the default
// server's.
ServerAddress ServerLoggerProvider::GetServerAddress() const {
    if (HasSavedServerAddress())
        return {eng::Prefs::GetString(IP_KEY), eng::Prefs::GetInt(PORT_KEY)};
    const nlohmann::json document = ConfigDocumentLookup::Find("serverLogger");
    if (document.is_null()) return defaultServer;
    ServerAddress address;
    if (document.is_object()) {
        const auto ip = document.find("ip");
        // get throws on a mismatched type, so the type is tested first and a port written as a
        // string is ignored.
        if (ip != document.end() && ip->is_string()) address.ip = ip->get<std::string>();
        const auto port = document.find("port");
        if (port != document.end() && port->is_number_integer()) address.port = port->get<int>();
    }
    return address;
}

// Counts from the next Connect; an open connection stays as it is.
void ServerLoggerProvider::SetServerAddress(const std::string& ip, int port) {
    eng::Prefs::SetString(IP_KEY, ip);
    eng::Prefs::SetInt(PORT_KEY, port);
}

std::optional<eng::IpEndPoint> ServerLoggerProvider::GetRemoteEndPoint() const {
    const ServerAddress address = GetServerAddress();
    return eng::IpEndPoint::Parse(address.ip, address.port);
}

void ServerLoggerProvider::OnCreated() {
    Owner()->DontDestroyOnLoad();
    // Must come before SetProvider, which calls this object's accessors at once: they copy
    // fallbacks_ into the new sinks. The list below has to run from trace to critical, so that
    // each severity finds its counterpart.
    previous_ = CoreLogger::Provider();
    fallbacks_ = {previous_->LogTrace(),   previous_->LogInfo(),    previous_->LogDebug(),
                  previous_->LogNotice(),  previous_->LogWarning(), previous_->LogError(),
                  previous_->LogCritical()};
    CoreLogger::SetProvider(this);
    Installed().push_back(this);
    Connect();
}

// The object stays installed as provider; later lines are just no longer sent.
void ServerLoggerProvider::OnAppQuit() { link_->Drop(); }

}  // namespace foundation
