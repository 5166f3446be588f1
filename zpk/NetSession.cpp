#include "zpk/NetSession.h"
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
constexpr int HeaderSize = 6;
constexpr int AnswerWaitMs = 1000;
constexpr int JoinWaitMs = 300;

NetProvider sProvider = {"TCP/IP", nullptr};
NetConnection sConnections[1];
int sConnectionCount;
int sTableState;  // 4 once built

NetSessionInfo sSessions[NetPortCount];
int sSessionCount;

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
    uint8_t inbox[HeaderSize + NetMessageMax];
    uint32_t inboxFill;
};
Session sSession;
uint16_t sPortBase = NetPortBase;

void CloseFd(int& fd)
{
    if (fd >= 0) close(fd);
    fd = -1;
}

void NameCopy(char* out, size_t size, const char* in)
{
    std::snprintf(out, size, "%s", in ? in : "");
}

bool WriteAll(int fd, const uint8_t* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p{fd, POLLOUT, 0};
            if (poll(&p, 1, AnswerWaitMs) <= 0) return false;
            continue;
        }
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool MessageSend(int fd, uint16_t kind, const void* body, uint32_t size)
{
    if (size > NetMessageMax) return false;
    uint8_t header[HeaderSize];
    std::memcpy(header, &size, 4);
    std::memcpy(header + 4, &kind, 2);
    return WriteAll(fd, header, HeaderSize) && WriteAll(fd, static_cast<const uint8_t*>(body), size);
}

// Reads one whole message, waiting up to waitMs; false on a closed or
// damaged stream or when nothing came.
bool MessageReadBlocking(int fd, uint16_t* kind, uint8_t* body, uint32_t* size, int waitMs)
{
    uint8_t header[HeaderSize];
    size_t have = 0;
    auto read = [&](uint8_t* out, size_t want) {
        have = 0;
        while (have < want) {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, waitMs) <= 0) return false;
            const ssize_t n = recv(fd, out + have, want - have, 0);
            if (n <= 0) return false;
            have += static_cast<size_t>(n);
        }
        return true;
    };
    if (!read(header, HeaderSize)) return false;
    uint32_t length;
    std::memcpy(&length, header, 4);
    std::memcpy(kind, header + 4, 2);
    if (length > NetMessageMax || length > *size) return false;
    if (length > 0 && !read(body, length)) return false;
    *size = length;
    return true;
}

void NamesPack(const NetPlayer& p, uint8_t* out)
{
    std::memcpy(out, p.shortName, NetPlayerNameSize);
    std::memcpy(out + NetPlayerNameSize, p.longName, NetPlayerNameSize);
}

void NamesUnpack(NetPlayer& p, const uint8_t* in, uint32_t size)
{
    if (size < 2 * NetPlayerNameSize) return;
    std::memcpy(p.shortName, in, NetPlayerNameSize);
    std::memcpy(p.longName, in + NetPlayerNameSize, NetPlayerNameSize);
    p.shortName[NetPlayerNameSize - 1] = p.longName[NetPlayerNameSize - 1] = 0;
}

int Connect(const char* address, uint16_t port)
{
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    if (inet_pton(AF_INET, address, &to.sin_addr) != 1) return -1;
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) CloseFd(fd);
    return fd;
}

void NonBlocking(int fd)
{
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL, 0) | O_NONBLOCK);
    const int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

void PeerLost()
{
    sSession.lost = true;
    sSession.remoteKnown = false;
    CloseFd(sSession.peer);
}

// One connection the host accepted: an enumeration is answered and closed,
// the first join becomes the peer, any later one is refused.
void HostAccept(int fd)
{
    uint8_t body[NetMessageMax];
    uint32_t size = sizeof body;
    uint16_t kind = 0;
    if (!MessageReadBlocking(fd, &kind, body, &size, AnswerWaitMs)) {
        close(fd);
        return;
    }
    if (kind == KindEnumerate) {
        uint8_t info[4 + NetNameSize];
        const uint32_t players = sSession.remoteKnown ? 2 : 1;
        std::memcpy(info, &players, 4);
        std::memcpy(info + 4, sSession.name, NetNameSize);
        MessageSend(fd, KindSessionInfo, info, sizeof info);
        close(fd);
        return;
    }
    if (kind != KindJoin || sSession.peer >= 0) {
        MessageSend(fd, KindRefused, nullptr, 0);
        close(fd);
        return;
    }
    uint8_t names[2 * NetPlayerNameSize];
    NamesPack(sSession.local, names);
    if (!MessageSend(fd, KindWelcome, names, sizeof names)) {
        close(fd);
        return;
    }
    sSession.remote = NetPlayer{2, {}, {}, nullptr};
    NamesUnpack(sSession.remote, body, size);
    sSession.remoteKnown = true;
    sSession.lost = false;
    sSession.peer = fd;
    NonBlocking(fd);
}

void HostPoll()
{
    if (!sSession.host || sSession.listener < 0) return;
    for (;;) {
        const int fd = accept4(sSession.listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) return;
        HostAccept(fd);
    }
}

}  // namespace

void NetPortBaseSet(uint16_t port) { sPortBase = port; }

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
    for (int i = 0; i < NetPortCount; ++i) {
        const uint16_t port = static_cast<uint16_t>(sPortBase + i);
        if (sSession.host && sSession.port == port) continue;  // our own
        int fd = Connect(address, port);
        if (fd < 0) continue;
        uint8_t body[4 + NetNameSize];
        uint32_t size = sizeof body;
        uint16_t kind = 0;
        if (MessageSend(fd, KindEnumerate, nullptr, 0) && MessageReadBlocking(fd, &kind, body, &size, AnswerWaitMs) &&
            kind == KindSessionInfo && size == sizeof body) {
            NetSessionInfo& s = sSessions[sSessionCount];
            NameCopy(s.address, sizeof s.address, address);
            s.port = port;
            std::memcpy(&s.players, body, 4);
            std::memcpy(s.name, body + 4, NetNameSize);
            s.name[NetNameSize - 1] = 0;
            s.next = nullptr;
            if (sSessionCount > 0) sSessions[sSessionCount - 1].next = &s;
            ++sSessionCount;
        }
        CloseFd(fd);
    }
    return 1;
}

const NetSessionInfo* NetSessionList() { return sSessionCount > 0 ? &sSessions[0] : nullptr; }

int NetSessionHost(const char* sessionName, const char* shortName, const char* longName)
{
    NetClose();
    for (int i = 0; i < NetPortCount; ++i) {
        int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return 0;
        const int one = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_port = htons(static_cast<uint16_t>(sPortBase + i));
        at.sin_addr.s_addr = htonl(INADDR_ANY);
        if (bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 || listen(fd, 4) != 0) {
            close(fd);
            continue;
        }
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL, 0) | O_NONBLOCK);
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

int NetSessionJoin(const NetSessionInfo* session, const char* shortName, const char* longName)
{
    NetClose();
    if (session == nullptr) return 0;
    int fd = Connect(session->address, session->port);
    if (fd < 0) return 0;
    NetPlayer local{2, {}, {}, nullptr};
    NameCopy(local.shortName, NetPlayerNameSize, shortName);
    NameCopy(local.longName, NetPlayerNameSize, longName);
    uint8_t names[2 * NetPlayerNameSize];
    NamesPack(local, names);
    uint8_t body[NetMessageMax];
    uint32_t size = sizeof body;
    uint16_t kind = 0;
    usleep(JoinWaitMs * 1000);
    if (!MessageSend(fd, KindJoin, names, sizeof names) ||
        !MessageReadBlocking(fd, &kind, body, &size, AnswerWaitMs) || kind != KindWelcome) {
        close(fd);
        return 0;
    }
    sSession.open = true;
    sSession.host = sSession.lost = false;
    sSession.local = local;
    sSession.remote = NetPlayer{1, {}, {}, nullptr};
    NamesUnpack(sSession.remote, body, size);
    sSession.remoteKnown = true;
    sSession.peer = fd;
    sSession.port = session->port;
    NameCopy(sSession.name, sizeof sSession.name, session->name);
    NonBlocking(fd);
    return 1;
}

int NetSessionPoll()
{
    if (!sSession.open) return 0;
    HostPoll();
    return sSession.remoteKnown && !sSession.lost ? 1 : 0;
}

int NetSend(const void* data, uint32_t size)
{
    if (!sSession.open) return NetSendNotConnected;
    HostPoll();
    if (!sSession.remoteKnown || sSession.lost || sSession.peer < 0) return NetSendNoPeer;
    if (size > NetMessageMax || (size > 0 && data == nullptr)) return NetSendFailed;
    if (!MessageSend(sSession.peer, KindApplication, data, size)) {
        PeerLost();
        return NetSendFailed;
    }
    return NetSendOk;
}

int NetReceive(void* buffer, uint32_t* size, const NetPlayer** sender)
{
    if (!sSession.open) return NetReceiveNotConnected;
    HostPoll();
    if (!sSession.remoteKnown || sSession.peer < 0) return NetReceiveNoPeer;
    for (;;) {
        // Take what the stream holds, then hand out whole messages.
        Session& s = sSession;
        if (s.inboxFill < sizeof s.inbox) {
            const ssize_t n = recv(s.peer, s.inbox + s.inboxFill, sizeof s.inbox - s.inboxFill, MSG_DONTWAIT);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                PeerLost();
                return NetReceiveNoPeer;
            }
            if (n > 0) s.inboxFill += static_cast<uint32_t>(n);
        }
        if (s.inboxFill < HeaderSize) return NetReceiveNothing;
        uint32_t length;
        uint16_t kind;
        std::memcpy(&length, s.inbox, 4);
        std::memcpy(&kind, s.inbox + 4, 2);
        if (length > NetMessageMax) {
            PeerLost();  // not our stream
            return NetReceiveNoPeer;
        }
        if (s.inboxFill < HeaderSize + length) return NetReceiveNothing;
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

int NetPlayerNamesSet(const char* shortName, const char* longName)
{
    if (!sSession.open) return 0;
    NameCopy(sSession.local.shortName, NetPlayerNameSize, shortName);
    NameCopy(sSession.local.longName, NetPlayerNameSize, longName);
    if (sSession.peer < 0) return 1;
    uint8_t names[2 * NetPlayerNameSize];
    NamesPack(sSession.local, names);
    return MessageSend(sSession.peer, NetMessagePlayerNames, names, sizeof names) ? 1 : 0;
}

const NetPlayer* NetPlayerFirst() { return sSession.remoteKnown ? &sSession.remote : nullptr; }

void NetClose()
{
    CloseFd(sSession.peer);
    CloseFd(sSession.listener);
    sSession.open = sSession.host = sSession.lost = sSession.remoteKnown = false;
    sSession.inboxFill = 0;
    sSessionCount = 0;
}
