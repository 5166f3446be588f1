// The MIDI side: the synthesizer kind from the system's client list, the
// MIDI file reader, and the sequencer commands playing a small song into a
// fake output that logs every message with its time.
#include <gtest/gtest.h>
#include "tests/TempDir.h"
#include "zpk/Midi.h"
#include "zpk/MidiFile.h"
#include "zpk/MidiPlayer.h"
#include "zpk/SoundStream.h"
#include <string>
#include <vector>

namespace {

// One message caught by the fake output: the time the player gave it and a copy of its bytes. The
// defaulted equality lets a whole log be compared with one EXPECT_EQ.
struct Sent {
    uint64_t time;
    std::vector<uint8_t> bytes;
    bool operator==(const Sent&) const = default;
};
// Every message sent through FakeOutput, in order. Tests compare it whole, by count, or from an
// index on.
std::vector<Sent> sLog;
// While false, the fake open fails and leaves the open count alone, so a test can act as if no
// output is usable.
bool sFakeOpens = true;
// Opens minus closes. An open succeeds only when it takes this from 0 to 1, so a second open with
// no close in between fails. TearDown expects it back at 0.
int sFakeOpen;

// The open lambda short-circuits: with sFakeOpens false it returns false before counting. The send
// lambda copies the n bytes with their time into sLog, and close lowers the count.
const MidiOutput FakeOutput = {
    [] { return sFakeOpens && ++sFakeOpen == 1; },
    [](const uint8_t* b, uint32_t n, uint64_t time) { sLog.push_back({time, std::vector<uint8_t>(b, b + n)}); },
    [] { sFakeOpen--; },
};

// Writes a 4-character id, then the body length as four big-endian bytes, then the body; for
// example "skip" gets the length bytes 00 00 00 04. The id is always read as exactly four
// characters.
std::string Chunk(const char* id, const std::string& body) {
    std::string s(id, 4);
    for (int i = 3; i >= 0; i--) s += static_cast<char>(body.size() >> (8 * i));
    return s + body;
}
// Each int is narrowed to one char, so values from 0 to 255 become single bytes.
std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) s += static_cast<char>(v);
    return s;
}
// The high bytes of format and track count are always written as 0, so only their low byte is
// kept: 65535 tracks is written as 0x00FF, that is 255. The division is split into its high and
// low bytes, so 96 becomes 0x00 0x60 and 0xE728 becomes 0xE7 0x28.
std::string Header(int format, int tracks, int division) {
    return Chunk("MThd", Bytes({0, format, 0, tracks, division >> 8, division & 0xFF}));
}

// Format 1, 96 ticks a quarter note. Track 0: the tempo halves at tick 96.
// Track 1: a program, a note with its end in running status, a system
// exclusive message and a text (both skipped), a second note, the volume.
const std::string TempoTrack = Bytes({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,   // 500000
                                      0x60, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90,   // 250000 at 96
                                      0x60, 0xFF, 0x2F, 0x00});                   // end at 192
// Deltas count ticks since the previous event; 0x30 is 48. With 500000 microseconds a quarter up
// to tick 96, tick 48 falls at 48/96 × 500000 = 250000. At 250000 after that, tick 144 falls at
// 500000 + 48/96 × 250000 = 625000 and tick 192 at 750000. The three bytes at tick 48 reuse status
// 0x90, so they are logged as 0x90 0x3C 0x00.
const std::string NoteTrack = Bytes({0x00, 0xC0, 0x05,                            // program 5
                                     0x00, 0x90, 0x3C, 0x64,                      // note on
                                     0x30, 0x3C, 0x00,                            // running status, at 48
                                     0x00, 0xF0, 0x03, 0x01, 0x02, 0xF7,          // sysex
                                     0x00, 0xFF, 0x01, 0x03, 'a', 'b', 'c',       // text
                                     0x30, 0x90, 0x40, 0x50,                      // at 96
                                     0x30, 0xB0, 0x07, 0x40,                      // volume 64, at 144
                                     0x30, 0x80, 0x40, 0x00,                      // at 192
                                     0x00, 0xFF, 0x2F, 0x00});
// The header counts two tracks, but an unknown "XTRA" chunk sits between them. Its length field
// lets the reader skip it.
const std::string Song = Header(1, 2, 96) + Chunk("MTrk", TempoTrack) + Chunk("XTRA", "skip") + Chunk("MTrk", NoteTrack);

// The sixteen channels' reset and volume sent when the song starts.
std::vector<Sent> ChannelsReset(uint8_t volume) {
    // Sixteen pairs at time 0: controller 121 and then controller 7 set to the given volume, 32
    // messages in all.
    std::vector<Sent> s;
    for (uint8_t c = 0; c < 16; c++) {
        s.push_back({0, {uint8_t(0xB0 | c), 121, 0}});
        s.push_back({0, {uint8_t(0xB0 | c), 7, volume}});
    }
    return s;
}

// Each test starts with the fake output installed, the clock period at 0, an empty log, a client
// list naming one synthesizer and the song on disk. Only then does MidiStart run.
struct MidiPlay : ::testing::Test {
    TempDir dir;
    std::string clients;
    void SetUp() override {
        gMidiOutput = &FakeOutput;
        gMidiClockPeriod = 0;  // the test moves the time
        sLog.clear();
        sFakeOpens = true;
        sFakeOpen = 0;
        dir.Write("clients", "Client 128 : \"Software synth\" [User]\n");
        // Kept as a member because gMidiClientListPath holds a pointer into its buffer for the
        // whole test.
        clients = dir / "clients";
        gMidiClientListPath = clients.c_str();
        dir.Write("song.mid", Song);
        // Called last, after the output and the client-list path are set, since MidiStart reads
        // both.
        MidiStart();
    }
    void TearDown() override {
        // Stopping before restoring the host output lets the close reach the fake, so the open
        // count can return to 0.
        MidiStop();
        EXPECT_EQ(sFakeOpen, 0);  // every open output closed again
        gMidiOutput = HostMidiOutput();
        gMidiClockPeriod = 5;
    }
    // Copies the messages logged from index from onward; from must not exceed sLog.size().
    std::vector<Sent> Since(size_t from) { return std::vector<Sent>(sLog.begin() + long(from), sLog.end()); }
};

// Each case gives a client list (nullptr meaning a path that does not exist), whether an output is
// installed, and the device kind MidiStart must report.
TEST(Midi, DeviceKindFromTheClientList) {
    struct Case {
        const char* list;
        bool output;
        uint32_t kind;
    } cases[] = {
        {nullptr, true, 0},
        {"Client info\nClient   0 : \"System\" [Kernel]\nClient  14 : \"Midi Through\" [Kernel]\n", true, 0},
        {"Client 128 : \"TiMidity\" [User]\n", true, 1},
        {"Client 128 : \"TiMidity\" [User]\n", false, 0},  // built without a sequencer
        {"Client  17 : \"OPL3 FM synth\" [Kernel]\nClient 128 : \"TiMidity\" [User]\n", true, 2},
        {"Client  17 : \"OPL3 FM synth\" [Kernel]\nClient  20 : \"AWE Wave Table Synth\" [Kernel]\n"
         "Client  21 : \"OPL3 FM\" [Kernel]\n", true, 3},
    };
    TempDir dir;
    dir.Write("tune.mid", Song);
    for (const Case& c : cases) {
        const std::string path = dir / "clients";
        if (c.list) dir.Write("clients", c.list);
        gMidiClientListPath = c.list ? path.c_str() : "/nonexistent/clients";
        // With no output installed the kind stays 0, even with a synthesizer in the list.
        gMidiOutput = c.output ? &FakeOutput : nullptr;
        sFakeOpens = true;  // another test may have left the output refusing
        sFakeOpen = 0;
        MidiStart();
        EXPECT_EQ(gMidiDeviceKind, c.kind) << (c.list ? c.list : "no list");
        // Without a device the music cannot open, and nothing claims to play.
        const int32_t device = c.kind != 0;
        EXPECT_EQ(MusicOpen((dir / "tune.mid").c_str()), device);
        EXPECT_EQ(MusicPlayFromStart(), device);
        EXPECT_EQ(MusicIsPlaying(), device);
        EXPECT_EQ(MidiVolumeSet(0x80008000), device);
        MidiStop();
        // After MidiStop nothing plays, whatever the case.
        EXPECT_EQ(MusicIsPlaying(), 0);
    }
    gMidiOutput = HostMidiOutput();
    char reply[16];
    // MciSendString returns 0 for "close all", and nonzero for an unknown command or a null one.
    EXPECT_EQ(MciSendString("close all", reply, sizeof reply), 0u);
    EXPECT_NE(MciSendString("delete everything", reply, sizeof reply), 0u);
    EXPECT_NE(MciSendString(nullptr, reply, sizeof reply), 0u);
}

TEST_F(MidiPlay, SongPlaysItsMessagesOnTime) {
    ASSERT_EQ(MusicOpen((dir / "song.mid").c_str()), 1);
    EXPECT_TRUE(sLog.empty());
    ASSERT_EQ(MusicPlayFromStart(), 1);
    std::vector<Sent> expected = ChannelsReset(100);
    // Ticks 0 and 48 at 500000 microseconds a quarter, 96 to 192 at 250000.
    expected.insert(expected.end(), {{0, {0xC0, 0x05}},
                                     {0, {0x90, 0x3C, 0x64}},
                                     {250000, {0x90, 0x3C, 0x00}},
                                     {500000, {0x90, 0x40, 0x50}},
                                     {625000, {0xB0, 0x07, 0x40}},
                                     {750000, {0x80, 0x40, 0x00}}});
    // Nothing is sent before its time.
    MidiPlayerAdvance(249999);
    // 34 = the 32 reset messages + the program change + the note on, all at time 0. The note end
    // at 250000 is still 1 microsecond away.
    EXPECT_EQ(sLog.size(), 34u);
    // Reaching 250000 exactly releases the running-status note end.
    MidiPlayerAdvance(1);
    EXPECT_EQ(sLog.size(), 35u);
    EXPECT_EQ(MusicIsPlaying(), 1);
    // 1000000 more microseconds carry past the song's end at 750000.
    for (int i = 0; i < 10; i++) MidiPlayerAdvance(100000);
    EXPECT_EQ(sLog, expected);
    // The song has ended on its own.
    EXPECT_EQ(MusicIsPlaying(), 0);
    // The position stops at the song's length, 750000, not at the 1250000 microseconds advanced.
    EXPECT_EQ(MidiPlayerPosition(), 750000u);
}

TEST_F(MidiPlay, StopResumeAndVolume) {
    ASSERT_EQ(MusicOpen((dir / "song.mid").c_str()), 1);
    ASSERT_EQ(MusicPlayFromStart(), 1);
    // 300000 lies after the note end at 250000 and before the next note at 500000.
    MidiPlayerAdvance(300000);
    size_t mark = sLog.size();
    // Stopping sends controllers 120 and 123 on each channel, stamped with the stopped position.
    ASSERT_EQ(MusicStop(), 1);
    EXPECT_EQ(MusicIsPlaying(), 0);
    std::vector<Sent> silence;
    for (uint8_t c = 0; c < 16; c++) {
        silence.push_back({300000, {uint8_t(0xB0 | c), 120, 0}});
        silence.push_back({300000, {uint8_t(0xB0 | c), 123, 0}});
    }
    EXPECT_EQ(Since(mark), silence);
    // Stopped, time does not move.
    MidiPlayerAdvance(1000000);
    // Only the 32 stop messages since mark; the advance sent nothing.
    EXPECT_EQ(sLog.size(), mark + 32);

    // Half the volume scales every channel's own volume.
    mark = sLog.size();
    // Each channel's volume is sent again: 50, half the 100 the reset gave.
    ASSERT_EQ(MidiVolumeSet(0x80008000), 1);
    EXPECT_EQ(MidiVolumeGet(), 0x80008000u);
    std::vector<Sent> half;
    for (uint8_t c = 0; c < 16; c++) half.push_back({300000, {uint8_t(0xB0 | c), 7, 50}});
    EXPECT_EQ(Since(mark), half);

    // Resumed, it goes on from where it stopped.
    ASSERT_EQ(MusicResume(), 1);
    EXPECT_EQ(MusicIsPlaying(), 1);
    mark = sLog.size();
    MidiPlayerAdvance(400000);
    // From 300000 to 700000 the note at 500000 and the volume at 625000 come out. The song's 0x40
    // is halved to 0x20, and the end at 750000 is not reached.
    EXPECT_EQ(Since(mark), (std::vector<Sent>{{500000, {0x90, 0x40, 0x50}}, {625000, {0xB0, 0x07, 0x20}}}));

    // From the start again: the reset carries the lowered volume.
    mark = sLog.size();
    ASSERT_EQ(MusicPlayFromStart(), 1);
    // Skips the first 32 messages MusicPlayFromStart logs and takes the next 32, the channel
    // reset.
    std::vector<Sent> again(sLog.begin() + long(mark) + 32, sLog.begin() + long(mark) + 64);
    EXPECT_EQ(again, ChannelsReset(50));

    // The volume the game found is put back at the end.
    MidiStop();
    // MidiStop sets back 0xFFFFFFFF, the volume read before the test changed it.
    EXPECT_EQ(MidiVolumeGet(), 0xFFFFFFFFu);
    EXPECT_EQ(MusicIsPlaying(), 0);
}

TEST_F(MidiPlay, NoOutputToPlayToFailsCleanly) {
    sFakeOpens = false;
    char reply[16];
    // The open command fails because the fake output refuses to open.
    EXPECT_NE(MciSendString(("open " + (dir / "song.mid") + " type sequencer alias MUSIC").c_str(), reply, 16), 0u);
    EXPECT_EQ(MusicPlayFromStart(), 0);
    EXPECT_EQ(MusicIsPlaying(), 0);
    EXPECT_EQ(MusicOpen((dir / "missing.mid").c_str()), 0);
    // No failed path sent any message.
    EXPECT_TRUE(sLog.empty());
}

TEST(MidiFile, DamagedFilesRefused) {
    // An end-of-track event at delta 0, added so that otherwise valid tracks close properly.
    const std::string end = Bytes({0x00, 0xFF, 0x2F, 0x00});
    struct Case {
        const char* what;
        std::string file;
        uint32_t error;
    } cases[] = {
        {"not a MIDI file", Chunk("RIFF", Bytes({0, 0, 0, 1, 0, 96})) + Chunk("MTrk", end), MidiFileNotMidi},
        {"short header", Chunk("MThd", Bytes({0, 0, 0, 1})) + Chunk("MTrk", end), MidiFileBadHeader},
        {"header past the file", Header(0, 1, 96).replace(4, 4, Bytes({0, 0, 1, 0})) + Chunk("MTrk", end),
         MidiFileBadHeader},
        {"format 3", Header(3, 1, 96) + Chunk("MTrk", end), MidiFileBadHeader},
        {"format 0, two tracks", Header(0, 2, 96) + Chunk("MTrk", end) + Chunk("MTrk", end), MidiFileBadHeader},
        {"no tracks", Header(1, 0, 96), MidiFileBadHeader},
        {"absurd track count", Header(1, 65535, 96) + Chunk("MTrk", end), MidiFileBadHeader},
        {"division 0", Header(0, 1, 0) + Chunk("MTrk", end), MidiFileBadHeader},
        {"bad frame rate", Header(0, 1, 0xE928) + Chunk("MTrk", end), MidiFileBadHeader},
        {"a track missing", Header(1, 2, 96) + Chunk("MTrk", end) + Chunk("XTRA", end), MidiFileTruncated},
        {"chunk past the file", Header(0, 1, 96) + Chunk("MTrk", end).replace(4, 4, Bytes({0x7F, 0, 0, 0})),
         MidiFileTruncated},
        {"no end of track", Header(0, 1, 96) + Chunk("MTrk", Bytes({0x00, 0x90, 0x3C, 0x64})), MidiFileTruncated},
        {"note cut short", Header(0, 1, 96) + Chunk("MTrk", Bytes({0x00, 0xFF, 0x01, 0x01, 'x', 0x00, 0x90, 0x3C})),
         MidiFileTruncated},
        {"data without status", Header(0, 1, 96) + Chunk("MTrk", Bytes({0x00, 0x3C, 0x64}) + end), MidiFileBadEvent},
        {"running status after sysex",
         Header(0, 1, 96) + Chunk("MTrk", Bytes({0x00, 0x90, 0x3C, 0x64, 0x00, 0xF0, 0x01, 0xF7, 0x00, 0x3C, 0x00}) + end),
         MidiFileBadEvent},
        {"five-byte delta", Header(0, 1, 96) + Chunk("MTrk", Bytes({0x81, 0x81, 0x81, 0x81, 0x01}) + end),
         MidiFileBadEvent},
        {"meta past the track", Header(0, 1, 96) + Chunk("MTrk", Bytes({0x00, 0xFF, 0x01, 0x7F, 'a'})) + end,
         MidiFileTruncated},
        {"sysex past the track", Header(0, 1, 96) + Chunk("MTrk", Bytes({0x00, 0xF0, 0x8F, 0xFF, 0xFF, 0x7F})),
         MidiFileTruncated},
        {"tempo of two bytes", Header(0, 1, 96) + Chunk("MTrk", Bytes({0x00, 0xFF, 0x51, 0x02, 0x07, 0xA1}) + end),
         MidiFileBadEvent},
        {"tempo 0", Header(0, 1, 96) + Chunk("MTrk", Bytes({0x00, 0xFF, 0x51, 0x03, 0, 0, 0}) + end),
         MidiFileBadEvent},
        {"unknown status", Header(0, 1, 96) + Chunk("MTrk", Bytes({0x00, 0xF4}) + end), MidiFileBadEvent},
        {"status as data", Header(0, 1, 96) + Chunk("MTrk", Bytes({0x00, 0x90, 0x3C, 0x90}) + end), MidiFileBadEvent},
    };
    // Each delta FF FF FF 7F is the largest four-byte length, 0x0FFFFFFF ticks, followed by a
    // program change; 17 of them add up past the limit. The "five-byte delta" case shows that four
    // bytes is the most accepted.
    std::string ticks;  // 17 deltas of the largest size pass what can be timed
    for (int i = 0; i < 17; i++) ticks += Bytes({0xFF, 0xFF, 0xFF, 0x7F, 0xC0, 0x01});
    MidiSong song;
    // MidiFileParse fills song and returns one of the MidiFile codes; a failure message names the
    // case.
    for (const Case& c : cases) EXPECT_EQ(MidiFileParse(reinterpret_cast<const uint8_t*>(c.file.data()), c.file.size(), song), c.error) << c.what;
    const std::string longSong = Header(0, 1, 96) + Chunk("MTrk", ticks + end);
    EXPECT_EQ(MidiFileParse(reinterpret_cast<const uint8_t*>(longSong.data()), longSong.size(), song), MidiFileTooLong);
    // Every shortened copy of a good song is refused.
    ASSERT_EQ(MidiFileParse(reinterpret_cast<const uint8_t*>(Song.data()), Song.size(), song), MidiFileOk);
    EXPECT_EQ(song.length, 750000u);
    // Every prefix from 0 bytes up to one byte short is refused, so a cut anywhere is caught, even
    // inside the header.
    for (size_t n = 0; n < Song.size(); n++)
        EXPECT_NE(MidiFileParse(reinterpret_cast<const uint8_t*>(Song.data()), n, song), MidiFileOk) << n;
}

TEST(MidiFile, FormatsAndTimeDivisions) {
    // A note at tick 48 in each case.
    const std::string track = Chunk("MTrk", Bytes({0x30, 0x90, 0x3C, 0x64, 0x00, 0xFF, 0x2F, 0x00}));
    // In "25 frames of 40 ticks", 0xE7 is −25 and 0x28 is 40, giving 1000 ticks a second, so tick
    // 48 is 48000. In 29.97 frames of 2 ticks, tick 48 is 24 frames × 1001/30000 s = 800800. In
    // format 2 the second track starts at the first's end, 250000, so its note comes at 500000.
    struct Case {
        const char* what;
        std::string file;
        std::vector<uint64_t> times;
    } cases[] = {
        {"96 a quarter at the default tempo", Header(0, 1, 96) + track, {250000}},
        {"25 frames of 40 ticks", Header(0, 1, 0xE728) + track, {48000}},
        {"29.97 frames of 2 ticks", Header(0, 1, 0xE302) + track, {800800}},
        {"format 1 plays tracks together", Header(1, 2, 96) + track + track, {250000, 250000}},
        {"format 2 plays them in turn", Header(2, 2, 96) + track + track, {250000, 500000}},
    };
    for (const Case& c : cases) {
        MidiSong song;
        ASSERT_EQ(MidiFileParse(reinterpret_cast<const uint8_t*>(c.file.data()), c.file.size(), song), MidiFileOk) << c.what;
        std::vector<uint64_t> times;
        // Only the notes become events; the end-of-track meta adds none.
        for (const MidiEvent& e : song.events) times.push_back(e.time);
        EXPECT_EQ(times, c.times) << c.what;
    }
}

}  // namespace
