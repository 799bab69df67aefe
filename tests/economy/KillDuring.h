#pragma once
// The fork form of a kill test: a child process repeats a step that saves, and is killed at a
// random moment; the parent then reads what the file holds.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>

#include "data/db/IGameDB.h"

namespace economytest {

// Forks a child that runs `step` until it fails, acknowledging each success on a pipe, kills it
// at a random moment and returns the successes it acknowledged. The database's connection is
// closed first: a connection is never carried into a child process.
inline long KillDuring(std::mt19937& random, data::IGameDB& db, const std::function<bool()>& reload,
                       const std::function<bool()>& step) {
    int acks[2];
    if (::pipe(acks) != 0) return -1;
    db.Terminate();
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        ::close(acks[0]);
        // The held records are the parent's; the file is the truth.
        if (!reload()) ::_exit(2);
        for (char ack = 1;;) {
            if (!step()) ::_exit(3);
            if (::write(acks[1], &ack, 1) != 1) ::_exit(1);
        }
    }
    ::close(acks[1]);
    char ack = 0;
    long acknowledged = ::read(acks[0], &ack, 1) == 1 ? 1 : 0;  // work has begun
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(random)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    while (::read(acks[0], &ack, 1) == 1) ++acknowledged;
    ::close(acks[0]);
    return acknowledged;
}

}  // namespace economytest
