// The sound-effect bank, mapped read-only, and the effect buffers made from
// it. Every entry is checked against the mapped length before it is used.
#include "zpk/SoundDevice.h"
#include "zpk/Files.h"
#include "zpk/StartupMessage.h"
#include "zpk/host/mixer/Mixer.h"
#include <cstring>

namespace {

// Keeps one mapped sound bank and a list of the effects made from it. SoundBankOpen bounds the
// file's length from its own offset table before mapping, and BankEntryFind checks each entry's
// head and data against the view. SoundEffectCreate copies a listed buffer of the same sample when
// it can, or else makes and fills a new mixer buffer, then appends the caller's effect to the
// list. Release unlinks an effect, and closing the bank releases every listed effect first.
// Listener settings wait as pending until a commit hands them to the mixer.
FileView sBank;
uint32_t sBankCount;
// Singly linked through SoundEffect::next over effects the callers own. The list never frees them,
// so an effect must be released before its storage goes.
SoundEffect* sListHead;
SoundEffect* sListTail;
bool sListenerOn;
// Settings stored by SoundListenerSet; the mixer sees them only when SoundListenerCommit runs.
SoundListener sListenerPending;

// Little-endian reads. The top byte is widened to uint32_t first, because shifting a promoted int
// of 128 or more left by 24 overflows int.
uint32_t Read32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

struct BankEntry {
    MixerFormat format;
    const uint8_t* pcm;
    uint32_t bytes;
};

// The entry of a sample when it lies whole inside the bank and holds plain
// PCM the mixer can play.
bool BankEntryFind(uint32_t sample, BankEntry& entry) {
    if (!sBank.data || sample >= sBankCount) return false;
    // Offsets follow the 4-byte count, so the offset of sample 2 is at bytes 12 to 15.
    const uint8_t* slot = FileViewAt(sBank, 4 + 4 * sample, 4);
    if (!slot) return false;
    uint32_t offset = Read32(slot);
    const uint8_t* head = FileViewAt(sBank, offset, SoundBankEntryHeadSize);
    if (!head) return false;
    uint32_t bytes = Read32(head);
    // The head is the 4-byte data length followed by 18 format bytes: tag, channels, rate, average
    // bytes per second, block align and bits, 22 bytes in all.
    uint16_t tag = Read16(head + 4), channels = Read16(head + 6), align = Read16(head + 16), bits = Read16(head + 18);
    uint32_t rate = Read32(head + 8), average = Read32(head + 12);
    entry.format = MixerFormat{channels, rate, bits};
    // The derived fields must agree. For example, 2 channels of 16 bits give align 4, and at 22050
    // Hz the average must then be 88200. The data must also be a nonzero whole number of blocks.
    if (tag != 1 || !MixerFormatValid(entry.format) || align != channels * bits / 8 || average != rate * align ||
        bytes == 0 || bytes % align != 0)
        return false;
    entry.pcm = FileViewAt(sBank, offset + SoundBankEntryHeadSize, bytes);
    entry.bytes = bytes;
    return entry.pcm != nullptr;
}

bool BufferFill(uint32_t buffer, const BankEntry& entry) {
    uint8_t *p1, *p2;
    uint32_t n1, n2;
    if (!MixerBufferLock(buffer, 0, MixerBufferSize(buffer), &p1, &n1, &p2, &n2)) return false;
    // Only what the sample does not cover is set to silence.
    const uint32_t n = entry.bytes < n1 ? entry.bytes : n1;
    std::memcpy(p1, entry.pcm, n);
    // 8-bit PCM is unsigned with its midpoint at 0x80; wider samples are signed, so their silence
    // is 0.
    std::memset(p1 + n, entry.format.bits == 8 ? 0x80 : 0, n1 - n);
    MixerBufferUnlock();
    return true;
}

void ListLink(SoundEffect& effect) {
    effect.next = nullptr;
    if (sListTail) sListTail->next = &effect;
    else sListHead = &effect;
    sListTail = &effect;
}

void ListUnlink(SoundEffect& effect) {
    SoundEffect* previous = nullptr;
    for (SoundEffect* e = sListHead; e; previous = e, e = e->next) {
        if (e != &effect) continue;
        if (previous) previous->next = e->next;
        else sListHead = e->next;
        // Removing the last node moves the tail back to its predecessor, or to null when the list
        // empties.
        if (sListTail == e) sListTail = previous;
        break;
    }
    effect.next = nullptr;
}

}  // namespace

// The longest bank the file's own table can use: to the end of the table,
// or past the furthest entry's head by the longest sample the mixer plays.
// Read before the bank is, in pieces; 0 when the file holds no whole table.
static uint64_t BankSizeMost(const char* path) {
    const int32_t file = FileOpenForRead(path);
    if (file == FileHandleNone) return 0;
    const int64_t size = FileSizeGet(file);
    uint8_t piece[4096];
    uint64_t most = 0;
    // The count is widened to 64 bits so 4 + 4 * count cannot overflow, and the whole table must
    // fit in the file; a count of 3 needs 16 bytes.
    if (size >= 4 && FileRead(file, piece, 4, 4) == 4 && 4 + 4 * uint64_t{Read32(piece)} <= uint64_t(size)) {
        uint64_t left = Read32(piece);
        most = 4 + 4 * left;
        while (left > 0 && most != 0) {
            // Offsets are read at most 1024 at a time, which is what fits the 4096-byte piece.
            const uint32_t n = left < sizeof piece / 4 ? static_cast<uint32_t>(left) : sizeof piece / 4;
            // A short read sets most to 0, which ends both loops and makes the open refuse the
            // bank.
            if (FileRead(file, piece, 4 * n, sizeof piece) != static_cast<int32_t>(4 * n)) most = 0;
            for (uint32_t i = 0; i < n && most != 0; i++) {
                // An entry at offset 1000 may reach 1000 + 22 + MixerBufferBytesMax. The largest
                // such reach, or the table's end if that is larger, bounds the mapping.
                const uint64_t reach = uint64_t{Read32(piece + 4 * i)} + SoundBankEntryHeadSize + MixerBufferBytesMax;
                if (reach > most) most = reach;
            }
            left -= n;
        }
    }
    FileClose(file);
    return most;
}

int32_t SoundBankOpen(const char* path) {
    // A bank that is already open is kept, not replaced, and the call gives 0.
    if (sBank.data) return 0;
    const uint64_t most = BankSizeMost(path);
    if (most == 0) return 0;
    FileViewRefusal refusal;
    uint64_t size = 0;
    FileView view = FileMapViewAtMost(path, most, &refusal, &size);
    if (refusal == FileViewRefusal::TooLarge) {
        char shown[FilePathSize * 2];
        FilePathShown(path, shown, sizeof shown);
        StartupMessage("%s is %s; the game plays without sound", shown,
                       FileTooLarge(size, most, "its samples can use").text);
        return 0;
    }
    if (!view.data) return 0;
    // The offset table must lie inside the file (read again: it may have changed).
    if (view.length < 4 || Read32(view.data) > (view.length - 4) / 4) {
        FileUnmapView(&view);
        return 0;
    }
    sBank = view;
    sBankCount = Read32(view.data);
    return 1;
}

int32_t SoundBankClose() {
    SoundEffectReleaseAll();
    if (!sBank.data) return 0;
    FileUnmapView(&sBank);
    sBank = FileView{};
    sBankCount = 0;
    return 1;
}

uint32_t SoundBankSampleCount() { return sBankCount; }

int32_t SoundEffectCreate(uint32_t sample, SoundEffect& effect, uint32_t controls, uint32_t) {
    SoundEffectRelease(effect);
    // An effect of the same sample already made is copied through MixerBufferDuplicate instead of
    // reading the bank again. The copy takes that effect's controls, and a failed copy moves on to
    // the next candidate.
    for (SoundEffect* e = sListHead; e; e = e->next) {
        if (e->buffer == 0 || e->sample != sample) continue;
        uint32_t copy = MixerBufferDuplicate(e->buffer);
        if (copy == 0) continue;
        effect.buffer = copy;
        effect.sample = e->sample;
        effect.controls = e->controls;
        effect.bytes = e->bytes;
        ListLink(effect);
        return 1;
    }
    BankEntry entry;
    // Cleared first, so each failure below leaves the effect without a buffer and off the list.
    effect.buffer = 0;
    if (!BankEntryFind(sample, entry)) return 0;
    uint32_t buffer = MixerBufferCreate(entry.format, entry.bytes);
    if (buffer == 0) return 0;
    if (!BufferFill(buffer, entry)) {
        MixerBufferRelease(buffer);
        return 0;
    }
    if (controls == SoundControls3d || controls == SoundControls3dAll) MixerBufferEnable3d(buffer);
    effect.buffer = buffer;
    effect.sample = sample;
    effect.controls = controls;
    effect.bytes = MixerBufferSize(buffer);
    ListLink(effect);
    return 1;
}

// Unlinks even an effect without a buffer: a node left on the list would be
// walked after its owner is gone.
void SoundEffectRelease(SoundEffect& effect) {
    if (effect.buffer != 0) MixerBufferRelease(effect.buffer);
    effect.buffer = 0;
    ListUnlink(effect);
}

// Each release unlinks the head, so releasing the head again and again empties the list.
void SoundEffectReleaseAll() {
    while (sListHead) SoundEffectRelease(*sListHead);
}

int32_t SoundEffectIsPlaying(const SoundEffect& effect) {
    return effect.buffer != 0 && MixerBufferIsPlaying(effect.buffer) ? 1 : 0;
}

int32_t SoundEffectPlay(SoundEffect& effect, uint32_t loop, int32_t volume, int32_t pan, uint32_t frequency) {
    if (effect.buffer == 0) return 0;
    // Frequency, pan and volume are applied before playing. Loop 0 plays once and 1 repeats; any
    // higher value only applies the settings and gives 1 without starting.
    MixerBufferSetFrequency(effect.buffer, frequency);
    MixerBufferSetPan(effect.buffer, pan);
    MixerBufferSetVolume(effect.buffer, volume);
    if (loop > 1) return 1;
    return MixerBufferPlay(effect.buffer, loop == 1) ? 1 : 0;
}

int32_t SoundEffectSetVolume(SoundEffect& effect, int32_t volume) {
    return effect.buffer != 0 && MixerBufferSetVolume(effect.buffer, volume) ? 1 : 0;
}

int32_t SoundEffectSetPan(SoundEffect& effect, int32_t pan) {
    return effect.buffer != 0 && MixerBufferSetPan(effect.buffer, pan) ? 1 : 0;
}

int32_t SoundEffectSetFrequency(SoundEffect& effect, uint32_t frequency) {
    return effect.buffer != 0 && MixerBufferSetFrequency(effect.buffer, frequency) ? 1 : 0;
}

int32_t SoundEffectReleaseIfFinished(SoundEffect& effect) {
    if (!SoundEffectIsPlaying(effect)) SoundEffectRelease(effect);
    return 0;
}

void SoundBuffersRestore() {
    for (SoundEffect* e = sListHead; e; e = e->next) {
        // Only buffers the mixer reports lost and manages to restore are refilled, each from its
        // sample's bank entry.
        if (e->buffer == 0 || !MixerBufferIsLost(e->buffer) || !MixerBufferRestore(e->buffer)) continue;
        BankEntry entry;
        if (BankEntryFind(e->sample, entry)) BufferFill(e->buffer, entry);
    }
}

void SoundEffectReleaseFinished() {
    for (SoundEffect* e = sListHead; e;) {
        // The next node is taken first because release clears the current node's link.
        SoundEffect* next = e->next;
        if (!SoundEffectIsPlaying(*e)) SoundEffectRelease(*e);
        e = next;
    }
}

int32_t SoundEffectStop(SoundEffect& effect) {
    return effect.buffer != 0 && MixerBufferStop(effect.buffer) ? 1 : 0;
}

uint32_t SoundEffectCpuOverheadRead() { return MixerCpuShare(); }

int32_t SoundEffect3dGet(const SoundEffect& effect, Sound3dBuffer& placement) {
    return effect.buffer != 0 && MixerBuffer3dGet(effect.buffer, &placement) ? 1 : 0;
}

int32_t SoundEffect3dSet(SoundEffect& effect, const Sound3dBuffer& placement) {
    return effect.buffer != 0 && MixerBuffer3dSet(effect.buffer, placement) ? 1 : 0;
}

bool SoundListenerCreate() {
    // Set before the commit because SoundListenerCommit gives 0 while the flag is off; a failed
    // commit clears it again.
    sListenerOn = true;
    sListenerPending = SoundListenerDefault;
    if (SoundListenerCommit()) return true;
    sListenerOn = false;
    return false;
}

void SoundListenerDestroy() { sListenerOn = false; }
bool SoundListenerExists() { return sListenerOn; }

int32_t SoundListenerSet(const SoundListener& listener) {
    if (!sListenerOn) return 0;
    sListenerPending = listener;
    return 1;
}

int32_t SoundListenerCommit() { return sListenerOn && MixerListenerSet(sListenerPending) ? 1 : 0; }
