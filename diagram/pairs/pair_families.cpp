#include "diagram/pairs/pair_families.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "diagram/pairs/third_tokens.h"
#include "diagram/rules/rule_language.h"

namespace quendral {

namespace {

constexpr int kFirstBlock = 258;
constexpr int kLastBlock = 561;

using rules::RuleTableError;

std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
}

// Exchanges the ends ○ and ● of element `element` ('i' or 'j') everywhere in `text`.
std::string exchangeEnds(std::string_view text, char element) {
    const std::string open = std::string(1, element) + "○";
    const std::string full = std::string(1, element) + "●";
    std::string result;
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

// The 27 meet-flag names: M(oe(nb(iX)),oe(nb(jY))), M(iX,oe(nb(jY))), M(oe(nb(iX)),jY).
const std::vector<std::string>& meetNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> result;
        for (std::string_view x : {"○", "●", "◎"})
            for (std::string_view y : {"○", "●", "◎"}) {
                const std::string i = "i" + std::string(x);
                const std::string j = "j" + std::string(y);
                result.push_back("M(oe(nb(" + i + ")),oe(nb(" + j + ")))");
                result.push_back("M(" + i + ",oe(nb(" + j + ")))");
                result.push_back("M(oe(nb(" + i + "))," + j + ")");
            }
        return result;
    }();
    return names;
}

// Every name `letter`(...) in `text` that is not the tail of a longer word.
std::vector<std::string> namesCalled(std::string_view text, char letter) {
    std::vector<std::string> names;
    for (std::size_t k = 0; k + 1 < text.size(); ++k) {
        if (text[k] != letter || text[k + 1] != '(') continue;
        if (k > 0 && std::isalpha(static_cast<unsigned char>(text[k - 1]))) continue;
        int depth = 0;
        std::size_t end = k + 1;
        for (; end < text.size(); ++end) {
            if (text[end] == '(') ++depth;
            if (text[end] == ')' && --depth == 0) break;
        }
        names.emplace_back(text.substr(k, end + 1 - k));
    }
    return names;
}

class FamilyRow {
public:
    FamilyRow(std::string_view line, int lineNumber) {
        const auto cells = split(line, " ; ");
        where_ = "line " + std::to_string(lineNumber);
        if (cells.size() != 7) fail("a row has 7 cells");
        const auto head = split(cells[0], " ");
        if (head.size() != 3) fail("the head is NUMBER KIND COPIES");
        number_ = readNumber(head[0]);
        where_ = "block " + std::string(head[0]);
        kind_ = std::string(head[1]);
        copies_ = readNumber(head[2]);
        if (copies_ != 2 && copies_ != 4) fail("a family has 2 or 4 blocks");
        for (std::size_t c = 1; c < cells.size(); ++c) cells_[c - 1] = std::string(cells[c]);
        if (cells_[4] != tagOf(cells_[1])) fail("the tag does not follow from the members");
    }

    int number() const { return number_; }
    int copies() const { return copies_; }

    // Block number() + copy, checked.
    std::string block(int copy) const {
        std::array<std::string, 6> cells = cells_;
        for (std::string& cell : cells) {
            if (copy & 1) cell = exchangeEnds(cell, 'j');
            if (copy & 2) cell = exchangeEnds(cell, 'i');
        }
        const std::string where = "block " + std::to_string(number_ + copy);
        cells[4] = tagOf(cells[1]);
        checkRenames(cells[5], where);
        for (const std::string& cell : cells) checkNames(cell, where);
        std::string row = std::to_string(number_ + copy) + " " + kind_ + " " + std::to_string(copies_);
        for (const std::string& cell : cells) row += " ; " + cell;
        return row;
    }

private:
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
        const auto members = split(description, " + ");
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

    // Two-terminal results rename one token to N∧ and one to N∨; a
    // three-terminal result renames i○, i◎ and i● to N○, N◎ and N● (one each).
    void checkRenames(std::string_view rewrites, const std::string& where) const {
        std::vector<std::pair<std::string, std::string>> renamed;
        for (std::string_view call : split(rewrites, " | "))
            for (std::string_view pair : split(call, ", ")) {
                const auto sides = split(pair, " → ");
                if (sides.size() != 2) throw RuleTableError(where + ": bad rewrite \"" + std::string(pair) + "\"");
                if (sides[1] != "\"\"") renamed.emplace_back(sides[0], sides[1]);
            }
        std::vector<std::string> targets;
        for (const auto& [from, to] : renamed) targets.push_back(to);
        std::sort(targets.begin(), targets.end());
        const bool threeTerminal = std::any_of(renamed.begin(), renamed.end(),
                                               [](const auto& r) { return r.second == "N◎"; });
        if (!threeTerminal) {
            if (targets != std::vector<std::string>{"N∧", "N∨"})
                throw RuleTableError(where + ": a block renames one token to N∧ and one to N∨");
            return;
        }
        std::vector<std::string> sources;
        for (const auto& [from, to] : renamed) sources.push_back(from);
        std::sort(sources.begin(), sources.end());
        std::vector<std::string> expectedTargets{"N○", "N◎", "N●"};
        std::vector<std::string> expectedSources{"i○", "i◎", "i●"};
        std::sort(expectedTargets.begin(), expectedTargets.end());
        std::sort(expectedSources.begin(), expectedSources.end());
        if (targets != expectedTargets || sources != expectedSources)
            throw RuleTableError(where + ": a three-terminal result renames i○ i◎ i● to N○ N◎ N●");
    }

    void checkNames(std::string_view cell, const std::string& where) const {
        for (const std::string& name : namesCalled(cell, 'T'))
            if (thirdTokenIndex(name) < 0)
                throw RuleTableError(where + ": \"" + name + "\" is no third-token entry");
        for (const std::string& name : namesCalled(cell, 'M'))
            if (std::find(meetNames().begin(), meetNames().end(), name) == meetNames().end())
                throw RuleTableError(where + ": \"" + name + "\" is no meet flag");
    }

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
    int next = kFirstBlock;
    int lineNumber = 0;
    for (std::string_view line : split(familyRows, "\n")) {
        ++lineNumber;
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.remove_suffix(1);
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        if (line.empty() || line.front() == '#') continue;
        const FamilyRow family(line, lineNumber);
        if (family.number() != next)
            throw RuleTableError("block " + std::to_string(family.number()) + ": expected block " +
                                 std::to_string(next));
        for (int copy = 0; copy < family.copies(); ++copy) result += family.block(copy) + "\n";
        next += family.copies();
    }
    if (next != kLastBlock + 1)
        throw RuleTableError("the families end at block " + std::to_string(next - 1) + ", not " +
                             std::to_string(kLastBlock));
    return result;
}

}  // namespace quendral
