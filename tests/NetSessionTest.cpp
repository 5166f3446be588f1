// Two processes on 127.0.0.1: one hosts, the other finds the session, joins
// and exchanges messages; the result codes before and after. Then hostile
// peers and hosts, none of which may hold the caller.
#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include "zpk/NetSession.h"
#include "zpk/StartupMessage.h"
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <vector>

namespace {

// Ports of this process's own, so parallel runs do not meet.
uint16_t TestPortBase() { return static_cast<uint16_t>(30000 + (getpid() % 2000) * 8); }

// The host: waits for a peer, answers each message with it reversed, ends on "bye".
int HostRun()
{
    // Runs in the forked child. Exit codes 10, 11 and 12 tell the parent whether hosting, a send
    // or the wait failed; 0 means "bye" arrived.
    if (!NetSessionHost("Quorvane test", "host", "The Host")) return 10;
    // 1000 tries with a 10 ms sleep each, about ten seconds before giving up with 12.
    for (int i = 0; i < 1000; ++i) {
        char buffer[256];
        uint32_t size = sizeof buffer;
        const int r = NetReceive(buffer, &size);
        if (r == NetReceiveOk) {
            if (size == 3 && std::memcmp(buffer, "bye", 3) == 0) {
                NetClose();
                return 0;
            }
            // Reverses the message in place by swapping from both ends, so "coaster" comes back as
            // "retsaoc".
            for (uint32_t a = 0, b = size - 1; a < b; ++a, --b) std::swap(buffer[a], buffer[b]);
            if (NetSend(buffer, size) != NetSendOk) return 11;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 12;
}

// Before any session the table holds one connection, and both send and receive report NotConnected
// rather than NoPeer.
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
    // The child leaves through _exit with HostRun's result, so it never runs the rest of this test
    // or gtest's exit path.
    if (child == 0) _exit(HostRun());

    const NetSessionInfo* found = nullptr;
    // Lists up to 100 times, 20 ms apart, giving the child time to start hosting.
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
    // A joined session polls 1, and its first player is the host, checked by its long name.
    EXPECT_EQ(NetSessionPoll(), 1);
    ASSERT_NE(NetPlayerFirst(), nullptr);
    EXPECT_STREQ(NetPlayerFirst()->longName, "The Host");

    for (const char* text : {"hello", "coaster", "x"}) {
        ASSERT_EQ(NetSend(text, static_cast<uint32_t>(std::strlen(text))), NetSendOk);
        char reply[256];
        uint32_t size = 0;
        int r = NetReceiveNothing;
        // NetReceiveNothing means no message yet; size is reset before each try because NetReceive
        // overwrites it with the reply's length.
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
    // No sleep here: the child has already exited, so the loop only waits for the close to be
    // noticed.
    for (int i = 0; i < 100 && r == NetReceiveNothing; ++i) r = NetReceive(reply, &size);
    // After the host has gone, receive gives NoPeer, poll 0 and send NoPeer. Only NetClose brings
    // back NotConnected, which tells a lost session from none at all.
    EXPECT_EQ(r, NetReceiveNoPeer);
    EXPECT_EQ(NetSessionPoll(), 0);
    EXPECT_EQ(NetSend("x", 1), NetSendNoPeer);
    NetClose();
    EXPECT_EQ(NetSend("x", 1), NetSendNotConnected);
}

}  // namespace

// Hostile peers against one process: the session runs on a fake clock, and
// the peers are plain sockets driven between the session's calls.
namespace {

// Time in ms, advanced by hand; the session reads it through NetClockSet.
uint32_t sFakeNow;
uint32_t FakeClock() { return sFakeNow; }

// The body layout of a join and of a listing answer.
constexpr uint32_t JoinBodySize = 2 * NetPlayerNameSize;
constexpr uint32_t InfoBodySize = 4 + NetNameSize;

// A 6-byte header holds the announced body length in 4 bytes, then the kind in 2, both in this
// machine's byte order. The announced length need not match the body, so tests can lie about it.
std::string Message(uint16_t kind, uint32_t announced, const std::string& body)
{
    std::string m(6, '\0');
    std::memcpy(&m[0], &announced, 4);
    std::memcpy(&m[4], &kind, 2);
    return m + body;
}

// Join body: the short name, then the long name, each zero-padded to NetPlayerNameSize.
std::string JoinMessage()
{
    std::string names(JoinBodySize, '\0');
    std::memcpy(&names[0], "guest", 5);
    std::memcpy(&names[NetPlayerNameSize], "The Guest", 9);
    return Message(4, JoinBodySize, names);
}

// Listing answer: a 4-byte field whose first byte is 1, then the session name zero-padded to
// NetNameSize.
std::string InfoMessage(const char* name)
{
    std::string body(InfoBodySize, '\0');
    body[0] = 1;
    std::memcpy(&body[4], name, std::strlen(name));
    return Message(3, InfoBodySize, body);
}

// Blocking connect; returns -1 on any failure, with the socket closed.
int PeerConnect(const char* address, uint16_t port)
{
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    inet_pton(AF_INET, address, &to.sin_addr);
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0) return fd;
    if (fd >= 0) close(fd);
    return -1;
}

// MSG_NOSIGNAL turns a send to a closed peer into an error instead of SIGPIPE; the assert requires
// the whole string to go in one call.
void PeerSend(int fd, const std::string& bytes)
{
    ASSERT_EQ(send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
}

// Whether the other end has closed the connection. Readiness is waited for
// (the close travels through the loopback), the answer is not timed.
bool PeerClosed(int fd, int waitMs)
{
    // Drains whatever the session sent, such as a welcome, until the close shows. recv returning 0
    // is an orderly close, and an error other than EAGAIN, such as a reset, also counts; a poll
    // timeout means the connection is still open.
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, waitMs) <= 0) return false;
        char bytes[512];
        const ssize_t n = recv(fd, bytes, sizeof bytes, MSG_DONTWAIT);
        if (n <= 0) return n == 0 || errno != EAGAIN;
    }
}
// waitMs 0 checks without waiting, while PeerDropped allows 5 s for the close to arrive.
bool PeerStillThere(int fd) { return !PeerClosed(fd, 0); }
bool PeerDropped(int fd) { return PeerClosed(fd, 5000); }

// Searches the session's last startup message for a phrase.
bool Said(const char* words) { return std::strstr(gStartupMessageLast, words) != nullptr; }

class NetHostile : public ::testing::Test {
protected:
    uint16_t port = 0;
    std::vector<int> peers;
    // The fake clock starts at 5000 ms, and the message buffer is emptied so Said sees only this
    // test's messages.
    void SetUp() override
    {
        NetPortBaseSet(TestPortBase());
        NetClockSet(FakeClock);
        NetListenAddressSet(nullptr);
        sFakeNow = 5000;
        gStartupMessageLast[0] = 0;
    }
    void TearDown() override
    {
        // Peers are closed before the session, and the real clock and the default listen address
        // are restored for the next test.
        for (int fd : peers) close(fd);
        NetClose();
        NetClockSet(nullptr);
        NetListenAddressSet(nullptr);
    }
    void Host()
    {
        ASSERT_EQ(NetSessionHost("Hostile test", "host", "The Host"), 1);
        // The port the hosted session listens on; 0 would mean none.
        port = NetSessionPort();
        ASSERT_NE(port, 0);
    }
    int Connect(const char* address = "127.0.0.1")
    {
        const int fd = PeerConnect(address, port);
        if (fd >= 0) peers.push_back(fd);
        return fd;
    }
};

TEST_F(NetHostile, SilentPeerIsDroppedAtItsDeadlineAndHoldsNoOneUp) {
    Host();
    const int silent = Connect();
    ASSERT_GE(silent, 0);
    // The silent peer is accepted at fake time 5000.
    EXPECT_EQ(NetSessionPoll(), 0);  // accepted: nothing has come, nothing is waited for
    EXPECT_TRUE(PeerStillThere(silent));

    // A joiner after it is served meanwhile, its join arriving in pieces.
    const int joiner = Connect();
    ASSERT_GE(joiner, 0);
    // The join is sent in pieces of 3, 30 and the rest, with 400 ms between the first two, and
    // polls 1 only when the last piece is in.
    const std::string join = JoinMessage();
    PeerSend(joiner, join.substr(0, 3));
    EXPECT_EQ(NetSessionPoll(), 0);
    sFakeNow += 400;
    PeerSend(joiner, join.substr(3, 30));
    EXPECT_EQ(NetSessionPoll(), 0);
    PeerSend(joiner, join.substr(33));
    EXPECT_EQ(NetSessionPoll(), 1);
    ASSERT_NE(NetPlayerFirst(), nullptr);
    EXPECT_STREQ(NetPlayerFirst()->longName, "The Guest");
    // The welcome is a header plus a join-sized body whose second name field holds the host's long
    // name.
    char welcome[6 + JoinBodySize];
    EXPECT_EQ(recv(joiner, welcome, sizeof welcome, MSG_WAITALL), static_cast<ssize_t>(sizeof welcome));
    EXPECT_STREQ(welcome + 6 + NetPlayerNameSize, "The Host");

    // Since the silent peer was accepted, 400 + 599 = 999 ms have passed. One more ms reaches 1000
    // and drops it, while the joined peer stays.
    sFakeNow += 599;  // 999 ms after it was accepted
    NetSessionPoll();
    EXPECT_TRUE(PeerStillThere(silent));
    EXPECT_STREQ(gStartupMessageLast, "");
    sFakeNow += 1;
    NetSessionPoll();
    EXPECT_TRUE(PeerDropped(silent));
    EXPECT_TRUE(Said("did not come whole in time")) << gStartupMessageLast;
    EXPECT_TRUE(PeerStillThere(joiner));
    EXPECT_EQ(NetSessionPoll(), 1);
}

// Bytes 0-9 of the join arrive one per 100 ms. Every poll sees new data, yet 1000 ms after the
// accept the peer is dropped as a silent one would be, so progress does not renew the deadline.
TEST_F(NetHostile, TricklingPeerIsDroppedThoughEveryFrameBringsAByte) {
    Host();
    const int trickler = Connect();
    ASSERT_GE(trickler, 0);
    const std::string join = JoinMessage();
    NetSessionPoll();
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_TRUE(PeerStillThere(trickler)) << frame;
        PeerSend(trickler, join.substr(static_cast<size_t>(frame), 1));
        sFakeNow += 100;
        NetSessionPoll();
    }
    EXPECT_TRUE(PeerDropped(trickler));
    EXPECT_TRUE(Said("did not come whole in time")) << gStartupMessageLast;
    EXPECT_EQ(NetSessionPoll(), 0);
    EXPECT_EQ(NetPlayerFirst(), nullptr);
}

TEST_F(NetHostile, PeerSayingTooMuchIsDroppedAtOnce) {
    Host();
    // A first message announced longer than a join is not read at all.
    const int boaster = Connect();
    ASSERT_GE(boaster, 0);
    // The announced NetMessageMax exceeds a join's body; the test expects the drop from the header
    // alone, though only 100 body bytes follow.
    PeerSend(boaster, Message(4, NetMessageMax, std::string(100, 'x')));
    NetSessionPoll();
    EXPECT_TRUE(PeerDropped(boaster));
    EXPECT_TRUE(Said("first message is longer than any")) << gStartupMessageLast;

    // The peer of the session: a message longer than any ends it.
    const int peer = Connect();
    ASSERT_GE(peer, 0);
    PeerSend(peer, JoinMessage());
    ASSERT_EQ(NetSessionPoll(), 1);
    gStartupMessageLast[0] = 0;
    // Once joined, a message announcing NetMessageMax + 1 ends the session, and NetReceive reports
    // NoPeer.
    PeerSend(peer, Message(1, NetMessageMax + 1, "abc"));
    char buffer[64];
    uint32_t size = sizeof buffer;
    EXPECT_EQ(NetReceive(buffer, &size), NetReceiveNoPeer);
    EXPECT_TRUE(Said("message longer than any")) << gStartupMessageLast;
    EXPECT_TRUE(PeerDropped(peer));
    EXPECT_EQ(NetSessionPoll(), 0);
}

TEST_F(NetHostile, PeerThatNeverReadsIsDroppedNotWaitedFor) {
    Host();
    const int peer = Connect();
    ASSERT_GE(peer, 0);
    PeerSend(peer, JoinMessage());
    ASSERT_EQ(NetSessionPoll(), 1);
    std::vector<char> block(NetMessageMax, 'q');
    int result = NetSendOk;
    int sent = 0;
    // The peer never reads, so the socket buffers fill. The test expects NetSend to fail rather
    // than block within 100000 blocks, and the session to end.
    for (; sent < 100000 && result == NetSendOk; ++sent) result = NetSend(block.data(), NetMessageMax);
    EXPECT_EQ(result, NetSendFailed) << sent;
    EXPECT_TRUE(Said("does not read what is sent to it")) << gStartupMessageLast;
    EXPECT_EQ(NetSessionPoll(), 0);
    EXPECT_EQ(NetSend("x", 1), NetSendNoPeer);
}

// Two hosts answer the listing: one a byte at a time, the other in three
// pieces. The hosts' sockets are moved on each time the listing reads the
// clock, which advances 50 ms a read.
struct ListingHosts {
    // Per host: the listener and accepted sockets, the bytes sent so far and the full answer; the
    // slow host sends 1 byte per clock read, the fine one up to 100.
    int slowListener = -1, fineListener = -1, slow = -1, fine = -1;
    size_t slowSent = 0, fineSent = 0;
    std::string slowAnswer = InfoMessage("Trickling"), fineAnswer = InfoMessage("Prompt");
    int clockReads = 0;
};
ListingHosts* sHosts;

int ListenerOpen(uint16_t port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(port);
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 || listen(fd, 4) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// The clock also drives the hosts. Each read tries to accept on both non-blocking listeners (-1
// until a connection waits), sends the next piece of each answer and adds 50 ms. A failed send
// counts 0 bytes.
uint32_t HostsClock()
{
    ListingHosts& h = *sHosts;
    ++h.clockReads;
    if (h.slow < 0) h.slow = accept4(h.slowListener, nullptr, nullptr, SOCK_CLOEXEC);
    if (h.fine < 0) h.fine = accept4(h.fineListener, nullptr, nullptr, SOCK_CLOEXEC);
    if (h.slow >= 0 && h.slowSent < h.slowAnswer.size())
        h.slowSent += static_cast<size_t>(std::max<ssize_t>(0, send(h.slow, &h.slowAnswer[h.slowSent], 1, MSG_NOSIGNAL)));
    if (h.fine >= 0 && h.fineSent < h.fineAnswer.size()) {
        const size_t piece = std::min<size_t>(100, h.fineAnswer.size() - h.fineSent);
        h.fineSent += static_cast<size_t>(std::max<ssize_t>(0, send(h.fine, &h.fineAnswer[h.fineSent], piece, MSG_NOSIGNAL)));
    }
    sFakeNow += 50;
    return sFakeNow;
}

TEST_F(NetHostile, ListingGivesUpOnATricklingHostAndKeepsTheOthers) {
    ListingHosts hosts;
    sHosts = &hosts;
    // The test expects the listing to probe TestPortBase() + 1 and + 5, and reports the fine
    // host's port.
    hosts.slowListener = ListenerOpen(TestPortBase() + 1);
    hosts.fineListener = ListenerOpen(TestPortBase() + 5);
    ASSERT_GE(hosts.slowListener, 0);
    ASSERT_GE(hosts.fineListener, 0);
    // The driving clock is in place only during the enumeration, so later clock reads push no more
    // bytes.
    NetClockSet(HostsClock);
    ASSERT_EQ(NetConnectionTableBuild(), 1);
    EXPECT_EQ(NetSessionsEnumerate(NetConnectionGet(0)->provider), 1);
    NetClockSet(FakeClock);
    // The listing's deadline is a second of the clock's: some 20 reads.
    EXPECT_LE(hosts.clockReads, 40);
    EXPECT_LT(hosts.slowSent, hosts.slowAnswer.size());
    EXPECT_EQ(hosts.fineSent, hosts.fineAnswer.size());
    const NetSessionInfo* found = NetSessionList();
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(found->name, "Prompt");
    EXPECT_EQ(found->port, TestPortBase() + 5);
    EXPECT_EQ(found->next, nullptr);
    EXPECT_TRUE(Said("did not answer in time")) << gStartupMessageLast;
    // The listing closed its connection to the slow host.
    EXPECT_TRUE(PeerDropped(hosts.slow));
    for (int fd : {hosts.slowListener, hosts.fineListener, hosts.slow, hosts.fine}) close(fd);
    sHosts = nullptr;
}

// A hosted session answers on this machine's own address only, unless its
// host names another; 127.0.0.2 is this machine by another address.
TEST_F(NetHostile, ListeningAddressIsLoopbackUnlessTheHostNamesAnother) {
    struct Case {
        const char* address;
        bool taken;
        bool reachedFromOtherAddress;
    } cases[] = {
        {nullptr, true, false},
        {"0.0.0.0", true, true},
        {"127.0.0.2", true, true},
        {"every network", false, false},
    };
    for (const Case& c : cases) {
        const char* name = c.address ? c.address : "(default)";
        EXPECT_EQ(NetListenAddressSet(c.address), c.taken) << name;
        EXPECT_STREQ(NetListenAddress(), c.address && c.taken ? c.address : NetListenAddressDefault) << name;
        Host();
        const int other = Connect("127.0.0.2");
        EXPECT_EQ(other >= 0, c.reachedFromOtherAddress) << name;
        NetClose();
    }
}

}  // namespace
