// The system's MIDI output on the ALSA sequencer: our own port, connected to
// the first client that plays MIDI (not the system's own clients nor the
// pass-through). Built without ALSA, there is no output.
#include "zpk/MidiPlayer.h"

#ifdef QVN_HAVE_ALSA
#include <alsa/asoundlib.h>
#include <cstring>

namespace {

// Shared by the three entry points: AlsaClose resets all of them, and AlsaSend does nothing while
// the sequencer or the encoder is null, so a failed open leaves the output silent rather than
// half-working.
snd_seq_t* sSeq;
snd_midi_event_t* sCoder;
int sPort = -1;

// The first port of another client that takes MIDI from subscribers.
bool DestinationFind(int* client, int* port) {
    snd_seq_client_info_t* c;
    snd_seq_port_info_t* p;
    snd_seq_client_info_alloca(&c);
    snd_seq_port_info_alloca(&p);
    const int self = snd_seq_client_id(sSeq);
    snd_seq_client_info_set_client(c, -1);
    while (snd_seq_query_next_client(sSeq, c) >= 0) {
        const int id = snd_seq_client_info_get_client(c);
        const char* name = snd_seq_client_info_get_name(c);
        // Our own client is skipped so the search never connects the port to itself; a null name
        // cannot match the pass-through test.
        if (id == SND_SEQ_CLIENT_SYSTEM || id == self || (name && std::strstr(name, "Midi Through"))) continue;
        snd_seq_port_info_set_client(p, id);
        snd_seq_port_info_set_port(p, -1);
        while (snd_seq_query_next_port(sSeq, p) >= 0) {
            const unsigned caps = snd_seq_port_info_get_capability(p);
            // A port needs both write and subscribed-write capability to accept the subscription
            // made by snd_seq_connect_to; ports marked NO_EXPORT are passed over.
            const unsigned need = SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE;
            if ((caps & need) != need || (caps & SND_SEQ_PORT_CAP_NO_EXPORT)) continue;
            *client = id;
            *port = snd_seq_port_info_get_port(p);
            return true;
        }
    }
    return false;
}

void AlsaClose() {
    if (sCoder) snd_midi_event_free(sCoder);
    if (sSeq) snd_seq_close(sSeq);
    sCoder = nullptr;
    sSeq = nullptr;
    sPort = -1;
}

bool AlsaOpen() {
    // Closing first lets AlsaOpen be called again without leaking the previous sequencer and
    // encoder.
    AlsaClose();
    if (snd_seq_open(&sSeq, "default", SND_SEQ_OPEN_OUTPUT, 0) < 0) {
        sSeq = nullptr;
        return false;
    }
    snd_seq_set_client_name(sSeq, "Quorvane");
    sPort = snd_seq_create_simple_port(sSeq, "Music", SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
                                       SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    int client, port;
    // Any failed step tears everything down through AlsaClose, so no partial state outlives a
    // false return.
    if (sPort < 0 || !DestinationFind(&client, &port) || snd_seq_connect_to(sSeq, sPort, client, port) < 0 ||
        snd_midi_event_new(16, &sCoder) < 0) {
        AlsaClose();
        return false;
    }
    return true;
}

void AlsaSend(const uint8_t* bytes, uint32_t length, uint64_t) {
    if (!sSeq || !sCoder) return;
    snd_seq_event_t ev;
    snd_seq_ev_clear(&ev);
    // Resetting the encoder makes each call encode one message on its own, with nothing carried
    // over from the bytes of an earlier call.
    snd_midi_event_reset_encode(sCoder);
    // A message the encoder cannot complete or turn into an event is dropped.
    if (snd_midi_event_encode(sCoder, bytes, length, &ev) <= 0 || ev.type == SND_SEQ_EVENT_NONE) return;
    snd_seq_ev_set_source(&ev, sPort);
    snd_seq_ev_set_subs(&ev);
    // Direct events go out at once, unqueued; the timestamp argument is ignored.
    snd_seq_ev_set_direct(&ev);
    snd_seq_event_output_direct(sSeq, &ev);
}

constexpr MidiOutput AlsaOutput = {AlsaOpen, AlsaSend, AlsaClose};

}  // namespace

const MidiOutput* HostMidiOutput() { return &AlsaOutput; }

#else

const MidiOutput* HostMidiOutput() { return nullptr; }

#endif
