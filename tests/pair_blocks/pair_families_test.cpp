/*
 * Expands the pair-family table into numbered pattern rows and checks the result from several
 * sides. lines and cells split the expanded text into rows and " ; "-separated cells, and
 * expandedBlocks keys each row by its leading number. In the rows checked here, cell 0 holds
 * number, kind and copy count, then come guard, description, width, height, tag and rewrites. The
 * tests check numbering, per-terminal rewrites, tags, the exchange of ends between copies, and
 * that a row broken in one place makes loading throw RuleTableError.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "diagram/pairs/pair_families.h"
#include "diagram/pairs/pair_patterns.h"
#include "diagram/rules/rule_language.h"

namespace quendral {
namespace {

// Splits on '\n'. When no newline remains, find returns npos and substr takes the rest of the
// text; start then jumps to the end, so a final newline adds no empty row.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find('\n', start);
        result.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return result;
}

// Splits on the three-character separator " ; ". At least one cell is always returned, and the
// text after the last separator is the last cell.
std::vector<std::string> cells(const std::string& row) {
    std::vector<std::string> result;
    std::size_t start = 0;
    while (true) {
        const auto end = row.find(" ; ", start);
        result.push_back(row.substr(start, end - start));
        if (end == std::string::npos) return result;
        start = end + 3;
    }
}

// std::stoi reads only the leading digits, so "258 ㄍ 4 ; ..." is keyed 258; a repeated number
// would overwrite the earlier row and shrink the map below 304.
std::map<int, std::vector<std::string>> expandedBlocks() {
    std::map<int, std::vector<std::string>> blocks;
    for (const std::string& row : lines(expandPairFamilies(kPairFamilyTable)))
        blocks[std::stoi(row)] = cells(row);
    return blocks;
}

// 74 families of four copies and four of two give 74 × 4 + 4 × 2 = 304 blocks, numbered from 258
// up to 561.
TEST(PairFamilies, ExpandIntoBlocks258To561ByFamilyInOrder) {
    // The kinds in the order they are tried; the four two-block families are ┐ ┑ ┛ ┓.
    const std::vector<std::string> kinds = {
        "ㄍ", "ㄐ", "ㄔ", "ㄗ", "ㄧ", "ㄛ", "ㄣ", "ㄇ", "ㄋ", "ㄕ", "ㄘ", "ㄨ", "ㄜ", "ㄠ", "ㄤ", "ㄈ",
        "ㄌ", "ㄏ", "ㄒ", "ㄖ", "ㄙ", "ㄩ", "ㄝ", "ㄡ", "ㄥ", "φ",  "ψ",  "└",  "┌",  "┕",  "┍",  "┖",
        "┎",  "┗",  "┏",  "┘",  "┐",  "┙",  "┑",  "┛",  "┓",  "┤",  "├",  "┥",  "┝",  "┦",  "┞",  "┧",
        "┟",  "┨",  "┠",  "┩",  "┡",  "┪",  "┢",  "┫",  "┣",  "┴",  "┬",  "┵",  "┭",  "┶",  "┮",  "┷",
        "┯",  "┸",  "┰",  "┹",  "┱",  "┺",  "┲",  "┻",  "┳",  "╄",  "┼",  "╅",  "┽",  "〓"};
    ASSERT_EQ(kinds.size(), 78u);
    const auto blocks = expandedBlocks();
    ASSERT_EQ(blocks.size(), 304u);
    int number = 258;
    for (const std::string& kind : kinds) {
        // The two-block families take two consecutive numbers, the others four, so each kind
        // starts right after the last copy of the one before.
        const bool twoBlocks = kind == "┐" || kind == "┑" || kind == "┛" || kind == "┓";
        for (int copy = 0; copy < (twoBlocks ? 2 : 4); ++copy, ++number) {
            ASSERT_TRUE(blocks.count(number)) << number;
            EXPECT_EQ(blocks.at(number)[0], std::to_string(number) + " " + kind + (twoBlocks ? " 2" : " 4"));
        }
    }
    EXPECT_EQ(number, 562);
}

// Every block names each terminal of i and j in exactly one rewrite, and its
// tag follows from the ends its description starts and stops with.
TEST(PairFamilies, EveryBlockRewritesEachTerminalOnceAndTagsByItsEnds) {
    for (const auto& [number, row] : expandedBlocks()) {
        const std::string& rewrites = row[6];
        for (const std::string terminal : {"i○", "i●", "i◎", "j○", "j●", "j◎"}) {
            int count = 0;
            // Counts "terminal → " only at the start of the cell or after a space, so the text
            // inside "nb(i○) → " (preceded by '(') is not taken as a rewrite of i○.
            for (std::size_t at = rewrites.find(terminal + " → "); at != std::string::npos;
                 at = rewrites.find(terminal + " → ", at + 1))
                if (at == 0 || rewrites[at - 1] == ' ') ++count;
            EXPECT_EQ(count, 1) << number << " " << terminal;
        }
        const std::string& description = row[2];
        // The ends are the first and last space-separated words: block 259 gives "i○" and "j○".
        const std::string first = description.substr(0, description.find(' '));
        const std::string last = description.substr(description.rfind(' ') + 1);
        // The first half is 左 only for a start at i○, the second only for a stop at j●: block 259
        // gives "左+右", block 260 (i● ... j●) "右+左".
        EXPECT_EQ(row[5], std::string(first == "i○" ? "左" : "右") + "+" + (last == "j●" ? "左" : "右"))
            << number;
    }
}

// Compares blocks 259 to 261, the copies after the first ㄍ row, and 559 to 561, the last copies of
// 〓, against the exchanged ends; cell 4 is not compared.
TEST(PairFamilies, MirrorImagesExchangeTheEndsEverywhere) {
    const auto blocks = expandedBlocks();
    struct Expected {
        int number;
        std::string guard, description, width, tag, rewrites;
    };
    const std::vector<Expected> cases = {
        {259, "P(i●,j●) and M(oe(nb(i○)),j◎) and N(i◎,j○)", R"(i○ + "ㄍ" + oe(nb(i○)) + "ㄍ" + j○)",
         "w(own(nb(i○))) + w(i) + w(j) + 0.5", "左+右",
         R"(i○ → "", i● → "", i◎ → N∨ | j● → "", j○ → "", j◎ → "" | nb(i○) → "", oe(nb(i○)) → N∧)"},
        {260, "P(i○,j○) and M(oe(nb(i●)),j◎) and N(i◎,j●)", R"(i● + "ㄍ" + oe(nb(i●)) + "ㄍ" + j●)",
         "w(own(nb(i●))) + w(i) + w(j) + 0.5", "右+左",
         R"(i● → "", i○ → "", i◎ → N∨ | j○ → "", j● → "", j◎ → "" | nb(i●) → "", oe(nb(i●)) → N∧)"},
        {261, "P(i○,j●) and M(oe(nb(i●)),j◎) and N(i◎,j○)", R"(i● + "ㄍ" + oe(nb(i●)) + "ㄍ" + j○)",
         "w(own(nb(i●))) + w(i) + w(j) + 0.5", "右+右",
         R"(i● → "", i○ → "", i◎ → N∨ | j● → "", j○ → "", j◎ → "" | nb(i●) → "", oe(nb(i●)) → N∧)"},
        {559, "N(i○,j●) and not P(i○,j●) and N(i●,j◎) and not P(i●,j◎) and N(i◎,j○) and not P(i◎,j○)",
         R"(i○ + "〓" + j○)", "max(w(i), w(j)) + 0.75", "左+右",
         R"(i○ → N○, i● → N●, i◎ → N◎ | j● → "", j○ → "", j◎ → "")"},
        {560, "N(i●,j○) and not P(i●,j○) and N(i○,j◎) and not P(i○,j◎) and N(i◎,j●) and not P(i◎,j●)",
         R"(i● + "〓" + j●)", "max(w(i), w(j)) + 0.75", "右+左",
         R"(i● → N○, i○ → N●, i◎ → N◎ | j○ → "", j● → "", j◎ → "")"},
        {561, "N(i●,j●) and not P(i●,j●) and N(i○,j◎) and not P(i○,j◎) and N(i◎,j○) and not P(i◎,j○)",
         R"(i● + "〓" + j○)", "max(w(i), w(j)) + 0.75", "右+右",
         R"(i● → N○, i○ → N●, i◎ → N◎ | j● → "", j○ → "", j◎ → "")"},
    };
    for (const Expected& e : cases) {
        const auto& row = blocks.at(e.number);
        EXPECT_EQ(row[1], e.guard) << e.number;
        EXPECT_EQ(row[2], e.description) << e.number;
        EXPECT_EQ(row[3], e.width) << e.number;
        EXPECT_EQ(row[5], e.tag) << e.number;
        EXPECT_EQ(row[6], e.rewrites) << e.number;
    }
    // Table names follow the exchange: ┙'s second block reads T(j●,oe(nb(i○))).
    EXPECT_EQ(blocks.at(405)[1],
              R"(T(j●,oe(nb(i○))) ≠ "" and T(i●,j○) ≠ "" and oe(T(j●,oe(nb(i○)))) = T(i●,j○))");
}

// first is the exact text of row 258; the ASSERT below makes each replacement edit known text, so
// a refusal comes from the edit and not from a changed table.
TEST(PairFamilies, MalformedFamilyTablesAreRefused) {
    const std::string first =
        R"(258 ㄍ 4 ; P(i●,j○) and M(oe(nb(i○)),j◎) and N(i◎,j●) ; i○ + "ㄍ" + oe(nb(i○)) + "ㄍ" + j● ; )"
        R"(w(own(nb(i○))) + w(i) + w(j) + 0.5 ; max(h(own(nb(i○))), h(i), h(j)) + 0.25 ; 左+左 ; )"
        R"(i○ → "", i● → "", i◎ → N∨ | j○ → "", j● → "", j◎ → "" | nb(i○) → "", oe(nb(i○)) → N∧)";
    const std::string table = kPairFamilyTable;
    const std::size_t firstStart = table.find("258 ");
    // table.substr(firstEnd) keeps the newline after row 258, so withFirst swaps only that row's
    // text.
    const std::size_t firstEnd = table.find('\n', firstStart);
    ASSERT_EQ(table.substr(firstStart, firstEnd - firstStart), first);
    auto withFirst = [&](const std::string& row) {
        return table.substr(0, firstStart) + row + table.substr(firstEnd);
    };
    // Edits the first occurrence of from in row 258 and splices it back, leaving every other row
    // valid.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string row = first;
        row.replace(row.find(from), from.size(), to);
        return withFirst(row);
    };
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"gap", withFirst("")},
        {"numbering", replaced("258 ", "257 ")},
        {"copies", replaced(" 4 ;", " 3 ;")},
        {"tag", replaced("左+左", "左+右")},
        {"first member", replaced("i○ + ", "i◎ + ")},
        {"two N∨", replaced("oe(nb(i○)) → N∧", "oe(nb(i○)) → N∨")},
        {"no N∧", replaced("oe(nb(i○)) → N∧", R"(oe(nb(i○)) → "")")},
        {"T name", replaced("P(i●,j○)", R"(T(i●,i○) ≠ "")")},
        {"M name", replaced("M(oe(nb(i○)),j◎)", "M(j◎,oe(nb(i○)))")},
        {"a new three-terminal token in j's place", replaced("j◎ → \"\"", "j◎ → N◎")},
        {"a three-terminal token for a two-terminal one", replaced("i◎ → N∨", "i◎ → N◎")},
        {"an unknown flag", replaced("N(i◎,j●)", "Q(i◎,j●)")},
    };
    // The pass loads the expanded rows after its explicit ones.
    auto load = [](const std::string& familyRows) {
        return loadPairPatterns(kPairPatternTable, expandPairFamilies(familyRows));
    };
    for (const auto& [what, text] : cases) EXPECT_THROW(load(text), rules::RuleTableError) << what;
    // The untouched table loads the 257 explicit patterns plus the 304 expanded blocks, 561 in
    // all.
    EXPECT_EQ(load(table).size(), 561u);
}

}  // namespace
}  // namespace quendral
