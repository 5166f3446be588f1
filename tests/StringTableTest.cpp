// Tests of the text table: the quoted texts exact (tests/data/QuotedTexts.tsv),
// and a text for every id the code names.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
// libstdc++'s regex trips a false "may be used uninitialized" in its own code.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#include <string>
#include "render/StringTable.h"
#include "render/TextFormat.h"
#include "render/UserString.h"

namespace {

// "{0xNN}" stands for that byte.
std::string Decode(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); i++) {
        if (s.compare(i, 3, "{0x") == 0 && i + 5 < s.size() && s[i + 5] == '}') {
            out.push_back(static_cast<char>(std::stoi(s.substr(i + 3, 2), nullptr, 16)));
            i += 5;
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

}  // namespace

// The texts the game must show word for word (tests/data/QuotedTexts.tsv),
// with their control and colour codes.
TEST(StringTable, QuotedTextsAreExact) {
    std::ifstream in(std::filesystem::path(QVN_SOURCE_DIR) / "tests" / "data" / "QuotedTexts.tsv");
    ASSERT_TRUE(in) << "tests/data/QuotedTexts.tsv";
    std::string line;
    std::getline(in, line);  // header
    int rows = 0;
    while (std::getline(in, line)) {
        auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        int id = std::stoi(line.substr(0, tab));
        ASSERT_LT(id, StringTableCount);
        EXPECT_EQ(StringTableGet(static_cast<StringId>(id)), Decode(line.substr(tab + 1))) << "id " << id;
        rows++;
    }
    EXPECT_GT(rows, 400);
}

TEST(StringTable, TextsTheCodeNamesAreThere) {
    std::vector<StringId> used = {StringIdNameInUse, StringIdTooManyNames, 1, 1224, 1195, 1229, 2794};
    for (int i = 0; i < 8; i++) used.push_back(StringId(StringIdMonthFirst + i));
    for (int i = 0; i < 10; i++) used.push_back(StringId(StringIdCurrencyFirst + i));
    for (int type = 0; type < 49; type++) {
        used.push_back(StringId(2 + type));      // ride type names
        used.push_back(StringId(0x101 + type));  // short names in default ride names
    }
    for (StringId id : used) EXPECT_STRNE(StringTableGet(id), "") << "id " << id;
    EXPECT_STREQ(StringTableGet(2051), "March");
    EXPECT_STREQ(StringTableGet(2058), "October");
    EXPECT_STREQ(StringTableGet(0), "");
    EXPECT_STREQ(StringTableGet(StringTableCount), "");
    EXPECT_STREQ(StringTableGet(0x8000), "");
}

// Every text id the code names as a constant has a text: a missing one would
// show an empty error window or label.
TEST(StringTable, EveryNamedTextIdHasAText) {
    const std::regex named(R"(constexpr\s+(?:uint16_t|StringId)\s+((?:StringId|String)\w*)\s*=\s*(\d+)\s*;)");
    int checked = 0;
    for (const char* folder : {"engine", "world", "render", "ui", "people", "park", "rides", "trackdraw", "game"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(QVN_SOURCE_DIR) / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp") continue;
            std::ifstream in(entry.path());
            const std::string text((std::istreambuf_iterator<char>(in)), {});
            for (std::sregex_iterator m(text.begin(), text.end(), named), end; m != end; ++m) {
                const std::string name = (*m)[1];
                if (name.ends_with("Count") || name.ends_with("Max") || name.ends_with("Size")) continue;
                const long id = std::stol((*m)[2]);
                if (id == 0 || id >= StringTableCount) continue;  // none, or a user string range
                EXPECT_STRNE(StringTableGet(StringId(id)), "") << name << " = " << id << " in " << entry.path();
                checked++;
            }
        }
    }
    EXPECT_GT(checked, 100);
}
