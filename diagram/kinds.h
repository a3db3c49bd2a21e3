// The kind symbols of the diagram's composites, in the order in which the
// element drawer tries their templates: the first symbol that a description
// holds decides its template. Each symbol is kept by code point; several Greek
// and Cyrillic letters look alike (Greek ο U+03BF and Cyrillic о U+043E, Greek
// ρ U+03C1 and Cyrillic р U+0440, τ/т, κ/к, υ/у), so never retype them.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace quendral {

inline constexpr std::size_t kDiagramKindCount = 181;

// Template numbers of the families, first and one past the last.
inline constexpr std::size_t kFirstRuleKind = 0;        // one three-terminal part and its neighbours
inline constexpr std::size_t kFirstPairKind = 19;       // two three-terminal parts (two-terminal result)
inline constexpr std::size_t kFirstAcrossKind = 158;    // parts across a three-terminal part
inline constexpr std::size_t kTripleJoinKind = 165;     // "〓"
inline constexpr std::size_t kFirstParallelThreeKind = 166;
inline constexpr std::size_t kFirstHangingKind = 171;
inline constexpr std::size_t kFirstBasicKind = 175;

inline constexpr std::array<std::string_view, kDiagramKindCount> kDiagramKinds = {
    // 0-18: three-terminal rule kinds
    "α",  // 0 U+03B1 GREEK SMALL LETTER ALPHA
    "ε",  // 1 U+03B5 GREEK SMALL LETTER EPSILON
    "γ",  // 2 U+03B3 GREEK SMALL LETTER GAMMA
    "ζ",  // 3 U+03B6 GREEK SMALL LETTER ZETA
    "β",  // 4 U+03B2 GREEK SMALL LETTER BETA
    "☆",  // 5 U+2606 WHITE STAR
    "△",  // 6 U+25B3 WHITE UP-POINTING TRIANGLE
    "◇",  // 7 U+25C7 WHITE DIAMOND
    "★",  // 8 U+2605 BLACK STAR
    "▲",  // 9 U+25B2 BLACK UP-POINTING TRIANGLE
    "◆",  // 10 U+25C6 BLACK DIAMOND
    "≮",  // 11 U+226E NOT LESS-THAN
    "∪",  // 12 U+222A UNION
    "∝",  // 13 U+221D PROPORTIONAL TO
    "≌",  // 14 U+224C ALL EQUAL TO
    "≯",  // 15 U+226F NOT GREATER-THAN
    "∩",  // 16 U+2229 INTERSECTION
    "∞",  // 17 U+221E INFINITY
    "∽",  // 18 U+223D REVERSED TILDE
    // 19-157: pair-pattern kinds
    "θ",  // 19 U+03B8 GREEK SMALL LETTER THETA
    "μ",  // 20 U+03BC GREEK SMALL LETTER MU
    "ν",  // 21 U+03BD GREEK SMALL LETTER NU
    "σ",  // 22 U+03C3 GREEK SMALL LETTER SIGMA
    "ι",  // 23 U+03B9 GREEK SMALL LETTER IOTA
    "ξ",  // 24 U+03BE GREEK SMALL LETTER XI
    "τ",  // 25 U+03C4 GREEK SMALL LETTER TAU
    "η",  // 26 U+03B7 GREEK SMALL LETTER ETA
    "λ",  // 27 U+03BB GREEK SMALL LETTER LAMDA
    "ρ",  // 28 U+03C1 GREEK SMALL LETTER RHO
    "κ",  // 29 U+03BA GREEK SMALL LETTER KAPPA
    "π",  // 30 U+03C0 GREEK SMALL LETTER PI
    "ο",  // 31 U+03BF GREEK SMALL LETTER OMICRON
    "υ",  // 32 U+03C5 GREEK SMALL LETTER UPSILON
    "а",  // 33 U+0430 CYRILLIC SMALL LETTER A
    "б",  // 34 U+0431 CYRILLIC SMALL LETTER BE
    "в",  // 35 U+0432 CYRILLIC SMALL LETTER VE
    "г",  // 36 U+0433 CYRILLIC SMALL LETTER GHE
    "д",  // 37 U+0434 CYRILLIC SMALL LETTER DE
    "е",  // 38 U+0435 CYRILLIC SMALL LETTER IE
    "ё",  // 39 U+0451 CYRILLIC SMALL LETTER IO
    "ж",  // 40 U+0436 CYRILLIC SMALL LETTER ZHE
    "з",  // 41 U+0437 CYRILLIC SMALL LETTER ZE
    "и",  // 42 U+0438 CYRILLIC SMALL LETTER I
    "й",  // 43 U+0439 CYRILLIC SMALL LETTER SHORT I
    "к",  // 44 U+043A CYRILLIC SMALL LETTER KA
    "л",  // 45 U+043B CYRILLIC SMALL LETTER EL
    "м",  // 46 U+043C CYRILLIC SMALL LETTER EM
    "н",  // 47 U+043D CYRILLIC SMALL LETTER EN
    "о",  // 48 U+043E CYRILLIC SMALL LETTER O
    "п",  // 49 U+043F CYRILLIC SMALL LETTER PE
    "р",  // 50 U+0440 CYRILLIC SMALL LETTER ER
    "с",  // 51 U+0441 CYRILLIC SMALL LETTER ES
    "т",  // 52 U+0442 CYRILLIC SMALL LETTER TE
    "у",  // 53 U+0443 CYRILLIC SMALL LETTER U
    "ф",  // 54 U+0444 CYRILLIC SMALL LETTER EF
    "х",  // 55 U+0445 CYRILLIC SMALL LETTER HA
    "ц",  // 56 U+0446 CYRILLIC SMALL LETTER TSE
    "ч",  // 57 U+0447 CYRILLIC SMALL LETTER CHE
    "ш",  // 58 U+0448 CYRILLIC SMALL LETTER SHA
    "щ",  // 59 U+0449 CYRILLIC SMALL LETTER SHCHA
    "ъ",  // 60 U+044A CYRILLIC SMALL LETTER HARD SIGN
    "ы",  // 61 U+044B CYRILLIC SMALL LETTER YERU
    "ь",  // 62 U+044C CYRILLIC SMALL LETTER SOFT SIGN
    "э",  // 63 U+044D CYRILLIC SMALL LETTER E
    "ю",  // 64 U+044E CYRILLIC SMALL LETTER YU
    "я",  // 65 U+044F CYRILLIC SMALL LETTER YA
    "ㄅ",  // 66 U+3105 BOPOMOFO LETTER B
    "ㄉ",  // 67 U+3109 BOPOMOFO LETTER D
    "ˇ",  // 68 U+02C7 CARON
    "ˋ",  // 69 U+02CB MODIFIER LETTER GRAVE ACCENT
    "ㄓ",  // 70 U+3113 BOPOMOFO LETTER ZH
    "ˊ",  // 71 U+02CA MODIFIER LETTER ACUTE ACCENT
    "˙",  // 72 U+02D9 DOT ABOVE
    "ㄚ",  // 73 U+311A BOPOMOFO LETTER A
    "ㄞ",  // 74 U+311E BOPOMOFO LETTER AI
    "ㄢ",  // 75 U+3122 BOPOMOFO LETTER AN
    "ㄦ",  // 76 U+3126 BOPOMOFO LETTER ER
    "ㄆ",  // 77 U+3106 BOPOMOFO LETTER P
    "ㄊ",  // 78 U+310A BOPOMOFO LETTER T
    "ㄍ",  // 79 U+310D BOPOMOFO LETTER G
    "ㄐ",  // 80 U+3110 BOPOMOFO LETTER J
    "ㄔ",  // 81 U+3114 BOPOMOFO LETTER CH
    "ㄗ",  // 82 U+3117 BOPOMOFO LETTER Z
    "ㄧ",  // 83 U+3127 BOPOMOFO LETTER I
    "ㄛ",  // 84 U+311B BOPOMOFO LETTER O
    "ㄣ",  // 85 U+3123 BOPOMOFO LETTER EN
    "ㄇ",  // 86 U+3107 BOPOMOFO LETTER M
    "ㄋ",  // 87 U+310B BOPOMOFO LETTER N
    "ㄑ",  // 88 U+3111 BOPOMOFO LETTER Q
    "ㄕ",  // 89 U+3115 BOPOMOFO LETTER SH
    "ㄘ",  // 90 U+3118 BOPOMOFO LETTER C
    "ㄨ",  // 91 U+3128 BOPOMOFO LETTER U
    "ㄜ",  // 92 U+311C BOPOMOFO LETTER E
    "ㄠ",  // 93 U+3120 BOPOMOFO LETTER AU
    "ㄤ",  // 94 U+3124 BOPOMOFO LETTER ANG
    "ㄈ",  // 95 U+3108 BOPOMOFO LETTER F
    "ㄌ",  // 96 U+310C BOPOMOFO LETTER L
    "ㄏ",  // 97 U+310F BOPOMOFO LETTER H
    "ㄒ",  // 98 U+3112 BOPOMOFO LETTER X
    "ㄖ",  // 99 U+3116 BOPOMOFO LETTER R
    "ㄙ",  // 100 U+3119 BOPOMOFO LETTER S
    "ㄩ",  // 101 U+3129 BOPOMOFO LETTER IU
    "ㄝ",  // 102 U+311D BOPOMOFO LETTER EH
    "ㄡ",  // 103 U+3121 BOPOMOFO LETTER OU
    "ㄥ",  // 104 U+3125 BOPOMOFO LETTER ENG
    "φ",  // 105 U+03C6 GREEK SMALL LETTER PHI
    "ψ",  // 106 U+03C8 GREEK SMALL LETTER PSI
    "ω",  // 107 U+03C9 GREEK SMALL LETTER OMEGA
    "└",  // 108 U+2514 BOX DRAWINGS LIGHT UP AND RIGHT
    "┌",  // 109 U+250C BOX DRAWINGS LIGHT DOWN AND RIGHT
    "┕",  // 110 U+2515 BOX DRAWINGS UP LIGHT AND RIGHT HEAVY
    "┍",  // 111 U+250D BOX DRAWINGS DOWN LIGHT AND RIGHT HEAVY
    "┖",  // 112 U+2516 BOX DRAWINGS UP HEAVY AND RIGHT LIGHT
    "┎",  // 113 U+250E BOX DRAWINGS DOWN HEAVY AND RIGHT LIGHT
    "┗",  // 114 U+2517 BOX DRAWINGS HEAVY UP AND RIGHT
    "┏",  // 115 U+250F BOX DRAWINGS HEAVY DOWN AND RIGHT
    "┘",  // 116 U+2518 BOX DRAWINGS LIGHT UP AND LEFT
    "┐",  // 117 U+2510 BOX DRAWINGS LIGHT DOWN AND LEFT
    "┙",  // 118 U+2519 BOX DRAWINGS UP LIGHT AND LEFT HEAVY
    "┑",  // 119 U+2511 BOX DRAWINGS DOWN LIGHT AND LEFT HEAVY
    "┛",  // 120 U+251B BOX DRAWINGS HEAVY UP AND LEFT
    "┓",  // 121 U+2513 BOX DRAWINGS HEAVY DOWN AND LEFT
    "┤",  // 122 U+2524 BOX DRAWINGS LIGHT VERTICAL AND LEFT
    "├",  // 123 U+251C BOX DRAWINGS LIGHT VERTICAL AND RIGHT
    "┥",  // 124 U+2525 BOX DRAWINGS VERTICAL LIGHT AND LEFT HEAVY
    "┝",  // 125 U+251D BOX DRAWINGS VERTICAL LIGHT AND RIGHT HEAVY
    "┦",  // 126 U+2526 BOX DRAWINGS UP HEAVY AND LEFT DOWN LIGHT
    "┞",  // 127 U+251E BOX DRAWINGS UP HEAVY AND RIGHT DOWN LIGHT
    "┧",  // 128 U+2527 BOX DRAWINGS DOWN HEAVY AND LEFT UP LIGHT
    "┟",  // 129 U+251F BOX DRAWINGS DOWN HEAVY AND RIGHT UP LIGHT
    "┨",  // 130 U+2528 BOX DRAWINGS VERTICAL HEAVY AND LEFT LIGHT
    "┠",  // 131 U+2520 BOX DRAWINGS VERTICAL HEAVY AND RIGHT LIGHT
    "┩",  // 132 U+2529 BOX DRAWINGS DOWN LIGHT AND LEFT UP HEAVY
    "┡",  // 133 U+2521 BOX DRAWINGS DOWN LIGHT AND RIGHT UP HEAVY
    "┪",  // 134 U+252A BOX DRAWINGS UP LIGHT AND LEFT DOWN HEAVY
    "┢",  // 135 U+2522 BOX DRAWINGS UP LIGHT AND RIGHT DOWN HEAVY
    "┫",  // 136 U+252B BOX DRAWINGS HEAVY VERTICAL AND LEFT
    "┣",  // 137 U+2523 BOX DRAWINGS HEAVY VERTICAL AND RIGHT
    "┴",  // 138 U+2534 BOX DRAWINGS LIGHT UP AND HORIZONTAL
    "┬",  // 139 U+252C BOX DRAWINGS LIGHT DOWN AND HORIZONTAL
    "┵",  // 140 U+2535 BOX DRAWINGS LEFT HEAVY AND RIGHT UP LIGHT
    "┭",  // 141 U+252D BOX DRAWINGS LEFT HEAVY AND RIGHT DOWN LIGHT
    "┶",  // 142 U+2536 BOX DRAWINGS RIGHT HEAVY AND LEFT UP LIGHT
    "┮",  // 143 U+252E BOX DRAWINGS RIGHT HEAVY AND LEFT DOWN LIGHT
    "┷",  // 144 U+2537 BOX DRAWINGS UP LIGHT AND HORIZONTAL HEAVY
    "┯",  // 145 U+252F BOX DRAWINGS DOWN LIGHT AND HORIZONTAL HEAVY
    "┸",  // 146 U+2538 BOX DRAWINGS UP HEAVY AND HORIZONTAL LIGHT
    "┰",  // 147 U+2530 BOX DRAWINGS DOWN HEAVY AND HORIZONTAL LIGHT
    "┹",  // 148 U+2539 BOX DRAWINGS RIGHT LIGHT AND LEFT UP HEAVY
    "┱",  // 149 U+2531 BOX DRAWINGS RIGHT LIGHT AND LEFT DOWN HEAVY
    "┺",  // 150 U+253A BOX DRAWINGS LEFT LIGHT AND RIGHT UP HEAVY
    "┲",  // 151 U+2532 BOX DRAWINGS LEFT LIGHT AND RIGHT DOWN HEAVY
    "┻",  // 152 U+253B BOX DRAWINGS HEAVY UP AND HORIZONTAL
    "┳",  // 153 U+2533 BOX DRAWINGS HEAVY DOWN AND HORIZONTAL
    "╄",  // 154 U+2544 BOX DRAWINGS RIGHT UP HEAVY AND LEFT DOWN LIGHT
    "┼",  // 155 U+253C BOX DRAWINGS LIGHT VERTICAL AND HORIZONTAL
    "╅",  // 156 U+2545 BOX DRAWINGS LEFT DOWN HEAVY AND RIGHT UP LIGHT
    "┽",  // 157 U+253D BOX DRAWINGS LEFT HEAVY AND RIGHT VERTICAL LIGHT
    // 158-164: across kinds
    "┾",  // 158 U+253E BOX DRAWINGS RIGHT HEAVY AND LEFT VERTICAL LIGHT
    "╆",  // 159 U+2546 BOX DRAWINGS RIGHT DOWN HEAVY AND LEFT UP LIGHT
    "┿",  // 160 U+253F BOX DRAWINGS VERTICAL LIGHT AND HORIZONTAL HEAVY
    "╁",  // 161 U+2541 BOX DRAWINGS DOWN HEAVY AND UP HORIZONTAL LIGHT
    "╉",  // 162 U+2549 BOX DRAWINGS RIGHT LIGHT AND LEFT VERTICAL HEAVY
    "╀",  // 163 U+2540 BOX DRAWINGS UP HEAVY AND DOWN HORIZONTAL LIGHT
    "╂",  // 164 U+2542 BOX DRAWINGS VERTICAL HEAVY AND HORIZONTAL LIGHT
    // 165-165: triple join
    "〓",  // 165 U+3013 GETA MARK
    // 166-170: three-terminal parallel kinds
    "≡",  // 166 U+2261 IDENTICAL TO
    "\\",  // 167 U+005C REVERSE SOLIDUS
    "/",  // 168 U+002F SOLIDUS
    "∴",  // 169 U+2234 THEREFORE
    "∵",  // 170 U+2235 BECAUSE
    // 171-174: hanging kinds
    "$",  // 171 U+0024 DOLLAR SIGN
    "!",  // 172 U+0021 EXCLAMATION MARK
    "^",  // 173 U+005E CIRCUMFLEX ACCENT
    "~",  // 174 U+007E TILDE
    // 175-180: basic kinds
    "-",  // 175 U+002D HYPHEN-MINUS
    "|",  // 176 U+007C VERTICAL LINE
    "#",  // 177 U+0023 NUMBER SIGN
    "@",  // 178 U+0040 COMMERCIAL AT
    "&",  // 179 U+0026 AMPERSAND
    "*",  // 180 U+002A ASTERISK
};

// The basic kinds, by name.
inline constexpr std::string_view kSeriesKind = "-";
inline constexpr std::string_view kParallelKind = "|";
inline constexpr std::string_view kBridgeKind = "#";
inline constexpr std::string_view kSelfLoopKind = "@";
inline constexpr std::string_view kBundleKind = "&";
inline constexpr std::string_view kVirtualSourceKind = "*";

// The template number of a kind symbol, or -1 when it is not one of the 181.
constexpr int diagramKindNumber(std::string_view kind) {
    for (std::size_t i = 0; i < kDiagramKinds.size(); ++i) {
        if (kDiagramKinds[i] == kind) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace quendral
