/*
 * Wraps one IPv4 stream socket whose failures come back as text. Calls go in the order Open,
 * SetSendTimeout if wanted, Connect, Send and Close; a call made too early returns an error
 * without touching a socket. Connect switches the socket to non-blocking so that it can wait with
 * its own deadline, then back, so that Send blocks under the socket's send time-out.
 */
#include "engine/net/TcpClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace eng {

namespace {

std::string ErrorText(int error) { return std::strerror(error); }

bool SetNonBlocking(int fd, bool on) {
    const int flags = fcntl(fd, F_GETFL, 0);
    if (flags < 0) return false;
    return fcntl(fd, F_SETFL, on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK)) == 0;
}

// Waits until a non-blocking connect has finished; 0 on success, else the error number.
int AwaitConnect(int fd, int timeoutMilliseconds) {
    using Clock = std::chrono::steady_clock;
    // Fixed once, so that waits restarted after a signal do not lengthen the total.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    for (;;) {
        // For poll, -1 means no limit.
        int wait = -1;
        if (timeoutMilliseconds > 0) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) return ETIMEDOUT;
            wait = static_cast<int>(left.count());
        }
        pollfd p{fd, POLLOUT, 0};
        const int ready = poll(&p, 1, wait);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) return errno;
        if (ready == 0) return ETIMEDOUT;
        int error = 0;
        socklen_t length = sizeof error;
        // A socket turns writable when the connect fails too; SO_ERROR tells which it was.
        if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) return errno;
        return error;
    }
}

}  // namespace

std::optional<IpEndPoint> IpEndPoint::Parse(std::string_view ip, int port) {
    if (port < 1 || port > 65535 || ip.size() > 15) return std::nullopt;
    const std::string text(ip);
    in_addr address{};
    if (inet_pton(AF_INET, text.c_str(), &address) != 1) return std::nullopt;
    // The address stays in network byte order, the port in the host's; Connect converts the port.
    return IpEndPoint{address.s_addr, static_cast<uint16_t>(port)};
}

std::string IpEndPoint::ToString() const {
    char text[INET_ADDRSTRLEN] = {};
    in_addr in{};
    in.s_addr = address;
    inet_ntop(AF_INET, &in, text, sizeof text);
    return std::string(text) + ":" + std::to_string(port);
}

TcpClient::Result TcpClient::Open() {
    Close();
    // SOCK_CLOEXEC keeps the descriptor from programs this process starts.
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (fd_ < 0) return {ErrorText(errno)};
    return {};
}

TcpClient::Result TcpClient::SetSendTimeout(int milliseconds) {
    if (fd_ < 0) return {"socket is not open"};
    timeval tv{};
    // Split into seconds and microseconds: 2500 gives 2 and 500000. A value of 0 means no time-out
    // to the system.
    tv.tv_sec = milliseconds / 1000;
    tv.tv_usec = (milliseconds % 1000) * 1000;
    if (setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv) != 0) return {ErrorText(errno)};
    return {};
}

TcpClient::Result TcpClient::Connect(const IpEndPoint& endPoint, int timeoutMilliseconds) {
    if (fd_ < 0) return {"socket is not open"};
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = endPoint.address;
    address.sin_port = htons(endPoint.port);
    if (!SetNonBlocking(fd_, true)) return {ErrorText(errno)};
    int error = 0;
    // A non-blocking connect normally reports EINPROGRESS, which is not a failure but the start of
    // the wait.
    if (connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        error = errno == EINPROGRESS ? AwaitConnect(fd_, timeoutMilliseconds) : errno;
    }
    // Left non-blocking, the socket would make Send report a time-out as soon as the system's
    // buffer was full.
    if (error == 0 && !SetNonBlocking(fd_, false)) error = errno;
    connected_ = error == 0;
    if (error == ETIMEDOUT) return {"connection timed out"};
    if (error != 0) return {ErrorText(error)};
    return {};
}

TcpClient::Result TcpClient::Send(std::string_view data) {
    Result result;
    if (!connected_) {
        result.error = "socket is not connected";
        return result;
    }
    // send may take only part: if 600 of 1000 bytes go out, the next round offers the 400 from
    // offset 600. Empty data succeeds without a call.
    while (result.sent < data.size()) {
        const ssize_t n =
            send(fd_, data.data() + result.sent, data.size() - result.sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.error =
                errno == EAGAIN || errno == EWOULDBLOCK ? "send timed out" : ErrorText(errno);
            // Part of the data may be out already, so later sends are refused rather than
            // continuing a broken line; the descriptor stays open until Close or Open.
            connected_ = false;
            return result;
        }
        result.sent += static_cast<std::size_t>(n);
    }
    return result;
}

void TcpClient::Close() {
    // Makes a repeated Close, and the destructor after one, do nothing.
    if (fd_ < 0) return;
    shutdown(fd_, SHUT_RDWR);
    close(fd_);
    fd_ = -1;
    connected_ = false;
}

}  // namespace eng
