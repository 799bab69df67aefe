#pragma once
// Test peer: a stand-in for the game server on 127.0.0.1, on a port the system picks. It answers
// every request of the game-server protocol from a route table with plausible bodies; tests
// script other answers (any status, a status line as raw text, extra headers such as "QxSTATUS",
// error objects), switch it to hold or drop every request, or stop it so that connecting is
// refused. It logs every request with its raw bytes. Not part of the program.
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct ServerAnswer {
    int status = 200;
    std::string body;
    HeaderList headers;
    // When not empty, sent in place of the status line httplib writes ("HTTP/1.1 200 OK").
    std::string statusLine;
    std::string contentType = "application/json";
};

inline ServerAnswer Answer(int status, std::string body, HeaderList headers = {}) {
    ServerAnswer answer;
    answer.status = status;
    answer.body = std::move(body);
    answer.headers = std::move(headers);
    return answer;
}

struct LoggedRequest {
    std::string method;
    std::string path;
    std::string query;   // the raw text after "?", empty when none
    HeaderList headers;  // as they came, in order
    std::string body;
    std::string raw;  // the request's bytes as received
    // The first value of a header (names compared without case); empty when absent.
    std::string Header(const std::string& name) const;
};

class StandInGameServer {
public:
    enum class Mode {
        Answer,  // answers from the scripts and the route table
        Hang,    // reads each request and holds it unanswered until Release or the end
        Drop,    // reads each request and closes the connection without an answer
    };

    StandInGameServer();
    ~StandInGameServer();
    StandInGameServer(const StandInGameServer&) = delete;
    StandInGameServer& operator=(const StandInGameServer&) = delete;

    int Port() const;
    // "http://127.0.0.1:<port>/", as the "server" setting is written.
    std::string BaseUrl() const;

    // Answers `method` on exactly `path` (the part before any "?") with `answer` from now on.
    void Script(const std::string& method, const std::string& path, ServerAnswer answer);
    void ClearScripts();
    // From now on every `n`-th request (counted from this call) gets `failure` in place of its
    // answer; 0 turns it off.
    void FailEvery(int n, ServerAnswer failure);
    void SetMode(Mode mode);
    // Lets held requests go on (they are then answered as in Answer mode).
    void Release();
    // Stops listening: connecting is refused from now on.
    void Stop();

    std::vector<LoggedRequest> Requests() const;
    int RequestCount() const;
    void ClearLog();

    // A loopback port on which nothing listens (connecting to it is refused).
    static int RefusedPort();
    // A 1x1 PNG picture padded after its end to `size` bytes (at least its 69 bytes). GET
    // "/pictures/<anything>" answers Picture(1024) as "image/png".
    static std::string Picture(std::size_t size = 1024);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace testsupport
