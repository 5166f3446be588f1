// MIDI output. The kind of synthesizer comes from the system's list of MIDI
// clients; the command strings drive one sequencer device named MUSIC. We
// have no MIDI file player and no access to the MIDI volume, so opening a
// MIDI file and setting the volume fail cleanly and nothing is put back.
#include "zpk/Midi.h"
#include "zpk/SoundStream.h"
#include <cstdio>
#include <cstring>
#include <strings.h>

uint32_t gMidiDeviceKind;
const char* gMidiClientListPath = "/proc/asound/seq/clients";

namespace {
constexpr uint32_t MciErrorUnrecognised = 261;
constexpr uint32_t MciErrorNoDevice = 263;
constexpr uint32_t MciErrorCannotLoad = 266;
constexpr uint32_t MidiKindSynth = 1, MidiKindFm = 2, MidiKindWavetable = 3;

bool sVolumeSaved;
bool sMusicOpen;
bool sMusicPlaying;

bool Contains(const char* text, const char* word) { return strcasestr(text, word) != nullptr; }
}  // namespace

uint32_t MidiDeviceKindDetect() {
    uint32_t kind = 0;
    FILE* f = std::fopen(gMidiClientListPath, "r");
    if (!f) return 0;
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
        // Client lines: Client  NN : "Name" [Kernel]
        if (std::strncmp(line, "Client", 6) != 0) continue;
        const char* open = std::strchr(line, '"');
        const char* close = open ? std::strchr(open + 1, '"') : nullptr;
        if (!open || !close) continue;
        char name[128];
        const size_t n = static_cast<size_t>(close - open - 1) < sizeof name - 1 ? static_cast<size_t>(close - open - 1) : sizeof name - 1;
        std::memcpy(name, open + 1, n);
        name[n] = 0;
        if (Contains(name, "System") || Contains(name, "Midi Through") || Contains(name, "Announce")) continue;
        if (Contains(name, "AWE")) kind = MidiKindWavetable;
        else if (Contains(name, "OPL") || Contains(name, "FM")) {
            if (kind != MidiKindWavetable) kind = MidiKindFm;
        } else if (kind == 0) kind = MidiKindSynth;
    }
    std::fclose(f);
    return kind;
}

void MciCloseAll() {
    sMusicOpen = false;
    sMusicPlaying = false;
}

uint32_t MciSendString(const char* command, char* reply, uint32_t replySize) {
    if (reply && replySize) reply[0] = 0;
    if (!command) return MciErrorUnrecognised;
    if (std::strcmp(command, "close all") == 0) {
        MciCloseAll();
        return 0;
    }
    if (std::strncmp(command, "open ", 5) == 0 && std::strstr(command, " type sequencer alias MUSIC")) {
        // No MIDI file player: a file cannot be loaded, with or without a synthesizer.
        return gMidiDeviceKind == 0 ? MciErrorNoDevice : MciErrorCannotLoad;
    }
    if (std::strncmp(command, "play MUSIC", 10) == 0 || std::strcmp(command, "stop MUSIC") == 0) {
        if (!sMusicOpen) return MciErrorNoDevice;
        sMusicPlaying = command[0] == 'p';
        return 0;
    }
    if (std::strcmp(command, "status MUSIC mode") == 0) {
        if (!sMusicOpen) return MciErrorNoDevice;
        if (reply && replySize) std::snprintf(reply, replySize, "%s", sMusicPlaying ? "playing" : "stopped");
        return 0;
    }
    return MciErrorUnrecognised;
}

int32_t MidiVolumeSet(uint32_t) { return 0; }
uint32_t MidiVolumeGet() { return 0; }

void MidiStart() {
    gMidiDeviceKind = MidiDeviceKindDetect();
    MciCloseAll();
    sVolumeSaved = false;  // the system's MIDI volume cannot be read here
}

void MidiStop() {
    MciCloseAll();
    if (sVolumeSaved) sVolumeSaved = false;
}

int32_t MusicOpen(const char* path) {
    MciCloseAll();
    char command[300];
    std::snprintf(command, sizeof command, "open %s type sequencer alias MUSIC", path ? path : "");
    if (MciSendString(command, nullptr, 0) != 0) return 0;
    sMusicOpen = true;
    return 1;
}

int32_t MusicPlayFromStart() { return MciSendString("play MUSIC from 0", nullptr, 0) == 0 ? 1 : 0; }
int32_t MusicStop() { return MciSendString("stop MUSIC", nullptr, 0) == 0 ? 1 : 0; }
int32_t MusicResume() { return MciSendString("play MUSIC", nullptr, 0) == 0 ? 1 : 0; }

int32_t MusicIsPlaying() {
    char mode[32];
    return MciSendString("status MUSIC mode", mode, sizeof mode) == 0 && std::strcmp(mode, "playing") == 0 ? 1 : 0;
}
