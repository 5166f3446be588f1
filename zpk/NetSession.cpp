// Two-player sessions over TCP. The game only hosts and polls; finding,
// joining and messages with the peer are kept whole beside it.
#include "zpk/NetSession.h"
#include "zpk/Shell.h"
#include "zpk/StartupMessage.h"
#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Each message on the stream: u32 body size, u16 kind, body.
constexpr uint16_t KindApplication = 1;
constexpr uint16_t KindEnumerate = 2;   // -> KindSessionInfo, then closed
constexpr uint16_t KindSessionInfo = 3;  // u32 players, name
constexpr uint16_t KindJoin = 4;         // short name, long name
constexpr uint16_t KindWelcome = 5;      // the host's short and long names
constexpr uint16_t KindRefused = 6;
constexpr uint32_t HeaderSize = 6;
constexpr uint32_t SessionInfoSize = 4 + NetNameSize;
constexpr uint32_t NamesSize = 2 * NetPlayerNameSize;
constexpr int JoinWaitMs = 300;

// Nothing the other end does may hold the caller: sockets never block, and
// each exchange has a deadline on the whole of it, not on each byte.
constexpr uint32_t FirstMessageWaitMs = 1000;  // an accepted connection's first message
constexpr uint32_t AnswerWaitMs = 1000;        // the listing's answers, a join's welcome
constexpr int PollSliceMs = 10;                // the longest single wait, so the deadline is looked at often
constexpr int PendingMax = 4;                  // accepted connections still owing their first message
constexpr uint32_t FirstMessageMax = NamesSize;  // a join, the longest first message

NetProvider sProvider = {"TCP/IP", nullptr};
NetConnection sConnections[1];
int sConnectionCount;
int sTableState;  // 4 once built

NetSessionInfo sSessions[NetPortCount];
int sSessionCount;

// What has arrived of one message: its header, then the body the header announces.
struct MessageIn {
    uint8_t bytes[HeaderSize + SessionInfoSize];
    uint32_t fill;
};
static_assert(FirstMessageMax <= SessionInfoSize && NamesSize <= SessionInfoSize);

// An accepted connection that has not said what it wants yet.
struct Pending {
    int fd = -1;
    uint32_t since;
    sockaddr_in from;
    MessageIn in;
};

struct Session {
    bool open;
    bool host;
    bool lost;
    int listener = -1;
    int peer = -1;
    uint16_t port;
    char name[NetNameSize];
    NetPlayer local;
    NetPlayer remote;
    bool remoteKnown;
    sockaddr_in peerAddress;
    Pending pending[PendingMax];
    uint8_t inbox[HeaderSize + NetMessageMax];
    uint32_t inboxFill;
    uint8_t outbox[HeaderSize + NetMessageMax];  // what the peer's socket did not take yet
    uint32_t outboxFill;
};
Session sSession;
uint16_t sPortBase = NetPortBase;
char sListenAddress[INET_ADDRSTRLEN] = "127.0.0.1";
uint32_t (*sClock)() = TimeGetMs;

uint32_t Now() { return sClock(); }

void CloseFd(int& fd)
{
    if (fd >= 0) close(fd);
    fd = -1;
}

void NameCopy(char* out, size_t size, const char* in)
{
    std::snprintf(out, size, "%s", in ? in : "");
}

void Dropped(const sockaddr_in& from, const char* why)
{
    char address[INET_ADDRSTRLEN] = "?";
    inet_ntop(AF_INET, &from.sin_addr, address, sizeof address);
    StartupMessage("network: dropped the connection with %s:%u: %s", address, ntohs(from.sin_port), why);
}

uint32_t MessagePack(uint8_t* out, uint16_t kind, const void* body, uint32_t size)
{
    std::memcpy(out, &size, 4);
    std::memcpy(out + 4, &kind, 2);
    if (size > 0) std::memcpy(out + HeaderSize, body, size);
    return HeaderSize + size;
}

// A short message on a connection with an empty send buffer: it goes whole
// at once or the connection is of no use.
bool SendNow(int fd, uint16_t kind, const void* body, uint32_t size)
{
    uint8_t bytes[HeaderSize + SessionInfoSize];
    if (size > SessionInfoSize) return false;
    const uint32_t total = MessagePack(bytes, kind, body, size);
    ssize_t n;
    do n = send(fd, bytes, total, MSG_DONTWAIT | MSG_NOSIGNAL);
    while (n < 0 && errno == EINTR);
    return n == static_cast<ssize_t>(total);
}

enum class Take { More, Whole, Closed, TooLong };

// Takes what has arrived of one message without waiting, never reading past
// its end; a body announced longer than bodyMax is not read at all.
Take MessageTake(int fd, MessageIn& in, uint32_t bodyMax)
{
    for (;;) {
        uint32_t want = HeaderSize;
        if (in.fill >= HeaderSize) {
            uint32_t length;
            std::memcpy(&length, in.bytes, 4);
            if (length > bodyMax) return Take::TooLong;
            want = HeaderSize + length;
            if (in.fill == want) return Take::Whole;
        }
        const ssize_t n = recv(fd, in.bytes + in.fill, want - in.fill, MSG_DONTWAIT);
        if (n == 0) return Take::Closed;
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno == EAGAIN || errno == EWOULDBLOCK ? Take::More : Take::Closed;
        }
        in.fill += static_cast<uint32_t>(n);
    }
}

uint32_t MessageLength(const MessageIn& in)
{
    uint32_t length;
    std::memcpy(&length, in.bytes, 4);
    return length;
}

uint16_t MessageKind(const MessageIn& in)
{
    uint16_t kind;
    std::memcpy(&kind, in.bytes + 4, 2);
    return kind;
}

void NamesPack(const NetPlayer& p, uint8_t* out)
{
    std::memcpy(out, p.shortName, NetPlayerNameSize);
    std::memcpy(out + NetPlayerNameSize, p.longName, NetPlayerNameSize);
}

void NamesUnpack(NetPlayer& p, const uint8_t* in, uint32_t size)
{
    if (size < NamesSize) return;
    std::memcpy(p.shortName, in, NetPlayerNameSize);
    std::memcpy(p.longName, in + NetPlayerNameSize, NetPlayerNameSize);
    p.shortName[NetPlayerNameSize - 1] = p.longName[NetPlayerNameSize - 1] = 0;
}

void NoDelay(int fd)
{
    const int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

void PeerLost()
{
    sSession.lost = true;
    sSession.remoteKnown = false;
    sSession.inboxFill = sSession.outboxFill = 0;
    CloseFd(sSession.peer);
}

void PeerDrop(const char* why)
{
    Dropped(sSession.peerAddress, why);
    PeerLost();
}

// Hands the socket what the outbox holds, as much as it takes now.
void OutboxFlush()
{
    Session& s = sSession;
    while (s.outboxFill > 0 && s.peer >= 0) {
        const ssize_t n = send(s.peer, s.outbox, s.outboxFill, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        if (n <= 0) {
            PeerLost();
            return;
        }
        std::memmove(s.outbox, s.outbox + n, s.outboxFill - static_cast<uint32_t>(n));
        s.outboxFill -= static_cast<uint32_t>(n);
    }
}

// A message to the peer; it waits in the outbox for what the socket does not
// take. A peer that has not taken the previous one yet has let the socket's
// whole buffer fill up: it reads too slowly and is dropped.
bool PeerSend(uint16_t kind, const void* body, uint32_t size)
{
    Session& s = sSession;
    OutboxFlush();
    if (s.peer < 0) return false;
    if (s.outboxFill > 0) {
        PeerDrop("it does not read what is sent to it");
        return false;
    }
    s.outboxFill = MessagePack(s.outbox, kind, body, size);
    OutboxFlush();
    return s.peer >= 0;
}

// The first message of an accepted connection: an enumeration is answered and
// closed, the first join becomes the peer, anything else is refused.
void FirstMessageAnswer(Pending& p)
{
    Session& s = sSession;
    const uint16_t kind = MessageKind(p.in);
    if (kind == KindEnumerate) {
        uint8_t info[SessionInfoSize];
        const uint32_t players = s.remoteKnown ? 2 : 1;
        std::memcpy(info, &players, 4);
        std::memcpy(info + 4, s.name, NetNameSize);
        SendNow(p.fd, KindSessionInfo, info, sizeof info);
        CloseFd(p.fd);
        return;
    }
    if (kind != KindJoin || s.peer >= 0) {
        SendNow(p.fd, KindRefused, nullptr, 0);
        CloseFd(p.fd);
        return;
    }
    uint8_t names[NamesSize];
    NamesPack(s.local, names);
    if (!SendNow(p.fd, KindWelcome, names, sizeof names)) {
        CloseFd(p.fd);
        return;
    }
    s.remote = NetPlayer{2, {}, {}, nullptr};
    NamesUnpack(s.remote, p.in.bytes + HeaderSize, MessageLength(p.in));
    s.remoteKnown = true;
    s.lost = false;
    s.peer = p.fd;
    s.peerAddress = p.from;
    s.inboxFill = s.outboxFill = 0;
    p.fd = -1;
    NoDelay(s.peer);
}

void PendingStep(Pending& p, uint32_t now)
{
    switch (MessageTake(p.fd, p.in, FirstMessageMax)) {
    case Take::Whole:
        FirstMessageAnswer(p);
        return;
    case Take::Closed:
        CloseFd(p.fd);  // gone without a word: nothing to tell
        return;
    case Take::TooLong:
        Dropped(p.from, "its first message is longer than any");
        CloseFd(p.fd);
        return;
    case Take::More:
        if (now - p.since >= FirstMessageWaitMs) {
            Dropped(p.from, "its first message did not come whole in time");
            CloseFd(p.fd);
        }
        return;
    }
}

// The host takes new connections into free slots and moves each one on by
// what has arrived; nothing here waits.
void HostPoll()
{
    Session& s = sSession;
    if (!s.host || s.listener < 0) return;
    const uint32_t now = Now();
    for (Pending& p : s.pending) {
        if (p.fd >= 0) continue;
        socklen_t size = sizeof p.from;
        p.fd = accept4(s.listener, reinterpret_cast<sockaddr*>(&p.from), &size, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (p.fd < 0) break;
        p.since = now;
        p.in.fill = 0;
    }
    for (Pending& p : s.pending)
        if (p.fd >= 0) PendingStep(p, now);
}

void SessionPump()
{
    HostPoll();
    OutboxFlush();
}

// One question to one port and its answer, made side by side with others.
struct Probe {
    int fd = -1;
    uint16_t port;
    bool connected;
    bool answered;
    sockaddr_in to;
    MessageIn in;
};

bool ProbeStart(Probe& p, const char* address, uint16_t port)
{
    p = Probe{};
    p.port = port;
    p.to.sin_family = AF_INET;
    p.to.sin_port = htons(port);
    if (inet_pton(AF_INET, address, &p.to.sin_addr) != 1) return false;
    p.fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (p.fd < 0) return false;
    if (connect(p.fd, reinterpret_cast<sockaddr*>(&p.to), sizeof p.to) == 0) {
        p.connected = true;
    } else if (errno != EINPROGRESS) {
        CloseFd(p.fd);
        return false;
    }
    return true;
}

// Moves one probe on by what its socket reports: connected (the question is
// sent), or part of the answer arrived.
void ProbeStep(Probe& p, uint16_t askKind, const uint8_t* ask, uint32_t askSize, uint32_t answerMax)
{
    if (!p.connected) {
        int error = 0;
        socklen_t size = sizeof error;
        if (getsockopt(p.fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
            CloseFd(p.fd);  // nothing there
            return;
        }
        p.connected = true;
        if (!SendNow(p.fd, askKind, ask, askSize)) {
            CloseFd(p.fd);
            return;
        }
    }
    switch (MessageTake(p.fd, p.in, answerMax)) {
    case Take::Whole:
        p.answered = true;
        return;
    case Take::TooLong:
        Dropped(p.to, "its answer is longer than any");
        CloseFd(p.fd);
        return;
    case Take::Closed:
        CloseFd(p.fd);
        return;
    case Take::More:
        return;
    }
}

// Runs the probes until each has its whole answer or is closed, or until
// AnswerWaitMs after the start; those still waiting then are dropped.
void ProbesRun(Probe* probes, int count, uint16_t askKind, const uint8_t* ask, uint32_t askSize, uint32_t answerMax)
{
    for (Probe* p = probes; p < probes + count; ++p)
        if (p->fd >= 0 && p->connected && !SendNow(p->fd, askKind, ask, askSize)) CloseFd(p->fd);
    const uint32_t start = Now();
    for (;;) {
        pollfd fds[NetPortCount];
        Probe* of[NetPortCount];
        int n = 0;
        for (Probe* p = probes; p < probes + count && n < NetPortCount; ++p) {
            if (p->fd < 0 || p->answered) continue;
            fds[n] = pollfd{p->fd, static_cast<short>(p->connected ? POLLIN : POLLOUT), 0};
            of[n++] = p;
        }
        if (n == 0) return;
        const uint32_t spent = Now() - start;
        if (spent >= AnswerWaitMs) {
            for (int i = 0; i < n; ++i) {
                if (of[i]->connected) Dropped(of[i]->to, "it did not answer in time");
                CloseFd(of[i]->fd);
            }
            return;
        }
        const uint32_t left = AnswerWaitMs - spent;
        if (poll(fds, static_cast<nfds_t>(n), left < PollSliceMs ? static_cast<int>(left) : PollSliceMs) < 0 &&
            errno != EINTR)
            return;
        for (int i = 0; i < n; ++i)
            if (fds[i].revents != 0) ProbeStep(*of[i], askKind, ask, askSize, answerMax);
    }
}

}  // namespace

void NetPortBaseSet(uint16_t port) { sPortBase = port; }

void NetClockSet(uint32_t (*now)()) { sClock = now ? now : TimeGetMs; }

bool NetListenAddressSet(const char* address)
{
    in_addr parsed;
    if (address == nullptr || *address == 0) address = NetListenAddressDefault;
    if (std::strlen(address) >= sizeof sListenAddress || inet_pton(AF_INET, address, &parsed) != 1) {
        NameCopy(sListenAddress, sizeof sListenAddress, NetListenAddressDefault);
        return false;
    }
    NameCopy(sListenAddress, sizeof sListenAddress, address);
    return true;
}

const char* NetListenAddress() { return sListenAddress; }

int NetConnectionTableBuild()
{
    if (sTableState == 4) return 1;
    sConnections[0] = NetConnection{&sProvider, 1, NetMessageMax, 64, 2, 100000, 1};
    sConnectionCount = 1;
    sTableState = 4;
    return 1;
}

int NetConnectionCount() { return sConnectionCount; }

const NetConnection* NetConnectionGet(int index)
{
    return index >= 0 && index < sConnectionCount ? &sConnections[index] : nullptr;
}

int NetSessionsEnumerate(const NetProvider* provider, const char* address)
{
    sSessionCount = 0;
    if (provider != &sProvider || address == nullptr) return 0;
    Probe probes[NetPortCount];
    for (int i = 0; i < NetPortCount; ++i) {
        const uint16_t port = static_cast<uint16_t>(sPortBase + i);
        if (sSession.host && sSession.port == port) continue;  // our own
        ProbeStart(probes[i], address, port);
    }
    ProbesRun(probes, NetPortCount, KindEnumerate, nullptr, 0, SessionInfoSize);
    for (Probe& p : probes) {
        if (p.answered && MessageKind(p.in) == KindSessionInfo && MessageLength(p.in) == SessionInfoSize) {
            NetSessionInfo& s = sSessions[sSessionCount];
            NameCopy(s.address, sizeof s.address, address);
            s.port = p.port;
            std::memcpy(&s.players, p.in.bytes + HeaderSize, 4);
            std::memcpy(s.name, p.in.bytes + HeaderSize + 4, NetNameSize);
            s.name[NetNameSize - 1] = 0;
            s.next = nullptr;
            if (sSessionCount > 0) sSessions[sSessionCount - 1].next = &s;
            ++sSessionCount;
        }
        CloseFd(p.fd);
    }
    return 1;
}

const NetSessionInfo* NetSessionList() { return sSessionCount > 0 ? &sSessions[0] : nullptr; }

int NetSessionHost(const char* sessionName, const char* shortName, const char* longName)
{
    NetClose();
    sockaddr_in at{};
    at.sin_family = AF_INET;
    if (inet_pton(AF_INET, sListenAddress, &at.sin_addr) != 1) return 0;
    for (int i = 0; i < NetPortCount; ++i) {
        int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) return 0;
        const int one = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        at.sin_port = htons(static_cast<uint16_t>(sPortBase + i));
        if (bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 || listen(fd, PendingMax) != 0) {
            close(fd);
            continue;
        }
        sSession.listener = fd;
        sSession.port = static_cast<uint16_t>(sPortBase + i);
        sSession.open = sSession.host = true;
        sSession.lost = sSession.remoteKnown = false;
        NameCopy(sSession.name, sizeof sSession.name, sessionName);
        sSession.local = NetPlayer{1, {}, {}, nullptr};
        NameCopy(sSession.local.shortName, NetPlayerNameSize, shortName);
        NameCopy(sSession.local.longName, NetPlayerNameSize, longName);
        return 1;
    }
    return 0;
}

uint16_t NetSessionPort() { return sSession.open ? sSession.port : 0; }

int NetSessionJoin(const NetSessionInfo* session, const char* shortName, const char* longName)
{
    NetClose();
    if (session == nullptr) return 0;
    NetPlayer local{2, {}, {}, nullptr};
    NameCopy(local.shortName, NetPlayerNameSize, shortName);
    NameCopy(local.longName, NetPlayerNameSize, longName);
    uint8_t names[NamesSize];
    NamesPack(local, names);
    usleep(JoinWaitMs * 1000);
    Probe probe;
    if (!ProbeStart(probe, session->address, session->port)) return 0;
    ProbesRun(&probe, 1, KindJoin, names, sizeof names, NamesSize);
    if (!probe.answered || MessageKind(probe.in) != KindWelcome) {
        CloseFd(probe.fd);
        return 0;
    }
    sSession.open = true;
    sSession.host = sSession.lost = false;
    sSession.local = local;
    sSession.remote = NetPlayer{1, {}, {}, nullptr};
    NamesUnpack(sSession.remote, probe.in.bytes + HeaderSize, MessageLength(probe.in));
    sSession.remoteKnown = true;
    sSession.peer = probe.fd;
    sSession.peerAddress = probe.to;
    sSession.inboxFill = sSession.outboxFill = 0;
    sSession.port = session->port;
    NameCopy(sSession.name, sizeof sSession.name, session->name);
    NoDelay(sSession.peer);
    return 1;
}

int NetSessionPoll()
{
    if (!sSession.open) return 0;
    SessionPump();
    return sSession.remoteKnown && !sSession.lost ? 1 : 0;
}

int NetSend(const void* data, uint32_t size)
{
    if (!sSession.open) return NetSendNotConnected;
    SessionPump();
    if (!sSession.remoteKnown || sSession.lost || sSession.peer < 0) return NetSendNoPeer;
    if (size > NetMessageMax || (size > 0 && data == nullptr)) return NetSendFailed;
    return PeerSend(KindApplication, data, size) ? NetSendOk : NetSendFailed;
}

int NetReceive(void* buffer, uint32_t* size, const NetPlayer** sender)
{
    if (!sSession.open) return NetReceiveNotConnected;
    SessionPump();
    if (!sSession.remoteKnown || sSession.peer < 0) return NetReceiveNoPeer;
    // One read of the stream a call: a peer that never stops sending cannot
    // keep the caller here. Then whole messages are handed out.
    bool read = false;
    for (;;) {
        Session& s = sSession;
        uint32_t length = 0;
        uint16_t kind = 0;
        if (s.inboxFill >= HeaderSize) {
            std::memcpy(&length, s.inbox, 4);
            std::memcpy(&kind, s.inbox + 4, 2);
            if (length > NetMessageMax) {
                PeerDrop("it sent a message longer than any");
                return NetReceiveNoPeer;
            }
        }
        if (s.inboxFill < HeaderSize || s.inboxFill < HeaderSize + length) {
            if (read || s.inboxFill == sizeof s.inbox) return NetReceiveNothing;
            read = true;
            const ssize_t n = recv(s.peer, s.inbox + s.inboxFill, sizeof s.inbox - s.inboxFill, MSG_DONTWAIT);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                PeerLost();
                return NetReceiveNoPeer;
            }
            if (n > 0) s.inboxFill += static_cast<uint32_t>(n);
            continue;
        }
        const uint8_t* body = s.inbox + HeaderSize;
        int result = -1;
        if (kind == KindApplication) {
            if (buffer == nullptr || size == nullptr || *size < length) {
                result = NetReceiveNothing;  // it does not fit: dropped
            } else {
                std::memcpy(buffer, body, length);
                *size = length;
                if (sender) *sender = &s.remote;
                result = NetReceiveOk;
            }
        } else if (kind == NetMessagePlayerNames) {
            NamesUnpack(s.remote, body, length);
        }
        const uint32_t used = HeaderSize + length;
        std::memmove(s.inbox, s.inbox + used, s.inboxFill - used);
        s.inboxFill -= used;
        if (result >= 0) return result;
    }
}

const NetPlayer* NetPlayerFirst() { return sSession.remoteKnown ? &sSession.remote : nullptr; }

void NetClose()
{
    CloseFd(sSession.peer);
    CloseFd(sSession.listener);
    for (Pending& p : sSession.pending) CloseFd(p.fd);
    sSession.open = sSession.host = sSession.lost = sSession.remoteKnown = false;
    sSession.inboxFill = sSession.outboxFill = 0;
    sSessionCount = 0;
}
