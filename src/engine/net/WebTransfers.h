#pragma once
// The engine's running web exchanges: one libcurl multi handle per engine, whose transfers move on
// in the Input phase of every frame (or while a caller waits blocking); with the engine's settleWeb
// option they end there, the frame waiting for them. Connections are kept and
// reused between exchanges to the same host. Main thread only.
#include <cstddef>
#include <memory>
#include <vector>

namespace eng {

class Engine;
class WebRequest;

class WebTransfers {
public:
    explicit WebTransfers(Engine& engine);
    ~WebTransfers();
    WebTransfers(const WebTransfers&) = delete;
    WebTransfers& operator=(const WebTransfers&) = delete;

    static WebTransfers& Current();

    // A transfer that libcurl refuses ends the request at once with its error.
    void Start(const std::shared_ptr<WebRequest>& request);
    void Remove(WebRequest& request);
    // Moves every transfer on without blocking and finishes those that ended.
    void Poll();
    // Waits up to `milliseconds` for socket activity, then polls.
    void PollWaiting(int milliseconds);
    // Polls until every transfer under way has ended.
    void Settle();
    // The exchanges still under way.
    [[nodiscard]] std::size_t RunningCount() const { return running_.size(); }

private:
    void TakeFinished();

    Engine& engine_;
    int phaseHandler_ = 0;
    void* multi_ = nullptr;
    std::vector<std::shared_ptr<WebRequest>> running_;
};

}  // namespace eng
