// The check that a ride type's generated routines show exactly what its rows
// list: images, support types and top pieces, tunnels, clearances, mirrors
// and the set of drawn pieces.
#include <bitset>
#include <cstdio>
#include "trackdraw/TrackPaintRows.h"

namespace {

// Collects, over all four directions and tiles of one piece, what its steps show. Images are kept
// by their low 16 bits; wooden and metal types and segments are kept as 16-bit masks of their low
// 4 bits; tops and clearances go in 64-entry sets.
struct Seen {
    std::bitset<0x10000> track, support, fixed;
    uint16_t woodenTypes = 0;
    bool lowFoot = false, plainFoot = false;
    uint16_t lowFootTypes = 0;
    uint16_t metalTypes = 0, metalSegments = 0;
    bool metalNoDiagonal = false, metalPlain = false;
    std::bitset<64> tops, clearances;
};

void StepsSee(const TrackPaintRoutine& routine, Seen& seen) {
    for (uint8_t i = 0; i < routine.count; i++) {
        const TrackPaintStep& s = routine.steps[i];
        switch (s.op) {
        case TrackPaintOpAddParent:
        case TrackPaintOpAddWithBox:
        case TrackPaintOpAddChild:
        case TrackPaintOpAttach: {
            // Animated frames lie outside the rows' lists.
            if (s.test == TrackPaintTestTicks) break;
            uint32_t image = s.image;
            // Stations list their platforms without fence.
            if (s.test == TrackPaintTestEntranceBeside) image += s.amount;
            // Masking keeps only the image id, dropping colour bits, so the image compares with
            // the row's bare ids.
            image &= 0xFFFF;
            // Track and track-one-colour images share the track set; support-coloured and fixed
            // images each have their own set.
            if (s.imageKind == TrackPaintImageSupport) seen.support.set(image);
            else if (s.imageKind == TrackPaintImageFixed) seen.fixed.set(image);
            else seen.track.set(image);
            break;
        }
        case TrackPaintOpWooden:
        case TrackPaintOpWoodenLowFoot:
            seen.woodenTypes = static_cast<uint16_t>(seen.woodenTypes | (1u << (s.param & 15)));
            if (s.op == TrackPaintOpWoodenLowFoot)
                seen.lowFootTypes = static_cast<uint16_t>(seen.lowFootTypes | (1u << (s.param & 15)));
            (s.op == TrackPaintOpWoodenLowFoot ? seen.lowFoot : seen.plainFoot) = true;
            // Only non-zero top pieces are recorded, taken modulo 64.
            if (s.segments) seen.tops.set(s.segments & 63);
            break;
        case TrackPaintOpMetal:
        case TrackPaintOpMetalNoDiagonal:
            // Metal supports hold their type in b and their segment in a.
            seen.metalTypes = static_cast<uint16_t>(seen.metalTypes | (1u << (s.b & 15)));
            seen.metalSegments = static_cast<uint16_t>(seen.metalSegments | (1u << (s.a & 15)));
            (s.op == TrackPaintOpMetalNoDiagonal ? seen.metalNoDiagonal : seen.metalPlain) = true;
            break;
        // Clearances are recorded in units of 8, so a raise of 48 sets entry 6.
        case TrackPaintOpRaiseBase: seen.clearances.set(static_cast<size_t>(s.z / 8) & 63); break;
        default: break;
        }
    }
}

void RoutineSee(const TrackPaintRoutine& routine, Seen& seen) {
    // A plain routine is read as it stands; a dispatch is read tile by tile, skipping null tiles.
    if (routine.tileCount == 0) {
        StepsSee(routine, seen);
        return;
    }
    for (uint8_t t = 0; t < routine.tileCount; t++)
        if (routine.tiles[t]) StepsSee(*routine.tiles[t], seen);
}

// Tunnel sets compared as (offset, kind) pairs, and the vertical shaft.
bool TunnelsAgree(const TrackPaintRow& row, const TrackPaintDirectionTable& table) {
    // Marks which of the row's tunnel entries some step matched.
    bool listed[3] = {false, false, false};
    bool shaft = false;
    for (int r = 0; r < 4; r++) {
        const TrackPaintRoutine& d = table.directions[r];
        // A plain routine counts as one tile, which is the routine itself.
        int tiles = d.tileCount ? d.tileCount : 1;
        for (int t = 0; t < tiles; t++) {
            const TrackPaintRoutine* routine = d.tileCount ? d.tiles[t] : &d;
            for (uint8_t i = 0; routine && i < routine->count; i++) {
                const TrackPaintStep& s = routine->steps[i];
                if (s.op == TrackPaintOpVerticalTunnel) {
                    if (!row.verticalTunnel || s.z != row.verticalTunnelOffset) return false;
                    shaft = true;
                }
                if (s.op != TrackPaintOpTunnel) continue;
                bool found = false;
                for (int e = 0; e < row.tunnelCount; e++)
                    if (row.tunnelOffset[e] == s.z && row.tunnelKind[e] == s.segments) found = listed[e] = true;
                if (!found) return false;
            }
        }
    }
    // Every tunnel the row lists must appear somewhere, and the shaft must appear exactly when the
    // row has one.
    for (int e = 0; e < row.tunnelCount; e++)
        if (!listed[e]) return false;
    return shaft == row.verticalTunnel;
}

}  // namespace

bool TrackPaintRowsCheck(const TrackPaintRowText* rows, int rowCount, const TrackPaintElementTable& table,
                         char* message, int messageSize) {
    // Every table is built before any is read. On a failure, message gets "name: what" and the
    // function returns false; on success the message is emptied.
    TrackPaintTablesBuild();
    std::bitset<TrackPaintPieceCount> listed;
    for (int i = 0; i < rowCount; i++) {
        const TrackPaintRowText& text = rows[i];
        TrackPaintRow row;
        const char* error = "";
        auto fail = [&](const char* what) {
            std::snprintf(message, static_cast<size_t>(messageSize), "%s: %s", text.name, what);
            return false;
        };
        if (!TrackPaintRowParse(text, rows, rowCount, row, &error)) return fail(error);
        if (row.piece >= table.count || table.pieces[row.piece] == nullptr) return fail("not drawn");
        listed.set(row.piece);
        const TrackPaintDirectionTable& mine = *table.pieces[row.piece];
        // Mirror rows are compared by identity, not by images. Direction r must reuse the twin's
        // direction (r + turn) & 3: with turn 1, direction 3 is the twin's direction 0. Tile k
        // must be the same routine as the twin's tile order[k].
        if (row.aliasOf >= 0) {
            const TrackPaintDirectionTable* twin = table.pieces[row.aliasOf];
            if (twin == nullptr) return fail("twin not drawn");
            for (int r = 0; r < 4; r++) {
                const TrackPaintRoutine& a = mine.directions[r];
                const TrackPaintRoutine& b = twin->directions[(r + row.turn) & 3];
                if (a.tileCount != b.tileCount) return fail("mirror tile count");
                if (a.tileCount == 0 && (a.steps != b.steps || a.count != b.count)) return fail("mirror routine");
                for (int k = 0; k < a.tileCount; k++)
                    if (a.tiles[k] != b.tiles[row.order[k]]) return fail("mirror tile order");
            }
            continue;
        }
        Seen seen;
        for (int r = 0; r < 4; r++) {
            const TrackPaintRoutine& d = mine.directions[r];
            // A single-tile piece must be a plain routine; a piece of n tiles must dispatch over
            // exactly n.
            if (d.tileCount != (row.tiles > 1 ? row.tiles : 0)) return fail("tile count");
            RoutineSee(d, seen);
        }
        std::bitset<0x10000> want;
        for (int k = 0; k < row.trackCount; k++) want.set(row.track[k]);
        // Comparing whole sets fails on an image that is missing and on one that is extra.
        if (want != seen.track) return fail("track images");
        want.reset();
        for (int k = 0; k < row.supportCount; k++) want.set(row.support[k]);
        if (want != seen.support) return fail("support-coloured images");
        want.reset();
        for (int k = 0; k < row.fixedCount; k++) want.set(row.fixed[k]);
        if (want != seen.fixed) return fail("plain images");
        if (seen.woodenTypes != row.woodenTypes) return fail("support types");
        // When the row gives low-foot to only some of its types, the low-foot type mask must match
        // exactly. Otherwise only the foot kind is checked: no plain-foot step on a low-foot row,
        // and no low-foot step on a plain-foot row.
        bool mixed = row.lowFootTypes != 0 && row.lowFootTypes != row.woodenTypes;
        if (mixed ? seen.lowFootTypes != row.lowFootTypes : (row.lowFoot ? seen.plainFoot : seen.lowFoot))
            return fail("support kind");
        if (seen.metalTypes != row.metalTypes || seen.metalSegments != row.metalSegments)
            return fail("metal supports");
        // Plain metal steps are allowed only when the row lists plain segments, and no-diagonal
        // steps only when the row allows them.
        if ((seen.metalPlain && row.metalPlainSegments == 0) || (seen.metalNoDiagonal && !row.metalNoDiagonal))
            return fail("metal support kind");
        std::bitset<64> tops;
        for (uint8_t top : row.topByDirection)
            if (top) tops.set(top);
        if (tops != seen.tops) return fail("top pieces");
        if (!TunnelsAgree(row, mine)) return fail("tunnels");
        std::bitset<64> clearances;
        for (int k = 0; k < row.clearanceCount; k++) clearances.set(row.clearance[k] / 8);
        if (clearances != seen.clearances) return fail("clearances");
    }
    // Every drawn piece, mirrors included, must have a row.
    for (int p = 0; p < table.count; p++)
        if (table.pieces[p] != nullptr && !listed.test(static_cast<size_t>(p))) {
            std::snprintf(message, static_cast<size_t>(messageSize), "piece %d drawn without a row", p);
            return false;
        }
    // An empty buffer is left untouched.
    if (messageSize > 0) message[0] = 0;
    return true;
}
