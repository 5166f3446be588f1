// The MIDI side: the synthesizer kind from the system's client list, and the
// sequencer commands, which fail cleanly since no MIDI file player exists.
#include <gtest/gtest.h>
#include "tests/TempDir.h"
#include "zpk/Midi.h"
#include "zpk/SoundStream.h"

namespace {

TEST(Midi, DeviceKindFromTheClientList) {
    struct Case {
        const char* list;
        uint32_t kind;
    } cases[] = {
        {nullptr, 0},
        {"Client info\nClient   0 : \"System\" [Kernel]\nClient  14 : \"Midi Through\" [Kernel]\n", 0},
        {"Client 128 : \"TiMidity\" [User]\n", 1},
        {"Client  17 : \"OPL3 FM synth\" [Kernel]\nClient 128 : \"TiMidity\" [User]\n", 2},
        {"Client  17 : \"OPL3 FM synth\" [Kernel]\nClient  20 : \"AWE Wave Table Synth\" [Kernel]\n"
         "Client  21 : \"OPL3 FM\" [Kernel]\n", 3},
    };
    TempDir dir;
    for (const Case& c : cases) {
        const std::string path = dir / "clients";
        if (c.list) dir.Write("clients", c.list);
        gMidiClientListPath = c.list ? path.c_str() : "/nonexistent/clients";
        MidiStart();
        EXPECT_EQ(gMidiDeviceKind, c.kind) << (c.list ? c.list : "no list");
        // No MIDI file player: the music cannot open, and nothing claims to play.
        EXPECT_EQ(MusicOpen((dir / "tune.mid").c_str()), 0);
        EXPECT_EQ(MusicPlayFromStart(), 0);
        EXPECT_EQ(MusicIsPlaying(), 0);
        EXPECT_EQ(MidiVolumeSet(0x80008000), 0);
        MidiStop();
    }
    char reply[16];
    EXPECT_EQ(MciSendString("close all", reply, sizeof reply), 0u);
    EXPECT_NE(MciSendString("delete everything", reply, sizeof reply), 0u);
    EXPECT_NE(MciSendString(nullptr, reply, sizeof reply), 0u);
}

}  // namespace
