#pragma once
// Test helper: a TCP listener on 127.0.0.1 with a port chosen by the system, which accepts one
// client and collects what it sends. Waits are bounded by the time-outs given.
#include <string>
#include <string_view>

namespace eng::test {

class LoopbackListener {
public:
    LoopbackListener();
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    int Port() const { return port_; }
    // Reads until the received text holds `lineCount` CRLF line ends or the time-out passes;
    // returns everything received so far.
    const std::string& ReadLines(int lineCount, int timeoutMilliseconds = 2000);
    // Drops the accepted client, as a server that goes away.
    void DropClient();
    // Stops listening: connecting to Port() is refused from now on.
    void Stop();

private:
    bool AcceptClient(int timeoutMilliseconds);
    int listenFd_ = -1;
    int clientFd_ = -1;
    int port_ = 0;
    std::string received_;
};

}  // namespace eng::test
