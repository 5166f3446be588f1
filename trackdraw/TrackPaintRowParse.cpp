// Reads the columns of a committed drawing row.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "trackdraw/TrackPaintRows.h"

namespace {

// Returns the first character that is not a space, comma or semicolon. Because a ';' is skipped
// here, callers that split on ';' must stop at it before calling this again.
const char* Skip(const char* p) {
    while (*p == ' ' || *p == ',' || *p == ';') p++;
    return p;
}

// "0xA-0xB, 0xC" into a list; a leading "S " is left to the caller.
bool ImagesRead(const char* p, uint16_t* out, uint8_t& count, int capacity) {
    // Each pass reads one entry, either a single hex value or an inclusive range, and appends it
    // after any values already counted. For example, "0x10-0x12" adds 0x10, 0x11 and 0x12, so
    // count grows by 3.
    while (*(p = Skip(p))) {
        // Every entry must begin with "0x" once separators are skipped. Any other text makes the
        // whole column fail.
        if (std::strncmp(p, "0x", 2) != 0) return false;
        char* end;
        unsigned long first = std::strtoul(p, &end, 16), last = first;
        p = end;
        if (*p == '-') {
            last = std::strtoul(p + 1, &end, 16);
            p = end;
        }
        // A reversed range fails, and so does one spanning more than 64 steps. Capacity limits the
        // total across all entries, so an overflow fails rather than being cut short.
        if (last < first || last - first > 64) return false;
        for (unsigned long i = first; i <= last; i++) {
            if (count >= capacity) return false;
            out[count++] = static_cast<uint16_t>(i);
        }
        // A ';' directly after an entry ends the read, and the rest of the text is not looked at.
        if (*p == ';') return true;
    }
    return true;
}

}  // namespace

// Fills row from one text row. The rows array is searched only to resolve the name in a "turned
// by" mirror. On failure, *error names the column, and row may be left partly filled.
bool TrackPaintRowParse(const TrackPaintRowText& text, const TrackPaintRowText* rows, int rowCount,
                        TrackPaintRow& row, const char** error) {
    // Clearing the row first makes every count, bit mask and flag start at zero, so the loops
    // below only ever add to them.
    std::memset(&row, 0, sizeof row);
    row.piece = text.piece;
    row.tiles = text.tiles;
    row.aliasOf = -1;
    // Tiles must be 1 to 16, because order and clearance hold 16 entries.
    if (text.tiles == 0 || text.tiles > 16) return *error = "tiles", false;
    const char* turned = std::strstr(text.trackImages, " turned by ");
    if (turned != nullptr) {
        size_t length = static_cast<size_t>(turned - text.trackImages);
        // The name before " turned by " must equal a row's name exactly, length included. If
        // several rows match, the last one wins.
        for (int i = 0; i < rowCount; i++)
            if (std::strlen(rows[i].name) == length && std::strncmp(rows[i].name, text.trackImages, length) == 0)
                row.aliasOf = rows[i].piece;
        if (row.aliasOf < 0) return *error = "mirror of an unknown piece", false;
        const char* p = turned + std::strlen(" turned by ");
        // Only the low two bits are kept, so "turned by 5" gives turn 1. Text with no number reads
        // as 0.
        row.turn = static_cast<uint8_t>(std::strtoul(p, nullptr, 10) & 3);
        // Identity by default, so tile k draws as tile k unless a tiles list follows.
        for (int k = 0; k < 16; k++) row.order[k] = static_cast<uint8_t>(k);
        const char* tiles = std::strstr(p, "tiles ");
        if (tiles != nullptr) {
            p = tiles + 6;
            // Exactly text.tiles numbers are read, each below the tile count, separated by commas
            // or spaces. With 3 tiles, "tiles 2,1,0" gives order {2,1,0,3,4,...}.
            for (int k = 0; k < text.tiles; k++) {
                char* end;
                unsigned long t = std::strtoul(p, &end, 10);
                if (end == p || t >= text.tiles) return *error = "tile order", false;
                row.order[k] = static_cast<uint8_t>(t);
                p = end + (*end == ',');
            }
        }
        // A mirror row reads none of the other columns.
        return true;
    }
    if (!ImagesRead(text.trackImages, row.track, row.trackCount, 40)) return *error = "track images", false;
    // "-" means no lift. Otherwise at most two signed values split by '/' are read, so "-16/8"
    // gives {-16, 8}; anything after the second is ignored.
    if (std::strcmp(text.lift, "-") != 0) {
        const char* p = text.lift;
        while (*p && row.liftCount < 2) {
            char* end;
            row.lift[row.liftCount++] = static_cast<int16_t>(std::strtol(p, &end, 10));
            if (end == p) return *error = "lift", false;
            p = *end == '/' ? end + 1 : end;
        }
    }
    // Groups are split by ';'. A group led by "S " goes to support-coloured images, and any other
    // group goes to fixed images.
    if (std::strcmp(text.otherImages, "-") != 0) {
        const char* p = text.otherImages;
        while (*(p = Skip(p))) {
            bool support = p[0] == 'S' && p[1] == ' ';
            if (support) p += 2;
            const char* stop = std::strchr(p, ';');
            // The group is copied into its own buffer so ImagesRead sees only this group. A group
            // of 96 characters or more fails.
            char part[96];
            size_t n = stop ? static_cast<size_t>(stop - p) : std::strlen(p);
            if (n >= sizeof part) return *error = "other images", false;
            std::memcpy(part, p, n);
            part[n] = 0;
            // "0x20000000 0x91CC-0x91CD": images drawn with those constant bits.
            uint32_t flags = 0;
            char* q = part;
            if (!support && std::strncmp(q, "0x", 2) == 0) {
                char* end;
                unsigned long value = std::strtoul(q, &end, 16);
                // Only a leading value above 0xFFFF that is followed by a space counts as flags. A
                // value of 0xFFFF or less is read as the group's first image.
                if (value > 0xFFFF && *end == ' ') {
                    flags = static_cast<uint32_t>(value);
                    q = end;
                }
            }
            uint8_t before = row.fixedCount;
            bool ok = support ? ImagesRead(q, row.support, row.supportCount, 32)
                              : ImagesRead(q, row.fixed, row.fixedCount, 16);
            if (!ok) return *error = "other images", false;
            // The flags go only to the fixed images this group added, which start at index before.
            for (uint8_t k = before; k < row.fixedCount; k++) row.fixedFlags[k] = flags;
            // This moves p to the ';' or to the end, and Skip passes the ';' on the next pass.
            p += n;
        }
    }
    // "wooden [low-foot ]t[ top x,y]; ..."
    // "metal [no-diag ]t seg s[,s...]; ..."
    const char* p = std::strcmp(text.supports, "-") == 0 ? "" : text.supports;
    while (*(p = Skip(p))) {
        if (std::strncmp(p, "metal ", 6) == 0) {
            p += 6;
            // "no-diag" on any clause sets the row-wide flag and keeps that clause's segments out
            // of metalPlainSegments.
            bool noDiagonal = std::strncmp(p, "no-diag ", 8) == 0;
            if (noDiagonal) {
                row.metalNoDiagonal = true;
                p += 8;
            }
            char* end;
            unsigned long type = std::strtoul(p, &end, 10);
            // The type must be 0 to 10 and be followed by " seg ".
            if (end == p || type > 10 || std::strncmp(end, " seg ", 5) != 0) return *error = "support type", false;
            p = end + 5;
            row.metalTypes = static_cast<uint16_t>(row.metalTypes | (1u << type));
            for (;;) {
                unsigned long segment = std::strtoul(p, &end, 10);
                // Segments run 0 to 8, with at most 8 metal columns in the whole row.
                if (end == p || segment > 8 || row.metalCount >= 8) return *error = "support segment", false;
                row.metalType[row.metalCount] = static_cast<uint8_t>(type);
                row.metalSegment[row.metalCount++] = static_cast<uint8_t>(segment);
                row.metalSegments = static_cast<uint16_t>(row.metalSegments | (1u << segment));
                if (!noDiagonal)
                    row.metalPlainSegments = static_cast<uint16_t>(row.metalPlainSegments | (1u << segment));
                p = end;
                // Segments are separated by commas. "metal 3 seg 1,4" adds columns (3,1) and
                // (3,4), sets bit 3 of metalTypes and bits 1 and 4 of metalSegments.
                if (*p != ',') break;
                p++;
            }
            continue;
        }
        // Any clause that is not metal must be wooden, or the column fails.
        if (std::strncmp(p, "wooden ", 7) != 0) return *error = "supports", false;
        p += 7;
        bool lowFoot = std::strncmp(p, "low-foot ", 9) == 0;
        if (lowFoot) {
            row.lowFoot = true;
            p += 9;
        }
        char* end;
        unsigned long type = std::strtoul(p, &end, 10);
        // Wooden types run 0 to 11.
        if (end == p || type > 11) return *error = "support type", false;
        if (lowFoot) row.lowFootTypes = static_cast<uint16_t>(row.lowFootTypes | (1u << type));
        row.woodenTypes = static_cast<uint16_t>(row.woodenTypes | (1u << type));
        p = end;
        if (std::strncmp(p, " top ", 5) == 0) {
            // A straight pair's even type serves r = 0 and 2, its odd type
            // r = 1 and 3.
            unsigned long first = std::strtoul(p + 5, &end, 10);
            // The single character between the two numbers is passed over without being checked,
            // as in "top 5,7".
            unsigned long second = std::strtoul(end + 1, &end, 10);
            if (first == 0 || first > 48 || second > 48) return *error = "top piece", false;
            // Type 2 with "top 5,7" sets topByDirection[0]=5 and [2]=7. An odd type sets [1] and
            // [3] instead.
            row.topByDirection[type & 1] = static_cast<uint8_t>(first);
            row.topByDirection[(type & 1) + 2] = static_cast<uint8_t>(second);
            p = end;
        }
    }
    if (std::strcmp(text.tunnels, "-") != 0) {
        p = text.tunnels;
        while (*(p = Skip(p))) {
            char* end;
            // "V h" sets the single vertical tunnel, and a later "V" replaces the earlier one.
            if (p[0] == 'V' && p[1] == ' ') {
                long offset = std::strtol(p + 2, &end, 10);
                if (end == p + 2) return *error = "vertical tunnel", false;
                row.verticalTunnel = true;
                row.verticalTunnelOffset = static_cast<int16_t>(offset);
                p = end;
                continue;
            }
            long offset = std::strtol(p, &end, 10);
            // Each plain entry is "offset kN", with at most 3 per row. "-16 k2" gives offset -16,
            // kind 2.
            if (end == p || std::strncmp(end, " k", 2) != 0 || row.tunnelCount >= 3) return *error = "tunnels", false;
            unsigned long kind = std::strtoul(end + 2, &end, 10);
            if (kind > 11) return *error = "tunnel kind", false;
            row.tunnelOffset[row.tunnelCount] = static_cast<int8_t>(offset);
            row.tunnelKind[row.tunnelCount++] = static_cast<uint8_t>(kind);
            p = end;
        }
    }
    p = text.clearance;
    // Clearances are split by '/', each 0 to 255. Values after the sixteenth are ignored.
    while (*p && row.clearanceCount < 16) {
        char* end;
        unsigned long c = std::strtoul(p, &end, 10);
        if (end == p || c > 255) return *error = "clearance", false;
        row.clearance[row.clearanceCount++] = static_cast<uint8_t>(c);
        p = *end == '/' ? end + 1 : end;
    }
    // Clearance is the one column that may not be empty.
    if (row.clearanceCount == 0) return *error = "clearance", false;
    return true;
}

void TrackPaintRowParseOrStop(const TrackPaintRowText& text, const TrackPaintRowText* rows, int rowCount,
                              TrackPaintRow& row) {
    const char* error = "";
    if (TrackPaintRowParse(text, rows, rowCount, row, &error)) return;
    std::fprintf(stderr, "track-drawing row \"%s\" (piece %d) does not read: %s\n", text.name, text.piece, error);
    // A row that does not read stops the program rather than returning.
    std::abort();
}
