/*
 * Runs a small HTTP server on a loopback port, on its own listener thread, and answers requests
 * with canned data that tests can override. Each accepted socket gets a Connection record, shared
 * between the stream that moves the bytes and the handler that picks the answer. Through it the
 * handler takes the raw bytes for the log and tells the stream to swap the status line or refuse
 * the write. The handler logs a request first, then tries the mode, the periodic failure, the
 * scripts, the pictures and the route table in that order. One mutex guards what tests change
 * while requests run, and an atomic flag ends the waits on shutdown.
 */
#include "support/StandInGameServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <regex>
#include <thread>

namespace testsupport {

namespace {

// The sizes are compared first because std::equal takes its length from `a` alone and would read
// past the end of a shorter `b`. The casts matter because std::tolower is undefined for negative
// char values.
bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The default answers, one per request of the protocol (paths without the query).
struct Route {
    const char* method;
    std::regex path;
    // May hold "$1", which Handle fills in when `path` has a capture group.
    const char* body;
};

// Built once, on first use, so the patterns are not compiled again per request. Handle takes the
// first entry that matches the whole path, so order counts: "/players/login" must stay before
// "/players/[^/]+", and "/teams/leaderboard" before "/teams/[^/]+", since the later pattern fits
// both. "[^/]+" stops at a slash, so "/players/7/avatar" does not match the plain player entry.
const std::vector<Route>& Routes() {
    static const std::vector<Route> routes = {
        {"POST", std::regex("/players/login"), R"({"playerId":1,"token":"server-token"})"},
        {"GET", std::regex("/players/[^/]+"),
         R"({"lastStateUpdate":"2020-01-01T00:00:00Z","lastConfigUpdate":"2020-01-01T00:00:00Z",)"
         R"("lastSharedStateUpdate":"2020-01-01T00:00:00Z","playerData":{}})"},
        {"POST", std::regex("/players/[^/]+"),
         R"({"lastStateUpdate":"2020-01-01T00:00:00Z","serverTime":"2020-01-01T00:00:00Z"})"},
        {"GET", std::regex("/players/[^/]+/socialstate"), R"({"playerId":"1","socialState":{}})"},
        {"POST", std::regex("/players/[^/]+/socialstate"), R"({"playerId":"1","socialState":{}})"},
        {"GET", std::regex("/version"), "{}"},
        {"GET", std::regex("/players/[^/]+/avatar"), "{}"},
        {"POST", std::regex("/admin/gamedata/[^/]+"), "{}"},
        {"GET", std::regex("/players/[^/]+/realtionshipsScore/[^/]+"), "[]"},
        {"GET", std::regex("/players/[^/]+/pushToken"), "{}"},
        {"GET", std::regex("/serverTime"), R"({"serverTime":"2020-01-01T00:00:00Z"})"},
        {"POST", std::regex("/players/[^/]+/refreshRelationships"), "{}"},
        // A registration for the event asked, in leaderboard bucket 1 ("$1": the path's group).
        {"POST", std::regex("/events/([^/]+)/players/[^/]+"),
         R"({"id":"$1","score":0,"progressionIndex":0,"playerName":"","bucket":1,"isConcluded":false})"},
        {"GET", std::regex("/events/[^/]+/bucket/[^/]+/leaderboard/top"),
         R"({"topLeaderboard":[]})"},
        {"GET", std::regex("/events/[^/]+/bucket/[^/]+/leaderboard/neighbors"),
         R"({"neighborsLeaderboard":[],"rank":1})"},
        {"GET", std::regex("/country"), R"({"country":"US"})"},
        {"POST", std::regex("/analytics/[A-Za-z]+"), "{}"},
        {"GET", std::regex("/ping"), "pong"},
        // Teams.
        {"POST", std::regex("/teams"), "{}"},
        {"GET", std::regex("/teams"), R"([{"id":"t1","teamInfo":{"id":"t1","name":"Stars"}}])"},
        {"POST", std::regex("/teams/[^/]+/players"),
         R"({"teamInfo":{"id":"t1","name":"Stars","countryId":"US"},"id":1,"score":0})"},
        {"GET", std::regex("/teams/leaderboard"), R"([{"id":"t1","score":130}])"},
        {"GET", std::regex("/teams/[^/]+/leaderboard"), R"([{"id":1,"score":30}])"},
        {"GET", std::regex("/teams/[^/]+/top"), R"({"topPlayers":["1"],"topTeams":["t1"]})"},
        {"GET", std::regex("/teams/[^/]+"), R"({"id":"t1","score":130})"},
        {"POST", std::regex("/teams/[^/]+/score"), R"({"score":130})"},
    };
    return routes;
}

// Walks from one line break to the next, starting at the one that ends the request line and
// stopping at the blank line. In "GET / HTTP/1.1\r\nHost: a\r\n\r\n" the first break is at 14 and
// the blank line at 23, so one pass reads "Host: a" and the next position, 23, ends the loop.
// Repeated names stay as separate entries.
HeaderList ParseHeaders(const std::string& raw) {
    HeaderList headers;
    const auto end = raw.find("\r\n\r\n");
    size_t at = raw.find("\r\n");
    while (at != std::string::npos && at < end) {
        const size_t next = raw.find("\r\n", at + 2);
        const std::string line = raw.substr(at + 2, next - at - 2);
        const auto colon = line.find(':');
        // A line without a colon is skipped. Spaces before the value are dropped, those after it
        // are kept.
        if (colon != std::string::npos) {
            size_t v = colon + 1;
            while (v < line.size() && line[v] == ' ') ++v;
            headers.emplace_back(line.substr(0, colon), line.substr(v));
        }
        at = next;
    }
    return headers;
}

// What one accepted connection carries between the stream and the handlers (same thread).
struct Connection {
    std::string raw;         // bytes read since the last request was logged
    std::string statusLine;  // replaces the next status line written
    bool drop = false;       // fail the next write, so the connection closes unanswered
};

// Set only while process_request runs on this thread, and null otherwise, so handlers must test
// it. Being per thread, it keeps connections served at the same time apart.
thread_local Connection* current = nullptr;

// A socket stream that records what it reads and can rewrite or refuse what it writes.
class RecordingStream : public httplib::Stream {
public:
    // Keeps references only: the connection and the stop flag must outlive the stream.
    RecordingStream(int fd, Connection& connection, const std::atomic<bool>& stopping)
        : fd_(fd), connection_(connection), stopping_(stopping) {}

    bool is_readable() const override { return Wait(POLLIN, 5000); }
    bool is_writable() const override { return Wait(POLLOUT, 5000); }
    // Returns -1 on a timeout or shutdown and 0 when the client has closed; only bytes really
    // received join the raw record.
    ssize_t read(char* ptr, size_t size) override {
        if (!Wait(POLLIN, 5000)) return -1;
        const ssize_t n = ::recv(fd_, ptr, size, 0);
        if (n > 0) connection_.raw.append(ptr, static_cast<size_t>(n));
        return n;
    }
    ssize_t write(const char* ptr, size_t size) override {
        if (connection_.drop) return -1;
        std::string_view data(ptr, size);
        std::string replaced;
        // Only a write that begins with "HTTP/" is the head of an answer. Everything from its
        // first line break on is kept, so the headers survive: "HTTP/1.1 200 OK\r\nA: b" with the
        // line "HTTP/1.1 299 Odd" becomes "HTTP/1.1 299 Odd\r\nA: b".
        if (!connection_.statusLine.empty() && data.starts_with("HTTP/")) {
            const auto lineEnd = data.find("\r\n");
            replaced = connection_.statusLine + std::string(data.substr(lineEnd));
            // Used once, so the next answer on this connection gets its normal line back.
            connection_.statusLine.clear();
            // `data` now views `replaced`, which is therefore declared outside this block.
            data = replaced;
        }
        size_t sent = 0;
        while (sent < data.size()) {
            // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to a
            // closed connection into an error instead of a signal that would end the test process.
            const ssize_t n = ::send(fd_, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return -1;
            sent += static_cast<size_t>(n);
        }
        // Reports the caller's own length, not `sent`, which differs when the status line was
        // replaced.
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = "127.0.0.1";
        port = 0;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip = "127.0.0.1";
        port = 0;
    }
    socket_t socket() const override { return fd_; }

    // Waits in short steps, so that stopping the server ends every wait soon.
    bool Wait(short events, int milliseconds) const {
        // A limit of 5000 gives at most 100 polls of 50 ms. A poll error counts as not ready; a
        // hang-up counts as ready, and the following recv then reports it.
        for (int waited = 0; waited < milliseconds && !stopping_; waited += 50) {
            pollfd p{fd_, events, 0};
            const int ready = ::poll(&p, 1, 50);
            if (ready != 0) return ready > 0;
        }
        return false;
    }

private:
    int fd_;
    Connection& connection_;
    const std::atomic<bool>& stopping_;
};

}  // namespace

std::string LoggedRequest::Header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (SameName(key, name)) return value;
    }
    return {};
}

// Derives from httplib::Server to replace its connection loop with one that uses RecordingStream.
class StandInGameServer::Impl : public httplib::Server {
public:
    Impl() {
        auto handler = [this](const httplib::Request& request, httplib::Response& response) {
            Handle(request, response);
        };
        set_tcp_nodelay(true);  // answers go out in two writes; no wait for delayed ACKs
        Get(".*", handler);
        Post(".*", handler);
        // Binding comes before the thread starts, so the port is known and fixed from then on. The
        // constructor returns only once the listener runs, so a test can connect at once.
        port_ = bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Impl() override { Shut(); }

    void Shut() {
        stopping_ = true;
        held_.notify_all();
        stop();
        // Shut can run several times, from Stop and from both destructors; after the first join
        // the thread is no longer joinable.
        if (thread_.joinable()) thread_.join();
    }

    int port_ = 0;
    // Guards the fields from released_ to log_. Mutable so that the const readers of the log can
    // lock it.
    mutable std::mutex mutex_;
    std::condition_variable held_;
    bool released_ = false;
    Mode mode_ = Mode::Answer;
    std::map<std::pair<std::string, std::string>, ServerAnswer> scripts_;
    int failEvery_ = 0;
    int failCount_ = 0;
    ServerAnswer failure_;
    std::vector<LoggedRequest> log_;
    // Atomic because the streams read it in their waits without taking mutex_.
    std::atomic<bool> stopping_{false};

private:
    // Serves requests on one socket until the client closes, five seconds pass idle, a request
    // fails or asks to close, or the server stops.
    bool process_and_close_socket(socket_t sock) override {
        Connection connection;
        RecordingStream stream(sock, connection, stopping_);
        while (!stopping_) {
            if (!stream.Wait(POLLIN, 5000)) break;
            char probe;
            // Peeking leaves the byte for process_request, so the raw record stays complete.
            if (::recv(sock, &probe, 1, MSG_PEEK) <= 0) break;  // the client closed
            bool closed = false;
            current = &connection;
            const bool ok = process_request(stream, false, closed, nullptr);
            current = nullptr;
            if (!ok || closed || connection.drop) break;
        }
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
        return true;
    }

    // Runs on the connection's thread. Logging comes before any decision, so dropped, held and
    // failed requests are in the log too.
    void Handle(const httplib::Request& request, httplib::Response& response) {
        LoggedRequest logged;
        logged.method = request.method;
        const auto question = request.target.find('?');
        logged.path = request.target.substr(0, question);
        if (question != std::string::npos) logged.query = request.target.substr(question + 1);
        logged.body = request.body;
        if (current) {
            logged.raw = std::move(current->raw);
            // A moved-from string has no promised content; clearing it makes the next request on
            // this connection start with an empty record.
            current->raw.clear();
            logged.headers = ParseHeaders(logged.raw);
        }
        std::unique_lock lock(mutex_);
        log_.push_back(logged);
        const Mode mode = mode_;
        if (mode == Mode::Drop) {
            if (current) current->drop = true;
            return;
        }
        if (mode == Mode::Hang) {
            // Waiting gives up the mutex, so other requests and Release can go on. A released
            // request then continues below and sees scripts set while it was held.
            held_.wait(lock, [this] { return released_ || stopping_; });
            if (stopping_) {
                if (current) current->drop = true;
                return;
            }
        }
        // With failEvery_ 3, requests 3, 6 and 9 fail. Dropped requests never get here and are not
        // counted, and the first test keeps zero from being a divisor. This and the scripts are
        // answered under the lock because Answer reads shared members by reference.
        if (failEvery_ > 0 && ++failCount_ % failEvery_ == 0) return Answer(failure_, response);
        const auto scripted = scripts_.find({logged.method, logged.path});
        if (scripted != scripts_.end()) return Answer(scripted->second, response);
        // The rest uses only fixed data, so pattern matching need not hold up other requests.
        lock.unlock();
        if (logged.method == "GET" && logged.path.starts_with("/pictures/")) {
            response.set_content(Picture(), "image/png");
            return;
        }
        for (const auto& route : Routes()) {
            std::smatch groups;
            if (logged.method == route.method &&
                std::regex_match(logged.path, groups, route.path)) {
                ServerAnswer answer;
                // Group 0 is the whole match, so a size above 1 means the pattern captures
                // something. For "/events/e7/players/5" the "$1" in the body becomes "e7".
                answer.body = groups.size() > 1 ? groups.format(route.body) : route.body;
                return Answer(answer, response);
            }
        }
        response.status = 404;
        response.set_content("not found", "text/plain");
    }

    static void Answer(const ServerAnswer& answer, httplib::Response& response) {
        response.status = answer.status;
        for (const auto& [name, value] : answer.headers) response.set_header(name, value);
        response.set_content(answer.body, answer.contentType);
        // The head is written only after the handler returns, so the line is left on the
        // connection for the stream to use.
        if (current && !answer.statusLine.empty()) current->statusLine = answer.statusLine;
    }

    std::thread thread_;
};

std::string StandInGameServer::Picture(std::size_t size) {
    static constexpr unsigned char kPixel[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
        0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00,
        0x00, 0x90, 0x77, 0x53, 0xde, 0x00, 0x00, 0x00, 0x0c, 0x49, 0x44, 0x41, 0x54, 0x78,
        0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0xc9, 0xfe, 0x92,
        0xef, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    // The explicit length is needed because the data contains zero bytes. Asking for 1024 appends
    // 955 zeros to the 69 bytes; asking for 10 still gives all 69.
    std::string bytes(reinterpret_cast<const char*>(kPixel), sizeof kPixel);
    if (bytes.size() < size) bytes.resize(size, '\0');
    return bytes;
}

StandInGameServer::StandInGameServer() : impl_(std::make_unique<Impl>()) {}

StandInGameServer::~StandInGameServer() { impl_->Shut(); }

// Needs no lock, as the port is set before the listener thread starts; it stays readable after
// Stop.
int StandInGameServer::Port() const { return impl_->port_; }

std::string StandInGameServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(impl_->port_) + "/";
}

// A second call for the same method and path replaces the first answer. A path given with a query
// never matches, because lookups use the part before "?".
void StandInGameServer::Script(const std::string& method, const std::string& path,
                               ServerAnswer answer) {
    std::lock_guard lock(impl_->mutex_);
    impl_->scripts_[{method, path}] = std::move(answer);
}

// Leaves the mode and the FailEvery setting as they are.
void StandInGameServer::ClearScripts() {
    std::lock_guard lock(impl_->mutex_);
    impl_->scripts_.clear();
}

void StandInGameServer::FailEvery(int n, ServerAnswer failure) {
    std::lock_guard lock(impl_->mutex_);
    impl_->failEvery_ = n;
    impl_->failCount_ = 0;
    impl_->failure_ = std::move(failure);
}

// Also takes back an earlier Release, so a new Hang holds again. Changing the mode does not free
// requests already held; that takes Release.
void StandInGameServer::SetMode(Mode mode) {
    std::lock_guard lock(impl_->mutex_);
    impl_->mode_ = mode;
    impl_->released_ = false;
}

void StandInGameServer::Release() {
    {
        // Setting the flag under the mutex means a handler cannot miss the wake-up between testing
        // it and going to sleep. The flag stays set, so later requests in Hang mode pass too until
        // SetMode is called.
        std::lock_guard lock(impl_->mutex_);
        impl_->released_ = true;
    }
    impl_->held_.notify_all();
}

void StandInGameServer::Stop() { impl_->Shut(); }

// Returns a copy, which requests arriving later do not change.
std::vector<LoggedRequest> StandInGameServer::Requests() const {
    std::lock_guard lock(impl_->mutex_);
    return impl_->log_;
}

int StandInGameServer::RequestCount() const {
    std::lock_guard lock(impl_->mutex_);
    return static_cast<int>(impl_->log_.size());
}

void StandInGameServer::ClearLog() {
    std::lock_guard lock(impl_->mutex_);
    impl_->log_.clear();
}

int StandInGameServer::RefusedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one, which getsockname then reads back.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);  // bound but never listening, then released: connecting is refused
    // The address holds the port in network byte order; without the conversion, 8080 would read as
    // 36895 on a little-endian machine.
    return ntohs(address.sin_port);
}

}  // namespace testsupport
