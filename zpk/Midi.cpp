// MIDI output. The kind of synthesizer comes from the system's list of MIDI
// clients; the command strings drive one sequencer device named MUSIC, which
// plays a MIDI file through the player. The output volume is ours: it scales
// every channel's volume, and what the game set is put back at the end.
#include "zpk/Midi.h"
#include "zpk/MidiPlayer.h"
#include "zpk/SoundStream.h"
#include <cstdio>
#include <cstring>
#include <strings.h>

constexpr const char* MidiClientListSystem = "/proc/asound/seq/clients";
// 0 means no MIDI device: every command that needs one then fails and the volume calls do nothing.
uint32_t gMidiDeviceKind;
// Can be pointed at another file before MidiStart; MidiStateReset points it back.
const char* gMidiClientListPath = MidiClientListSystem;

namespace {
// The codes MciSendString returns; 0 is success.
constexpr uint32_t MciErrorUnrecognised = 261;
constexpr uint32_t MciErrorNoDevice = 263;
constexpr uint32_t MciErrorFileNotFound = 275;
constexpr uint32_t MciErrorInvalidFile = 296;
// An open command is recognised only when it ends with exactly this.
constexpr const char* MciOpenSuffix = " type sequencer alias MUSIC";
constexpr uint32_t MidiKindSynth = 1, MidiKindFm = 2, MidiKindWavetable = 3;

// The volume at MidiStart is put back by MidiStop, and only when MidiVolumeSet ran in between.
bool sVolumeSaved, sVolumeChanged;
constexpr uint32_t VolumeFull = 0xFFFFFFFFu;
uint32_t sVolume = VolumeFull, sVolumeSavedValue;
bool sMusicOpen;
bool sMusicPlaying;

bool Contains(const char* text, const char* word) { return strcasestr(text, word) != nullptr; }
}  // namespace

// Reads each "Client" line's quoted name and skips the system's own clients. The strongest kind
// seen wins, whatever the order: "OPL3 FM synth" then "AWE Wave Table" gives 2, then 3. A missing
// list or one with no remaining client gives 0.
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
        // Names longer than 127 characters are clipped.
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
    MidiPlayerClose();
    sMusicOpen = false;
    sMusicPlaying = false;
}

// Only the exact command forms below are understood; anything else is unrecognised. The reply is
// emptied first, so a failed status leaves no stale text.
uint32_t MciSendString(const char* command, char* reply, uint32_t replySize) {
    if (reply && replySize) reply[0] = 0;
    if (!command) return MciErrorUnrecognised;
    if (std::strcmp(command, "close all") == 0) {
        MciCloseAll();
        return 0;
    }
    const size_t length = std::strlen(command), suffix = std::strlen(MciOpenSuffix);
    // The path is what lies between "open " and the suffix and must not be empty. It is loaded
    // before anything closes, so a file that fails to load leaves the song already open untouched.
    if (std::strncmp(command, "open ", 5) == 0 && length > 5 + suffix &&
        std::strcmp(command + length - suffix, MciOpenSuffix) == 0) {
        if (gMidiDeviceKind == 0) return MciErrorNoDevice;
        char path[300];
        // A path of 300 characters or more is reported as not found.
        if (length - 5 - suffix >= sizeof path) return MciErrorFileNotFound;
        std::memcpy(path, command + 5, length - 5 - suffix);
        path[length - 5 - suffix] = 0;
        MidiSong song;
        uint32_t code = MidiFileLoad(path, song);
        if (code == MidiFileCannotOpen) return MciErrorFileNotFound;
        if (code != MidiFileOk) return MciErrorInvalidFile;
        MidiPlayerClose();
        sMusicPlaying = false;
        if (!MidiPlayerOpen(std::move(song))) return MciErrorNoDevice;
        sMusicOpen = true;
        return 0;
    }
    const bool fromStart = std::strcmp(command, "play MUSIC from 0") == 0;
    // The first letter tells stop ('s') from the two plays ('p').
    if (fromStart || std::strcmp(command, "play MUSIC") == 0 || std::strcmp(command, "stop MUSIC") == 0) {
        if (!sMusicOpen) return MciErrorNoDevice;
        if (command[0] == 's') MidiPlayerStop();
        else if (fromStart) MidiPlayerPlayFromStart();
        else MidiPlayerResume();
        sMusicPlaying = command[0] == 'p';
        return 0;
    }
    if (std::strcmp(command, "status MUSIC mode") == 0) {
        if (!sMusicOpen) return MciErrorNoDevice;
        // The song ends on its own too.
        if (!MidiPlayerIsPlaying()) sMusicPlaying = false;
        if (reply && replySize) std::snprintf(reply, replySize, "%s", sMusicPlaying ? "playing" : "stopped");
        return 0;
    }
    return MciErrorUnrecognised;
}

// The low and high halves are averaged into one 16-bit level: 0xFFFF0000 gives (0 + 0xFFFF) / 2 =
// 0x7FFF, and VolumeFull gives 0xFFFF. Without a device it returns 0 and keeps the stored volume.
int32_t MidiVolumeSet(uint32_t volume) {
    if (gMidiDeviceKind == 0) return 0;
    sVolume = volume;
    sVolumeChanged = true;
    MidiPlayerVolumeSet(static_cast<uint16_t>(((volume & 0xFFFF) + (volume >> 16)) / 2));
    return 1;
}

uint32_t MidiVolumeGet() { return gMidiDeviceKind == 0 ? 0 : sVolume; }

// The volume held now, full unless set earlier, is what MidiStop restores.
void MidiStart() {
    // Without an output to play to there is no MIDI device at all.
    gMidiDeviceKind = gMidiOutput ? MidiDeviceKindDetect() : 0;
    MciCloseAll();
    sVolumeSaved = gMidiDeviceKind != 0;
    sVolumeSavedValue = sVolume;
    sVolumeChanged = false;
}

// Restoring through MidiVolumeSet marks the volume as changed again, so both flags are cleared
// only afterwards.
void MidiStop() {
    MciCloseAll();
    if (sVolumeSaved && sVolumeChanged) MidiVolumeSet(sVolumeSavedValue);
    sVolumeSaved = sVolumeChanged = false;
}

// Everything is closed first, so after a failed open no song is open. A path long enough to cut
// the command short loses the suffix and is refused as unrecognised.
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

// The reply is compared only when the status command succeeded.
int32_t MusicIsPlaying() {
    char mode[32];
    return MciSendString("status MUSIC mode", mode, sizeof mode) == 0 && std::strcmp(mode, "playing") == 0 ? 1 : 0;
}

// MidiStop runs while the device kind is still known, so a changed volume is restored before
// everything is forgotten.
void MidiStateReset() {
    // A test may have left the client list pointing into memory it freed.
    MidiStop();
    gMidiDeviceKind = 0;
    gMidiClientListPath = MidiClientListSystem;
    sVolume = VolumeFull;
    sVolumeSavedValue = 0;
    MidiPlayerOutputReset();
}
