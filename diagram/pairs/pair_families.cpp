/*
 * Turns family rows into block rows. Each nonblank, non-comment line is parsed and checked by
 * FamilyRow, and its block() method then writes copies 0 to COPIES−1, with j's ends, i's ends or
 * both exchanged by exchangeEnds. expandPairFamilies numbers the blocks on from kFirstBlock,
 * requires every family to start where the previous one ended, and requires the last block to be
 * kLastBlock. Every failure throws RuleTableError naming a line or a block.
 */
#include "diagram/pairs/pair_families.h"

#include <array>
#include <cstdlib>
#include <vector>

#include "circuit_text/circuit_text.h"
#include "diagram/rules/rule_language.h"

namespace quendral {

namespace {

// The families must cover these blocks together; loadPairPatterns numbers all rows from 1 without
// gaps, so the explicit rows must end at 257.
constexpr int kFirstBlock = 258;
constexpr int kLastBlock = 561;

using rules::RuleTableError;

// Exchanges the ends ○ and ● of element `element` ('i' or 'j') everywhere in `text`.
std::string exchangeEnds(std::string_view text, char element) {
    // Both spellings are matched as substrings anywhere in the text, so ◎ and every other mark are
    // left alone.
    const std::string open = std::string(1, element) + "○";
    const std::string full = std::string(1, element) + "●";
    std::string result;
    // Testing both forms at each position in one pass keeps a swap from being undone: "j○ + j●"
    // becomes "j● + j○", not "j○ + j○".
    for (std::size_t k = 0; k < text.size();) {
        if (text.substr(k).starts_with(open)) {
            result += full;
            k += open.size();
        } else if (text.substr(k).starts_with(full)) {
            result += open;
            k += full.size();
        } else {
            result += text[k++];
        }
    }
    return result;
}

// One family row, split into its head (number, kind, copy count) and its six remaining cells,
// validated once so that block() can emit each mirror image.
class FamilyRow {
public:
    FamilyRow(std::string_view line, int lineNumber) {
        const auto cells = splitItems(line, " ; ");
        // where_ names the line until the head's number is read, so a wrong cell count, a bad head
        // or a bad number is reported by line; after that errors name the block.
        where_ = "line " + std::to_string(lineNumber);
        if (cells.size() != 7) fail("a row has 7 cells");
        const auto head = splitItems(cells[0], " ");
        if (head.size() != 3) fail("the head is NUMBER KIND COPIES");
        number_ = readNumber(head[0]);
        where_ = "block " + std::string(head[0]);
        kind_ = std::string(head[1]);
        copies_ = readNumber(head[2]);
        if (copies_ != 2 && copies_ != 4) fail("a family has 2 or 4 blocks");
        // cells_ drops the head, so cells_[1] is the description and cells_[4] the tag.
        for (std::size_t c = 1; c < cells.size(); ++c) cells_[c - 1] = std::string(cells[c]);
        // Only the written tag is checked here; each copy's tag is recomputed in block() after the
        // exchange.
        if (cells_[4] != tagOf(cells_[1])) fail("the tag does not follow from the members");
    }

    int number() const { return number_; }
    int copies() const { return copies_; }

    // Block number() + copy, checked.
    std::string block(int copy) const {
        // copy is a bit set: bit 0 swaps j's ends and bit 1 swaps i's ends, so copy 3 does both
        // and a two-block family only ever gets the j swap.
        std::array<std::string, 6> cells = cells_;
        for (std::string& cell : cells) {
            if (copy & 1) cell = exchangeEnds(cell, 'j');
            if (copy & 2) cell = exchangeEnds(cell, 'i');
        }
        const std::string where = "block " + std::to_string(number_ + copy);
        // Example: a description "i○ + X + j●" has tag 左+左; copy 1 ends with j○ and gets 左+右, copy
        // 2 starts with i● and gets 右+左, copy 3 gets 右+右.
        cells[4] = tagOf(cells[1]);
        // The rename check runs on every copy after the exchange, because the exchange can change
        // which terminal a rename starts from.
        checkRenames(cells[5], where);
        // The head keeps the family's kind and COPIES; only the number advances by copy.
        std::string row = std::to_string(number_ + copy) + " " + kind_ + " " + std::to_string(copies_);
        for (const std::string& cell : cells) row += " ; " + cell;
        return row;
    }

private:
    // Accepts only text that strtol consumes entirely with a positive value; "0", "12a" and an
    // empty field all fail.
    int readNumber(std::string_view text) const {
        const std::string digits(text);
        char* end = nullptr;
        const long value = std::strtol(digits.c_str(), &end, 10);
        if (digits.empty() || end != digits.c_str() + digits.size() || value <= 0)
            fail("bad number \"" + digits + "\"");
        return static_cast<int>(value);
    }

    // The tag of a description: its first member gives the first half, its last the second.
    std::string tagOf(std::string_view description) const {
        // Members are split on " + "; the first must be exactly i○ or i● and the last j● or j○, so
        // a member such as i◎ at either end throws.
        const auto members = splitItems(description, " + ");
        if (members.empty()) fail("a block has members");
        const std::string_view first = members.front();
        const std::string_view last = members.back();
        std::string tag;
        if (first == "i○") tag = "左";
        else if (first == "i●") tag = "右";
        else fail("the first member is not an end of i");
        if (last == "j●") tag += "+左";
        else if (last == "j○") tag += "+右";
        else fail("the last member is not an end of j");
        return tag;
    }

    // The new tokens of a three-terminal result take the places of i's terminals.
    static void checkRenames(std::string_view rewrites, const std::string& where) {
        // Calls are split on " | ", pairs on ", " and sides on " → "; only pairs ending in N○, N◎
        // or N● are checked, so "j◎ → N◎" throws while "i◎ → N◎" and "j◎ → N∧" pass.
        for (std::string_view call : splitItems(rewrites, " | "))
            for (std::string_view pair : splitItems(call, ", ")) {
                const auto sides = splitItems(pair, " → ");
                const bool threeTerminalMark =
                    sides.back() == "N○" || sides.back() == "N◎" || sides.back() == "N●";
                if (threeTerminalMark && sides.front() != "i○" && sides.front() != "i◎" &&
                    sides.front() != "i●")
                    throw RuleTableError(where + ": only i's terminals become N○, N◎ and N●");
            }
    }

    // The message is prefixed with where_, so it names the line or block being read.
    [[noreturn]] void fail(const std::string& message) const {
        throw RuleTableError(where_ + ": " + message);
    }

    std::string where_;
    int number_ = 0;
    int copies_ = 0;
    std::string kind_;
    std::array<std::string, 6> cells_;  // guard, description, width, height, tag, rewrites
};

}  // namespace

std::string expandPairFamilies(std::string_view familyRows) {
    std::string result;
    // next is the number the coming family must start at; after each family it moves past all of
    // that family's copies.
    int next = kFirstBlock;
    int lineNumber = 0;
    for (const std::string& row : splitItems(familyRows, "\n")) {
        std::string_view line = row;
        ++lineNumber;
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.remove_suffix(1);
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        if (line.empty() || line.front() == '#') continue;
        const FamilyRow family(line, lineNumber);
        // Example: a family at 258 with COPIES 4 yields blocks 258 to 261, so the next family must
        // be numbered 262.
        if (family.number() != next)
            throw RuleTableError("block " + std::to_string(family.number()) + ": expected block " +
                                 std::to_string(next));
        for (int copy = 0; copy < family.copies(); ++copy) result += family.block(copy) + "\n";
        next += family.copies();
    }
    // A missing tail is caught here: with no family rows next stays 258, and the message reports
    // an end at block 257.
    if (next != kLastBlock + 1)
        throw RuleTableError("the families end at block " + std::to_string(next - 1) + ", not " +
                             std::to_string(kLastBlock));
    return result;
}

}  // namespace quendral
