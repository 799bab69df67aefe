#pragma once
// A client of an IPv4 TCP stream, for line protocols that only write (the log server). Every call
// blocks the caller's thread, bounded by a time-out: connecting by the time-out given to Connect,
// sending by the send time-out. Failures come back as text, never as exceptions or signals (a peer
// that went away does not raise SIGPIPE).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// An IPv4 address and port.
struct IpEndPoint {
    uint32_t address = 0;  // network byte order
    uint16_t port = 0;
    // From a dotted-quad text and a port 1..65535; nothing for anything else.
    static std::optional<IpEndPoint> Parse(std::string_view ip, int port);
    std::string ToString() const;  // "127.0.0.1:28777"
};

class TcpClient {
public:
    // Outcome of a call: `error` is empty on success.
    struct Result {
        std::string error;
        std::size_t sent = 0;  // Send: the bytes that went out, also when it failed half-way
        bool Ok() const { return error.empty(); }
    };

    TcpClient() = default;
    ~TcpClient() { Close(); }
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    // Creates the socket (closing any earlier one).
    Result Open();
    Result SetSendTimeout(int milliseconds);
    // A time-out of 0 or less waits as long as the system does.
    Result Connect(const IpEndPoint& endPoint, int timeoutMilliseconds);
    // Writes all of `data` unless the send time-out passes or the connection fails; a failure
    // leaves the client unconnected.
    Result Send(std::string_view data);
    // Ends both directions and releases the socket; safe to repeat.
    void Close();

    bool IsOpen() const { return fd_ >= 0; }
    bool IsConnected() const { return connected_; }

private:
    int fd_ = -1;
    bool connected_ = false;
};

}  // namespace eng
