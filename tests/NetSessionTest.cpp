// Two processes on 127.0.0.1: one hosts, the other finds the session, joins
// and exchanges messages; the result codes before and after.
#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include "zpk/NetSession.h"

namespace {

// Ports of this process's own, so parallel runs do not meet.
uint16_t TestPortBase() { return static_cast<uint16_t>(30000 + (getpid() % 2000) * 8); }

// The host: waits for a peer, answers each message with it reversed, ends on "bye".
int HostRun()
{
    if (!NetSessionHost("Quorvane test", "host", "The Host")) return 10;
    for (int i = 0; i < 1000; ++i) {
        char buffer[256];
        uint32_t size = sizeof buffer;
        const int r = NetReceive(buffer, &size);
        if (r == NetReceiveOk) {
            if (size == 3 && std::memcmp(buffer, "bye", 3) == 0) {
                NetClose();
                return 0;
            }
            for (uint32_t a = 0, b = size - 1; a < b; ++a, --b) std::swap(buffer[a], buffer[b]);
            if (NetSend(buffer, size) != NetSendOk) return 11;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 12;
}

TEST(NetSession, TwoProcessesExchangeMessages) {
    NetPortBaseSet(TestPortBase());
    ASSERT_EQ(NetConnectionTableBuild(), 1);
    ASSERT_EQ(NetConnectionCount(), 1);
    char none[8];
    uint32_t noneSize = sizeof none;
    EXPECT_EQ(NetSend("x", 1), NetSendNotConnected);
    EXPECT_EQ(NetReceive(none, &noneSize), NetReceiveNotConnected);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(HostRun());

    const NetSessionInfo* found = nullptr;
    for (int i = 0; i < 100 && !found; ++i) {
        ASSERT_EQ(NetSessionsEnumerate(NetConnectionGet(0)->provider), 1);
        found = NetSessionList();
        if (!found) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(found->name, "Quorvane test");
    EXPECT_EQ(found->players, 1u);
    const NetSessionInfo session = *found;
    ASSERT_EQ(NetSessionJoin(&session, "guest", "The Guest"), 1);
    EXPECT_EQ(NetSessionPoll(), 1);
    ASSERT_NE(NetPlayerFirst(), nullptr);
    EXPECT_STREQ(NetPlayerFirst()->longName, "The Host");

    for (const char* text : {"hello", "coaster", "x"}) {
        ASSERT_EQ(NetSend(text, static_cast<uint32_t>(std::strlen(text))), NetSendOk);
        char reply[256];
        uint32_t size = 0;
        int r = NetReceiveNothing;
        for (int i = 0; i < 300 && r == NetReceiveNothing; ++i) {
            size = sizeof reply;
            r = NetReceive(reply, &size);
            if (r == NetReceiveNothing) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_EQ(r, NetReceiveOk) << text;
        std::string expected(text);
        std::reverse(expected.begin(), expected.end());
        EXPECT_EQ(std::string(reply, size), expected);
    }
    ASSERT_EQ(NetSend("bye", 3), NetSendOk);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    // The host has gone: the session is lost.
    char reply[16];
    uint32_t size = sizeof reply;
    int r = NetReceiveNothing;
    for (int i = 0; i < 100 && r == NetReceiveNothing; ++i) r = NetReceive(reply, &size);
    EXPECT_EQ(r, NetReceiveNoPeer);
    EXPECT_EQ(NetSessionPoll(), 0);
    EXPECT_EQ(NetSend("x", 1), NetSendNoPeer);
    NetClose();
    EXPECT_EQ(NetSend("x", 1), NetSendNotConnected);
}

}  // namespace
