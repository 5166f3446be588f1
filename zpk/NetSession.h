// Two-player sessions over TCP: the one connection kind, hosting a session,
// finding the sessions of a machine, joining one by address, and messages
// with the one peer. Nothing in the game hosts or joins one: the layer stands
// beside it. A hosted session listens on the loopback address unless its
// host names another. Nothing here waits on the other end: a peer that
// is too slow or says too much is dropped with a line on standard error.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int NetNameSize = 260;
constexpr int NetPlayerNameSize = 32;
constexpr uint16_t NetPortBase = 27640;  // a session listens on the first free port of eight
constexpr int NetPortCount = 8;
constexpr uint32_t NetMessageMax = 4096;  // largest message body
constexpr uint16_t NetMessagePlayerNames = 4096;  // system message: a player's new names
constexpr char NetListenAddressDefault[] = "127.0.0.1";  // this machine only

struct NetProvider {
    char name[NetNameSize];
    NetProvider* next;
};
struct NetConnection {
    NetProvider* provider;
    uint8_t guaranteed;
    uint32_t maxBufferSize, maxQueueSize, maxPlayers, speed, latency;
};
struct NetSessionInfo {
    char address[64];
    uint16_t port;
    uint32_t players;
    char name[NetNameSize];
    NetSessionInfo* next;
};
struct NetPlayer {
    uint32_t id;
    char shortName[NetPlayerNameSize];
    char longName[NetPlayerNameSize];
    NetPlayer* next;
};

enum NetSendResult : int { NetSendOk = 0, NetSendNoPeer = 1, NetSendNotConnected = 2, NetSendFailed = 3 };
enum NetReceiveResult : int {
    NetReceiveOk = 0,
    NetReceiveNoPeer = 1,
    NetReceiveNotConnected = 2,
    NetReceiveNothing = 3,
};

// The connection table (TCP only); 1 once built.
int NetConnectionTableBuild();
int NetConnectionCount();
const NetConnection* NetConnectionGet(int index);
// The sessions hosted on a machine ("127.0.0.1" for this one); an answer of
// none counts as success. The list lives until the next call or NetClose.
int NetSessionsEnumerate(const NetProvider* provider, const char* address = "127.0.0.1");
const NetSessionInfo* NetSessionList();
// Closes any open session, then hosts one for two players.
int NetSessionHost(const char* sessionName, const char* shortName, const char* longName);
// The port of the open session; 0 when none is open.
uint16_t NetSessionPort();
// Joins a session found by NetSessionsEnumerate.
int NetSessionJoin(const NetSessionInfo* session, const char* shortName, const char* longName);
// 1 once a peer is there and the session is not lost; the host takes a
// peer (and answers enumerations) here.
int NetSessionPoll();
int NetSend(const void* data, uint32_t size);
// size in: the buffer's size; out: the message's. sender gets the peer.
int NetReceive(void* buffer, uint32_t* size, const NetPlayer** sender = nullptr);
const NetPlayer* NetPlayerFirst();
void NetClose();
// The IPv4 address a hosted session listens on ("0.0.0.0" hosts for every
// network); null or empty is the default. False, and the default kept, for a
// text that is no address.
bool NetListenAddressSet(const char* address);
const char* NetListenAddress();
// Tests run sessions on ports of their own, and on a clock of their own
// (milliseconds; null is the system's).
void NetPortBaseSet(uint16_t port);
void NetClockSet(uint32_t (*now)());
