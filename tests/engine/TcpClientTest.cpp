/*
 * Runs the TCP client against a listener on the local machine: a normal exchange, a refused
 * connection, a peer that goes away and a connect that times out. Calls report through result
 * objects with Ok() and an error text. A client is opened first, then connected to a parsed end
 * point with a time-out, and sending needs that connection.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/net/TcpClient.h"
#include "engine/net/test/LoopbackListener.h"

namespace {

using eng::IpEndPoint;
using eng::TcpClient;

TEST(IpEndPoint, ParsesDottedQuadsAndPortsOnly) {
    const auto ok = IpEndPoint::Parse("127.0.0.1", 28777);
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->ToString(), "127.0.0.1:28777");
    // Names are not looked up and IPv6 is not taken; a port has to lie in 1 to 65535, so 0 and
    // 70000 are turned down.
    for (const auto& [ip, port] : {std::pair<const char*, int>{"localhost", 80},
                                   {"", 80},
                                   {"1.2.3", 80},
                                   {"127.0.0.1", 0},
                                   {"127.0.0.1", 70000},
                                   {"::1", 80}}) {
        EXPECT_FALSE(IpEndPoint::Parse(ip, port)) << ip << ":" << port;
    }
}

TEST(TcpClient, ConnectsSendsAndCloses) {
    eng::test::LoopbackListener listener;
    TcpClient client;
    ASSERT_TRUE(client.Open().Ok());
    ASSERT_TRUE(client.SetSendTimeout(1000).Ok());
    ASSERT_TRUE(client.Connect(*IpEndPoint::Parse("127.0.0.1", listener.Port()), 1000).Ok());
    EXPECT_TRUE(client.IsConnected());
    const auto sent = client.Send("one\r\ntwo\r\n");
    EXPECT_TRUE(sent.Ok());
    // Counts bytes: 3 letters and 2 line-end characters for each of the two lines.
    EXPECT_EQ(sent.sent, 10u);
    EXPECT_EQ(listener.ReadLines(2), "one\r\ntwo\r\n");
    client.Close();
    client.Close();
    EXPECT_FALSE(client.IsOpen());
    EXPECT_FALSE(client.Send("x").Ok());
}

TEST(TcpClient, ReportsARefusedConnectionAndSendsNothing) {
    eng::test::LoopbackListener listener;
    // Read before the listener stops: the port was in use a moment ago and now has no listener, so
    // the connect is refused.
    const int port = listener.Port();
    listener.Stop();
    TcpClient client;
    ASSERT_TRUE(client.Open().Ok());
    const auto result = client.Connect(*IpEndPoint::Parse("127.0.0.1", port), 1000);
    EXPECT_FALSE(result.Ok());
    EXPECT_FALSE(client.IsConnected());
    EXPECT_EQ(client.Send("x").error, "socket is not connected");
}

TEST(TcpClient, SendToAPeerThatWentAwayFailsWithoutSignal) {
    eng::test::LoopbackListener listener;
    TcpClient client;
    ASSERT_TRUE(client.Open().Ok());
    ASSERT_TRUE(client.Connect(*IpEndPoint::Parse("127.0.0.1", listener.Port()), 1000).Ok());
    listener.DropClient();
    // The first write may still be taken by the system; the reset arrives after it.
    const std::string chunk(64 * 1024, 'x');
    bool failed = false;
    // Up to 100 chunks of 64 KiB, 6.25 MiB in all, give the reset time to arrive. On POSIX a write
    // to a reset connection raises SIGPIPE by default, which ends the process, so reaching the
    // checks is part of the test.
    for (int i = 0; i < 100 && !failed; ++i) failed = !client.Send(chunk).Ok();
    EXPECT_TRUE(failed);
    EXPECT_FALSE(client.IsConnected());
}

}  // namespace

namespace {

// A listener whose accept queue is full drops further connection requests, so a connect to it
// waits: the client must give up after its time-out.
TEST(TcpClient, GivesUpConnectingAfterItsTimeOut) {
    eng::test::LoopbackListener listener;
    const auto endPoint = *eng::IpEndPoint::Parse("127.0.0.1", listener.Port());
    // Keeps the earlier clients alive, since a closed connection could free its place in the
    // queue.
    std::vector<std::unique_ptr<eng::TcpClient>> queued;
    for (int i = 0; i < 16; ++i) {
        auto client = std::make_unique<eng::TcpClient>();
        ASSERT_TRUE(client->Open().Ok());
        const auto result = client->Connect(endPoint, 200);
        queued.push_back(std::move(client));
        if (!result.Ok()) {
            EXPECT_EQ(result.error, "connection timed out");
            return;
        }
    }
    // How many connections may wait is up to the system, so 16 accepted ones are no failure.
    GTEST_SKIP() << "the system kept accepting connections";
}

}  // namespace
