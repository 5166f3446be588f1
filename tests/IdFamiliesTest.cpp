// Text ids and sound ids are defined once, in their family's header: this
// scans the source tree for local copies and for one value under two names.
#include <gtest/gtest.h>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Definition {
    std::string type;  // the constexpr's type, "" for an enum member
    std::string name;
    long value;
};

std::string Trimmed(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

bool IsIdentifier(const std::string& s) {
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

// A decimal or 0x literal, or -1.
long LiteralValue(const std::string& s) {
    if (s.empty() || !std::isdigit(static_cast<unsigned char>(s[0]))) return -1;
    size_t used = 0;
    const long value = std::stol(s, &used, 0);
    return used == s.size() ? value : -1;
}

// "Name = literal", or nothing.
bool NameValue(const std::string& part, std::string& name, long& value) {
    const size_t eq = part.find('=');
    if (eq == std::string::npos) return false;
    name = Trimmed(part.substr(0, eq));
    value = LiteralValue(Trimmed(part.substr(eq + 1)));
    return IsIdentifier(name) && value >= 0;
}

// The integer constants a line defines: constexpr declarations (one or more
// names) and enum members written as "Name = literal".
std::vector<Definition> DefinitionsOf(std::string line) {
    std::vector<Definition> out;
    if (const size_t c = line.find("//"); c != std::string::npos) line.erase(c);
    std::istringstream words(line);
    std::string word, type;
    while (words >> word && (word == "static" || word == "inline")) {}
    if (word == "constexpr" || word == "const") {
        if (!(words >> type)) return out;
        std::string rest;
        std::getline(words, rest);
        const size_t end = rest.find(';');
        if (end == std::string::npos) return out;
        std::istringstream parts(rest.substr(0, end));
        for (std::string part; std::getline(parts, part, ',');) {
            std::string name;
            long value;
            if (NameValue(part, name, value)) out.push_back({type, name, value});
        }
        return out;
    }
    // An enum member: indented, one name, ends the line (with or without a comma).
    if (line.empty() || (line[0] != ' ' && line[0] != '\t')) return out;
    std::string member = Trimmed(line);
    if (!member.empty() && member.back() == ',') member.pop_back();
    std::string name;
    long value;
    if (member.find_first_of(";(){}") == std::string::npos && NameValue(member, name, value) &&
        std::isupper(static_cast<unsigned char>(name[0])))
        out.push_back({"", name, value});
    return out;
}

bool HasPrefix(const std::string& name, const char* prefix) {
    const size_t n = std::strlen(prefix);
    return name.size() > n && name.compare(0, n, prefix) == 0 && std::isupper(static_cast<unsigned char>(name[n]));
}

struct Family {
    const char* header;   // relative to the source tree
    const char* idType;   // a constant of this type is an id of the family
    std::vector<const char*> prefixes;  // a name with one of these, an upper-case letter next
    long valueEnd;        // ids run from 0 below this
    std::map<std::string, long> names;  // read from the header
};

bool IsBound(const std::string& name) {
    for (const char* suffix : {"Count", "Max", "Size"})
        if (name.size() > std::strlen(suffix) && name.compare(name.size() - std::strlen(suffix), std::string::npos, suffix) == 0)
            return true;
    return false;
}

// Why a definition outside the family header is a copy of one of its ids, or "".
std::string Violation(const Family& f, const Definition& d) {
    if (f.names.count(d.name)) return "redefines " + d.name;
    if (d.value < 0 || d.value >= f.valueEnd || IsBound(d.name)) return "";
    if (d.type == f.idType) return "defines an id of type " + d.type;
    for (const char* prefix : f.prefixes)
        if (HasPrefix(d.name, prefix)) return "defines " + d.name + " outside " + f.header;
    return "";
}

std::vector<Family> Families() {
    std::vector<Family> families;
    families.push_back({"engine/StringIds.h", "StringId", {"String", "Tip"}, 2953, {}});
    families.push_back({"ui/SoundIds.h", "SoundId", {"Sound"}, 48, {}});
    return families;
}

std::vector<std::string> ReadLines(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

const fs::path SourceDir = QVN_SOURCE_DIR;

// The family's names and values from its header; duplicate values reported.
std::vector<std::string> ReadFamily(Family& f) {
    std::vector<std::string> problems;
    std::map<long, std::string> byValue;
    for (const std::string& line : ReadLines(SourceDir / f.header)) {
        for (const Definition& d : DefinitionsOf(line)) {
            if (!d.type.empty() && d.type != f.idType) continue;  // enum members and typed ids
            if (IsBound(d.name)) continue;
            auto [it, fresh] = byValue.emplace(d.value, d.name);
            if (!fresh) problems.push_back(std::string(f.header) + ": " + std::to_string(d.value) + " is both " + it->second + " and " + d.name);
            f.names[d.name] = d.value;
        }
    }
    return problems;
}

std::vector<std::string> ScanTree(const std::vector<Family>& families) {
    std::vector<std::string> problems;
    for (const char* folder : {"zpk", "engine", "world", "render", "ui", "people", "park", "rides", "trackdraw", "game",
                               "updater", "datagen", "bench", "tests"}) {
        if (!fs::exists(SourceDir / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(SourceDir / folder)) {
            const fs::path& path = entry.path();
            if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp")) continue;
            const std::string relative = fs::relative(path, SourceDir).generic_string();
            if (relative == "tests/IdFamiliesTest.cpp") continue;  // its samples are copies on purpose
            const std::vector<std::string> lines = ReadLines(path);
            for (size_t i = 0; i < lines.size(); ++i) {
                for (const Definition& d : DefinitionsOf(lines[i])) {
                    for (const Family& f : families) {
                        if (relative == f.header) continue;
                        // The platform layer numbers its own devices and streams.
                        if (relative.rfind("zpk/", 0) == 0 && std::string(f.idType) == "SoundId" && f.names.count(d.name) == 0)
                            continue;
                        const std::string why = Violation(f, d);
                        if (!why.empty()) problems.push_back(relative + ":" + std::to_string(i + 1) + ": " + why);
                    }
                }
            }
        }
    }
    return problems;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::ostringstream out;
    for (const std::string& l : lines) out << l << "\n";
    return out.str();
}

TEST(IdFamilies, EachValueHasOneNameInItsHeader) {
    std::vector<Family> families = Families();
    for (Family& f : families) {
        const std::vector<std::string> problems = ReadFamily(f);
        EXPECT_TRUE(problems.empty()) << Joined(problems);
        EXPECT_GT(f.names.size(), 40u) << f.header << " was not read";
    }
}

TEST(IdFamilies, NoIdIsDefinedOutsideItsHeader) {
    std::vector<Family> families = Families();
    for (Family& f : families) ReadFamily(f);
    const std::vector<std::string> problems = ScanTree(families);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// The lines a local copy takes, caught; constants that only look alike, not.
TEST(IdFamilies, LocalCopiesAreCaught) {
    std::vector<Family> families = Families();
    for (Family& f : families) ReadFamily(f);
    struct Case {
        const char* line;
        bool caught;
    };
    const Case cases[] = {
        {"constexpr uint16_t StringOffEdgeOfMap = 1112;", true},                 // a copy under the same name
        {"constexpr uint16_t StringNoRoomHere = 1112;  // \"Off edge\"", true},  // a second name
        {"static constexpr StringId NewsLocalCopy = 1997;", true},               // any name, by its type
        {"constexpr uint16_t StringCloseGlyph = 823, TipClose = 827;", true},    // two on a line
        {"constexpr uint8_t SoundBalloonPop = 33;", true},                       // sound 33's old second name
        {"    SoundPay = 13,", true},                                            // an enum member
        {"constexpr int StringTableCount = 2953;", false},
        {"constexpr uint8_t SoundSlotsMax = 6;", false},
        {"constexpr uint32_t SoundRate = 22050;", false},
        {"constexpr uint16_t ItemPriceStep = 10;", false},
        {"    gGameCommandErrorText = StringOffEdgeOfMap;", false},
    };
    for (const Case& c : cases) {
        bool caught = false;
        for (const Definition& d : DefinitionsOf(c.line))
            for (const Family& f : families) caught = caught || !Violation(f, d).empty();
        EXPECT_EQ(caught, c.caught) << c.line;
    }
}

}  // namespace
