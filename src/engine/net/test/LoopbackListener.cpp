/*
 * Holds a listening loopback socket and at most one accepted client, whose bytes gather in a
 * string that outlives the connection. The constructor already listens, so a client can connect
 * before any other call and waits in the backlog until ReadLines or DropClient accepts it. Both go
 * through AcceptClient, and a descriptor of -1 marks a socket that is not open.
 */
#include "engine/net/test/LoopbackListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace eng::test {

namespace {

int CountLines(const std::string& text) {
    // The whole text is searched again on each call, so a CRLF split between two reads counts once
    // its second half is in. "a\r\n\r\nb" gives 2.
    int n = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", at + 2))
        ++n;
    return n;
}

int MillisecondsLeft(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // Clamped at 0 because poll takes a negative time-out as a wait without end.
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

LoopbackListener::LoopbackListener() {
    listenFd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (listenFd_ < 0 ||
        bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listenFd_, 4) != 0 ||
        getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("cannot listen on the loopback address");
    }
    port_ = ntohs(address.sin_port);
}

LoopbackListener::~LoopbackListener() {
    // Before Stop, since a client still in the backlog can only be accepted while the listener is
    // open.
    DropClient();
    Stop();
}

bool LoopbackListener::AcceptClient(int timeoutMilliseconds) {
    if (clientFd_ >= 0) return true;
    if (listenFd_ < 0) return false;
    pollfd p{listenFd_, POLLIN, 0};
    if (poll(&p, 1, timeoutMilliseconds) <= 0) return false;
    clientFd_ = accept(listenFd_, nullptr, nullptr);
    return clientFd_ >= 0;
}

const std::string& LoopbackListener::ReadLines(int lineCount, int timeoutMilliseconds) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    // Time spent waiting for the client counts against the same deadline as the reads below.
    if (!AcceptClient(timeoutMilliseconds)) return received_;
    while (CountLines(received_) < lineCount) {
        pollfd p{clientFd_, POLLIN, 0};
        if (poll(&p, 1, MillisecondsLeft(deadline)) <= 0) break;
        char buffer[4096];
        const ssize_t n = recv(clientFd_, buffer, sizeof buffer, 0);
        // 0 means the client closed its side, a negative value an error; either way the text so
        // far is the result.
        if (n <= 0) break;
        received_.append(buffer, static_cast<std::size_t>(n));
    }
    return received_;
}

void LoopbackListener::DropClient() {
    // Takes a client that has connected but was never read, without waiting for one.
    AcceptClient(0);
    if (clientFd_ < 0) return;
    close(clientFd_);
    clientFd_ = -1;
}

void LoopbackListener::Stop() {
    if (listenFd_ < 0) return;
    close(listenFd_);
    listenFd_ = -1;
}

}  // namespace eng::test
