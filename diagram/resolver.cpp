// Traces a terminal of a composite back to the terminal of a real element
// on the same node, by the description and tag of the composite's record.
#include "diagram/resolver.h"

#include <map>
#include <string_view>
#include <vector>

#include "circuit_text/circuit_text.h"

namespace quendral {

namespace {

// The kind symbols tried for each terminal mark, in order; the first that a
// description holds decides the rule.
constexpr std::string_view kUpKinds =
    R"(- | # & @ α γ ε β ζ η ι θ κ μ ν λ ο π ξ τ σ ρ υ ! $ ^ ~ \ / ∴ ∵ а б в г д е ё ж з и й к л м н о п р с т у ф х ц ч ш щ ъ ы ь э ю я ㄅ ㄉ ˇ ˋ ㄓ ˊ ˙ ㄚ ㄞ ㄢ ㄦ ㄆ ㄊ ㄍ ㄐ ㄔ ㄗ ㄧ ㄛ ㄣ ㄇ ㄋ ㄑ ㄕ ㄘ ㄨ ㄜ ㄠ ㄤ ㄈ ㄌ ㄏ ㄒ ㄖ ㄙ ㄩ ㄝ ㄡ ㄥ φ ψ ω └ ┌ ┕ ┍ ┖ ┎ ┗ ┏ ┘ ☆ △ ◇ ★ ▲ ◆ ≮ ∪ ∝ ≌ ≯ ∩ ∞ ∽ ┐ ┙ ┑ ┛ ┓ ┤ ├ ┥ ┝ ┦ ┞ ┧ ┟ ┨ ┠ ┩ ┡ ┪ ┢ ┫ ┣ ┴ ┬ ┵ ┭ ┶ ┮ ┷ ┯ ┸ ┰ ┹ ┱ ┺ ┲ ┻ ┳ ╄ ┼ ╅ ┽)";
constexpr std::string_view kDownKinds =
    R"(- | # α γ ε β ζ η ι κ θ μ ν λ ο π ξ τ σ ρ υ ! $ \ / а б в г д е ё ж з и й к л м н о п р с т у ф х ц ч ш щ ъ ы ь э ю я ㄅ ㄉ ˇ ˋ ㄓ ˊ ˙ ㄚ ㄞ ㄢ ㄦ ㄆ ㄊ ㄍ ㄐ ㄔ ㄗ ㄧ ㄛ ㄣ ㄇ ㄋ ㄑ ㄕ ㄘ ㄨ ㄜ ㄠ ㄤ ㄈ ㄌ ㄏ ㄒ ㄖ ㄙ ㄩ ㄝ ㄡ ㄥ φ ψ ω └ ┌ ┕ ┍ ┖ ┎ ┗ ┏ ┘ ☆ △ ◇ ★ ▲ ◆ ≮ ∪ ∝ ≌ ≯ ∩ ∞ ∽ ┐ ┙ ┑ ┛ ┓ ┤ ├ ┥ ┝ ┦ ┞ ┧ ┟ ┨ ┠ ┩ ┡ ┪ ┢ ┫ ┣ ┴ ┬ ┵ ┭ ┶ ┮ ┷ ┯ ┸ ┰ ┹ ┱ ┺ ┲ ┻ ┳ ╄ ┼ ╅ ┽)";
constexpr std::string_view kSliderKinds = R"(≡ ┾ ╆ ┿ ╁ ╉ ╀ ╂ 〓)";
constexpr std::string_view kEndKinds = R"(≡ ┾ ╆ ┿ ╀ ╁ ╉ ╂ 〓)";

// Which part of a two- or one-terminal composite's description lies at its
// "∧" and at its "∨" terminal. One line per group of kinds: the kinds, the
// rule for "∧" and the rule for "∨", separated by tabs. Rules:
//   Pk           part k as written          opp(Pk)     its other end
//   opp(Plast)   other end of the last part  Pk◎         its slider terminal
//   owner(P0)+○  that element's "○" end      P0[◎→●]     with a mark replaced
//   flip(P0)     its other "○"/"●" end       —           no such terminal
//   A / B        A when the tag is "左", B when it is "右"
constexpr std::string_view kRules = R"(- | #	P0	opp(Plast)
& @ ^ ~	P0	—
α	P0	owner(P0)+○ / owner(P0)+●
γ	P0	P0◎
ε	P0	owner(P0)+● / owner(P0)+○
!	P0	P0[◎→●] / P0[◎→○]
$	P0	P0[○→●]
\	P0	flip(P0)
/	P0◎	flip(P0) / P0
∴	P0 / flip(P0)	—
∵	P0◎	—
β η ι θ κ м ㄊ	P0	P1
ζ р х ъ	P0	opp(P1)
μ ν λ ο π ξ ё о п ь ㄐ ㄑ ω ┴ ┹	P0	P2
ц ㄅ ˊ ㄦ	P0	opp(P2)
τ σ ρ υ ю я ㄘ ┬ ┵ ┱ ┺	P0	P3
┭ ┶ ┮ ┷ ┲ ┻ ┳ ╄	P0	P4
┯ ┸ ┼ ╅	P0	P5
┰ ┽	P0	P6
а н ㄍ ㄒ	P1	P2
б г д е с у ч ш ы ㄧ ㄇ ㄋ ㄙ ㄝ ㄥ φ ψ ☆ ≮	P1	opp(P2)
в т ㄔ ㄗ ㄩ	P1	P3
щ △ ∪	P1	opp(P3)
ㄣ	P1	P4
◇ ≌	P1	opp(P4)
ф	P2	opp(P1)
ж э ㄛ ㄕ └	P2	P3
з й к л ㄉ ˋ ˙ ㄚ ㄞ ㄆ ㄠ ㄌ ㄏ ┕ ┖ ┗ ┏ ┘ ★ ◆ ∝ ≯	P2	opp(P3)
и ˇ ㄨ ㄜ ┍	P2	P4
ㄢ ▲ ∩	P2	opp(P4)
ㄈ	P2	P5
∽	P2	opp(P5)
ㄓ	P3	opp(P2)
ㄤ	P3	P4
∞	P3	opp(P4)
ㄖ ㄡ	P0◎	opp(P1)
┌ ┎	P0◎	opp(P2)
┐	P0◎	P2◎
┙	P0◎	P3◎
┑	P0◎	P4◎
┛	P0◎	P5◎
┓	P0◎	P6◎
┤	P0◎	P2
├ ┥ ┝ ┦	P0◎	P3
┞ ┧ ┟ ┨ ┠ ┩	P0◎	P4
┡ ┪ ┢ ┫	P0◎	P5
┣	P0◎	P6)";

struct KindRules {
    std::string up;
    std::string down;
};

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> result;
    for (std::string& word : splitItems(text, " ")) {
        if (!word.empty()) result.push_back(std::move(word));
    }
    return result;
}

const std::map<std::string, KindRules>& ruleTable() {
    static const std::map<std::string, KindRules> table = [] {
        std::map<std::string, KindRules> rules;
        for (const std::string& line : splitItems(kRules, "\n")) {
            const std::vector<std::string> columns = splitItems(line, "\t");
            if (columns.size() != 3) continue;
            for (const std::string& kind : words(columns[0])) {
                rules[kind] = KindRules{columns[1], columns[2]};
            }
        }
        return rules;
    }();
    return table;
}

const std::vector<std::string>& kindList(std::string_view text) {
    static std::map<std::string_view, std::vector<std::string>> lists;
    auto found = lists.find(text);
    if (found == lists.end()) found = lists.emplace(text, words(text)).first;
    return found->second;
}

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
    return text;
}

// The same element's slider terminal: every "○" and "●" becomes "◎".
std::string sliderOf(const std::string& token) {
    return replaceAll(replaceAll(token, "○", "◎"), "●", "◎");
}

// Applies one rule (without its tag alternative) to the parts.
std::string derive(std::string_view rule, const std::vector<std::string>& parts) {
    auto part = [&](std::string_view name) -> std::string {
        // "P" followed by a number or by "last".
        if (name == "Plast") return parts.empty() ? std::string() : parts.back();
        if (name.size() < 2 || name[0] != 'P') return {};
        const std::size_t index = static_cast<std::size_t>(std::stoi(std::string(name.substr(1))));
        return index < parts.size() ? parts[index] : std::string();
    };
    if (rule == "—") return {};
    if (rule.substr(0, 4) == "opp(") {
        const std::string member = part(rule.substr(4, rule.size() - 5));
        return member.empty() ? std::string() : oppositeTerminal(member);
    }
    if (rule.substr(0, 5) == "flip(") {
        return flipEndMark(part(rule.substr(5, rule.size() - 6)));
    }
    if (rule.substr(0, 6) == "owner(") {
        const auto close = rule.find(")+");
        const std::string member = part(rule.substr(6, close - 6));
        return member.empty() ? std::string() : terminalOwner(member) + std::string(rule.substr(close + 2));
    }
    const auto bracket = rule.find('[');
    if (bracket != std::string_view::npos) {
        const std::string member = part(rule.substr(0, bracket));
        const std::string_view inner = rule.substr(bracket + 1, rule.size() - bracket - 2);
        const auto arrow = inner.find("→");
        return replaceAll(member, inner.substr(0, arrow), inner.substr(arrow + std::string_view("→").size()));
    }
    if (endsWith(rule, "◎")) {
        const std::string member = part(rule.substr(0, rule.size() - std::string_view("◎").size()));
        return sliderOf(member);
    }
    return part(rule);
}

// A rule with a tag alternative "A / B" takes A for "左" and B for "右";
// any other tag gives nothing.
std::string deriveWithTag(const std::string& rule, const std::string& tag,
                          const std::vector<std::string>& parts) {
    const auto slash = rule.find(" / ");
    if (slash == std::string::npos) return derive(rule, parts);
    if (tag == "左") return derive(std::string_view(rule).substr(0, slash), parts);
    if (tag == "右") return derive(std::string_view(rule).substr(slash + 3), parts);
    return {};
}

}  // namespace

std::vector<std::string> resolverKindOrder(const std::string& mark) {
    if (mark == "∧") return kindList(kUpKinds);
    if (mark == "∨") return kindList(kDownKinds);
    if (mark == "◎") return kindList(kSliderKinds);
    if (mark == "○" || mark == "●") return kindList(kEndKinds);
    return {};
}

std::string flipEndMark(const std::string& token) {
    static constexpr std::string_view kEnd = "○";
    static constexpr std::string_view kOtherEnd = "●";
    std::string result = token;
    if (endsWith(token, kEnd)) {
        result.replace(result.size() - kEnd.size(), kEnd.size(), kOtherEnd);
        return result;
    }
    if (endsWith(token, kOtherEnd)) {
        result.replace(result.size() - kOtherEnd.size(), kOtherEnd.size(), kEnd);
        return result;
    }
    return {};
}

std::string resolveVirtualTerminal(const std::string& token,
                                   const VirtualComponentList& virtualComponents) {
    std::string current = token;
    // Each step descends into a member of an earlier record; a bound on the
    // depth keeps a malformed list from looping.
    for (std::size_t depth = 0; depth <= virtualComponents.size(); ++depth) {
        if (current.substr(0, std::string_view("拟组件").size()) != "拟组件") return current;
        const std::string owner = terminalOwner(current);
        std::string description;
        std::string tag;
        for (const VirtualComponent& record : virtualComponents) {
            if (record.name == owner) {
                description = record.description;
                tag = record.tag;
                break;
            }
        }
        const std::string mark = lastCharacter(current);
        const bool threeTerminalMark = mark == "○" || mark == "◎" || mark == "●";
        std::string_view listText;
        if (mark == "∧") {
            listText = kUpKinds;
        } else if (mark == "∨") {
            listText = kDownKinds;
        } else if (mark == "◎") {
            listText = kSliderKinds;
        } else if (threeTerminalMark) {
            listText = kEndKinds;
        } else {
            return {};
        }
        std::string kind;
        for (const std::string& candidate : kindList(listText)) {
            if (holds(description, candidate)) {
                kind = candidate;
                break;
            }
        }
        if (kind.empty()) return {};
        const std::vector<std::string> parts = splitItems(description, kind);
        if (threeTerminalMark) {
            const std::string first = parts.empty() ? std::string() : parts.front();
            if (mark == "○") {
                current = first;
            } else if (mark == "◎") {
                current = sliderOf(first);
            } else {
                current = flipEndMark(first);
            }
            continue;
        }
        const auto rules = ruleTable().find(kind);
        if (rules == ruleTable().end()) return {};
        current = deriveWithTag(mark == "∧" ? rules->second.up : rules->second.down, tag, parts);
    }
    return {};
}

}  // namespace quendral
