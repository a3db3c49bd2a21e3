#include "diagram/rules3/three_terminal_rules.h"

namespace quendral {

// The three-terminal rules in the order in which they are tried. GROUP is the
// section: 0 for the partner rules, 1 to 6 for the sections whose head the
// pass finds first (slider, slider partner, ○ end, ○ partner, ● end, ● partner).
const char* const kThreeTerminalRuleTable = R"RULES(
# partner rules
1 α 0 ; P○ ≠ "" and holds(oe(P○)) and holds(m●) ; m + "◎α" + P○ ; w(p○) + w(m) + 0.75 ; max(h(p○), h(m)) + 0.25 ; 右 ; m◎ → N∧, m● → N∨, m○ → "" | P○, oe(P○) → ""
2 α 0 ; P● ≠ "" and holds(oe(P●)) and holds(m○) ; m + "◎α" + P● ; w(p●) + w(m) + 0.75 ; max(h(p●), h(m)) + 0.25 ; 左 ; m◎ → N∧, m○ → N∨, m● → "" | P●, oe(P●) → ""
3 ε 0 ; P◎ ≠ "" and holds(oe(P◎)) and holds(m●) ; m + "○ε" + P◎ ; w(p◎) + w(m) + 0.5 ; h(p◎) + h(m) ; 左 ; m○ → N∧, m● → N∨, m◎ → "" | P◎, oe(P◎) → ""
4 ε 0 ; P◎ ≠ "" and holds(oe(P◎)) and holds(m○) ; m + "●ε" + P◎ ; w(p◎) + w(m) + 0.5 ; h(p◎) + h(m) ; 右 ; m● → N∧, m○ → N∨, m◎ → "" | P◎, oe(P◎) → ""
5 γ 0 ; P○ ≠ "" and holds(oe(P○)) and holds(m◎) ; m + "●γ" + P○ ; w(p○) + w(m) + 0.25 ; max(h(p○), h(m)) + 0.25 ; 右 ; m● → N∧, m◎ → N∨, m○ → "" | P○, oe(P○) → ""
6 γ 0 ; P● ≠ "" and holds(oe(P●)) and holds(m◎) ; m + "○γ" + P● ; w(p●) + w(m) + 0.25 ; max(h(p●), h(m)) + 0.25 ; 左 ; m○ → N∧, m◎ → N∨, m● → "" | P●, oe(P●) → ""
7 β 0 ; P○ ≠ "" and P● ≠ "" and holds(oe(P○)) and holds(oe(P●)) ; m + "◎β" + oe(P○) + "β" + P● ; w(m) + w(p○) + w(p●) + 0.75 ; max(h(m), max(h(p○), h(p●))) + 0.25 ; 左 ; m◎ → N∧, m○, m● → "" | P○ → "", oe(P○) → N∨ | P●, oe(P●) → ""
8 ζ 0 ; P○ ≠ "" and P◎ ≠ "" and holds(oe(P○)) and holds(oe(P◎)) ; m + "●ζ" + P○ + "ζ" + P◎ ; max(w(p○), w(p◎)) + w(m) + 0.5 ; max(h(p○), h(m)) + h(p◎) ; 右 ; m● → N∧, m○, m◎ → "" | P◎ → "", oe(P◎) → N∨ | P○, oe(P○) → ""
9 ζ 0 ; P◎ ≠ "" and P● ≠ "" and holds(oe(P●)) and holds(oe(P◎)) ; m + "○ζ" + P● + "ζ" + P◎ ; max(w(p●), w(p◎)) + w(m) + 0.5 ; max(h(p●), h(m)) + h(p◎) ; 左 ; m○ → N∧, m●, m◎ → "" | P◎ → "", oe(P◎) → N∨ | P●, oe(P●) → ""
# section 1: two parts leave the slider
10 ☆ 1 ; R(X, m○) and R(Y, m●) ; m + "○☆" + oe(X) + "☆" + Y ; w(x) + w(y) + w(m) + 0.5 ; max(h(x), h(y)) + h(m) ; 左 ; m○, m●, m◎ → "" | X → "", oe(X) → N∧ | Y → "", oe(Y) → N∨
11 ☆ 1 ; R(Y, m○) and R(X, m●) ; m + "○☆" + oe(Y) + "☆" + X ; w(x) + w(y) + w(m) + 0.5 ; max(h(x), h(y)) + h(m) ; 左 ; m○, m●, m◎ → "" | X → "", oe(X) → N∨ | Y → "", oe(Y) → N∧
12 △ 1 ; R(X, oe(P○)) and R(Y, m●) ; m + "○△" + oe(P○) + "△" + oe(X) + "△" + Y ; max(w(x), w(p○)) + w(y) + w(m) + 0.5 ; max(h(x), h(y)) + max(h(m), h(p○)) ; 左 ; m○, m●, m◎ → "" | X → "", oe(X) → N∧ | Y → "", oe(Y) → N∨ | P○, oe(P○) → ""
13 △ 1 ; R(Y, oe(P○)) and R(X, m●) ; m + "○△" + oe(P○) + "△" + oe(Y) + "△" + X ; max(w(y), w(p○)) + w(x) + w(m) + 0.5 ; max(h(y), h(x)) + max(h(m), h(p○)) ; 左 ; m○, m●, m◎ → "" | Y → "", oe(Y) → N∧ | X → "", oe(X) → N∨ | P○, oe(P○) → ""
14 △ 1 ; R(X, oe(P●)) and R(Y, m○) ; m + "●△" + oe(P●) + "△" + oe(X) + "△" + Y ; max(w(x), w(p●)) + w(y) + w(m) + 0.5 ; max(h(x), h(y)) + max(h(m), h(p●)) ; 右 ; m○, m●, m◎ → "" | X → "", oe(X) → N∧ | Y → "", oe(Y) → N∨ | P●, oe(P●) → ""
15 △ 1 ; R(Y, oe(P●)) and R(X, m○) ; m + "●△" + oe(P●) + "△" + oe(Y) + "△" + X ; max(w(y), w(p●)) + w(x) + w(m) + 0.5 ; max(h(y), h(x)) + max(h(m), h(p●)) ; 右 ; m○, m●, m◎ → "" | Y → "", oe(Y) → N∧ | X → "", oe(X) → N∨ | P●, oe(P●) → ""
16 ◇ 1 ; R(X, oe(P○)) and R(Y, oe(P●)) ; m + "○◇" + oe(P○) + "◇" + P● + "◇" + oe(X) + "◇" + Y ; max(w(x), w(p○)) + max(w(y), w(p●)) + w(m) + 0.5 ; max(h(x), h(y)) + max(max(h(m), h(p○)), h(p●)) ; 左 ; m○, m●, m◎ → "" | X → "", oe(X) → N∧ | Y → "", oe(Y) → N∨ | P○, oe(P○) → "" | P●, oe(P●) → ""
17 ◇ 1 ; R(Y, oe(P○)) and R(X, oe(P●)) ; m + "○◇" + oe(P○) + "◇" + P● + "◇" + oe(Y) + "◇" + X ; max(w(y), w(p○)) + max(w(x), w(p●)) + w(m) + 0.5 ; max(h(y), h(x)) + max(max(h(m), h(p○)), h(p●)) ; 左 ; m○, m●, m◎ → "" | Y → "", oe(Y) → N∧ | X → "", oe(X) → N∨ | P○, oe(P○) → "" | P●, oe(P●) → ""
# section 2: two parts leave the slider partner
18 ★ 2 ; R(X, m○) and R(Y, m●) ; m + "○★" + oe(P◎) + "★" + oe(X) + "★" + Y ; w(x) + w(y) + w(m) + w(p◎) + 0.5 ; max(h(x), h(y)) + h(m) + h(p◎) ; 左 ; m○, m●, m◎ → "" | X → "", oe(X) → N∧ | Y → "", oe(Y) → N∨ | P◎, oe(P◎) → ""
19 ★ 2 ; R(Y, m○) and R(X, m●) ; m + "○★" + oe(P◎) + "★" + oe(Y) + "★" + X ; w(x) + w(y) + w(m) + w(p◎) + 0.5 ; max(h(x), h(y)) + h(m) + h(p◎) ; 左 ; m○, m●, m◎ → "" | X → "", oe(X) → N∨ | Y → "", oe(Y) → N∧ | P◎, oe(P◎) → ""
20 ▲ 2 ; R(X, oe(P○)) and R(Y, m●) ; m + "○▲" + oe(P◎) + "▲" + oe(P○) + "▲" + oe(X) + "▲" + Y ; max(w(x), w(p○)) + w(y) + w(m) + w(p◎) + 0.5 ; max(h(x), h(y)) + max(h(m), h(p○)) + h(p◎) ; 左 ; m○, m●, m◎ → "" | X → "", oe(X) → N∧ | Y → "", oe(Y) → N∨ | P○, oe(P○) → "" | P◎, oe(P◎) → ""
21 ▲ 2 ; R(Y, oe(P○)) and R(X, m●) ; m + "○▲" + oe(P◎) + "▲" + oe(P○) + "▲" + oe(Y) + "▲" + X ; max(w(y), w(p○)) + w(x) + w(m) + w(p◎) + 0.5 ; max(h(y), h(x)) + max(h(m), h(p○)) + h(p◎) ; 左 ; m○, m●, m◎ → "" | Y → "", oe(Y) → N∧ | X → "", oe(X) → N∨ | P○, oe(P○) → "" | P◎, oe(P◎) → ""
22 ▲ 2 ; R(X, oe(P●)) and R(Y, m○) ; m + "●▲" + oe(P◎) + "▲" + oe(P●) + "▲" + oe(X) + "▲" + Y ; max(w(x), w(p●)) + w(y) + w(m) + w(p◎) + 0.5 ; max(h(x), h(y)) + max(h(m), h(p●)) + h(p◎) ; 右 ; m○, m●, m◎ → "" | X → "", oe(X) → N∧ | Y → "", oe(Y) → N∨ | P●, oe(P●) → "" | P◎, oe(P◎) → ""
23 ▲ 2 ; R(Y, oe(P●)) and R(X, m○) ; m + "●▲" + oe(P◎) + "▲" + oe(P●) + "▲" + oe(Y) + "▲" + X ; max(w(y), w(p●)) + w(x) + w(m) + w(p◎) + 0.5 ; max(h(y), h(x)) + max(h(m), h(p●)) + h(p◎) ; 右 ; m○, m●, m◎ → "" | Y → "", oe(Y) → N∧ | X → "", oe(X) → N∨ | P●, oe(P●) → "" | P◎, oe(P◎) → ""
24 ◆ 2 ; R(X, oe(P○)) and R(Y, oe(P●)) ; m + "○◆" + oe(P◎) + "◆" + oe(P○) + "◆" + P● + "◆" + oe(X) + "◆" + Y ; max(w(x), w(p○)) + max(w(y), w(p●)) + w(m) + w(p◎) + 0.5 ; max(h(x), h(y)) + max(max(h(m), h(p○)), h(p●)) + h(p◎) ; 左 ; m○, m●, m◎ → "" | X → "", oe(X) → N∧ | Y → "", oe(Y) → N∨ | P○, oe(P○) → "" | P●, oe(P●) → "" | P◎, oe(P◎) → ""
25 ◆ 2 ; R(Y, oe(P○)) and R(X, oe(P●)) ; m + "○◆" + oe(P◎) + "◆" + oe(P○) + "◆" + P● + "◆" + oe(Y) + "◆" + X ; max(w(y), w(p○)) + max(w(x), w(p●)) + w(m) + w(p◎) + 0.5 ; max(h(y), h(x)) + max(max(h(m), h(p○)), h(p●)) + h(p◎) ; 左 ; m○, m●, m◎ → "" | Y → "", oe(Y) → N∧ | X → "", oe(X) → N∨ | P○, oe(P○) → "" | P●, oe(P●) → "" | P◎, oe(P◎) → ""
# section 3: two parts leave the ○ end
26 ≮ 3 ; R(X, m◎) and R(Y, m●) ; m + "●≮" + oe(Y) + "≮" + X ; w(x) + max(w(y), w(m)) + 0.5 ; max(h(x), h(y)) + h(m) + 0.125 ; 右 ; m○, m●, m◎ → "" | X → "", oe(X) → N∨ | Y → "", oe(Y) → N∧
27 ≮ 3 ; R(Y, m◎) and R(X, m●) ; m + "●≮" + oe(X) + "≮" + Y ; w(y) + max(w(x), w(m)) + 0.5 ; max(h(x), h(y)) + h(m) + 0.125 ; 右 ; m○, m●, m◎ → "" | X → "", oe(X) → N∧ | Y → "", oe(Y) → N∨
28 ∝ 3 ; R(X, oe(P◎)) and R(Y, m●) ; m + "●∝" + P◎ + "∝" + oe(Y) + "∝" + X ; max(w(x), w(p◎)) + max(w(y), w(m)) + 0.5 ; max(h(x), h(y)) + h(m) + h(p◎) ; 右 ; m○, m●, m◎ → "" | X → "", oe(X) → N∨ | Y → "", oe(Y) → N∧ | P◎, oe(P◎) → ""
29 ∝ 3 ; R(Y, oe(P◎)) and R(X, m●) ; m + "●∝" + P◎ + "∝" + oe(X) + "∝" + Y ; max(w(y), w(p◎)) + max(w(x), w(m)) + 0.5 ; max(h(y), h(x)) + h(m) + h(p◎) ; 右 ; m○, m●, m◎ → "" | Y → "", oe(Y) → N∨ | X → "", oe(X) → N∧ | P◎, oe(P◎) → ""
30 ∪ 3 ; R(X, oe(P●)) and R(Y, m◎) ; m + "●∪" + oe(P●) + "∪" + oe(X) + "∪" + Y ; max(w(x), w(p●)) + w(y) + w(m) + 0.5 ; max(h(x), h(y)) + max(h(m), h(p●)) + 0.125 ; 右 ; m○, m●, m◎ → "" | X → "", oe(X) → N∧ | Y → "", oe(Y) → N∨ | P●, oe(P●) → ""
31 ∪ 3 ; R(Y, oe(P●)) and R(X, m◎) ; m + "●∪" + oe(P●) + "∪" + oe(Y) + "∪" + X ; max(w(y), w(p●)) + w(x) + w(m) + 0.5 ; max(h(y), h(x)) + max(h(m), h(p●)) + 0.125 ; 右 ; m○, m●, m◎ → "" | Y → "", oe(Y) → N∧ | X → "", oe(X) → N∨ | P●, oe(P●) → ""
32 ≌ 3 ; R(X, oe(P◎)) and R(Y, oe(P●)) ; m + "●≌" + oe(P●) + "≌" + P◎ + "≌" + oe(Y) + "≌" + X ; max(w(x), w(p◎)) + max(w(y), w(p●)) + w(m) + 0.5 ; max(h(x), h(y)) + max(h(m), h(p●)) + h(p◎) ; 右 ; m○, m●, m◎ → "" | X → "", oe(X) → N∨ | Y → "", oe(Y) → N∧ | P◎, oe(P◎) → "" | P●, oe(P●) → ""
33 ≌ 3 ; R(Y, oe(P◎)) and R(X, oe(P●)) ; m + "●≌" + oe(P●) + "≌" + P◎ + "≌" + oe(X) + "≌" + Y ; max(w(y), w(p◎)) + max(w(x), w(p●)) + w(m) + 0.5 ; max(h(y), h(x)) + max(h(m), h(p●)) + h(p◎) ; 右 ; m○, m●, m◎ → "" | Y → "", oe(Y) → N∨ | X → "", oe(X) → N∧ | P◎, oe(P◎) → "" | P●, oe(P●) → ""
# section 4: two parts leave the ○ end partner
34 ≯ 4 ; R(X, m◎) and R(Y, m●) ; m + "●≯" + oe(P○) + "≯" + oe(Y) + "≯" + X ; w(x) + w(y) + max(w(m), w(p○)) + 0.5 ; max(h(x), h(y)) + h(m) + h(p○) + 0.125 ; 右 ; m○, m●, m◎ → "" | X → "", oe(X) → N∨ | Y → "", oe(Y) → N∧ | P○, oe(P○) → ""
35 ≯ 4 ; R(Y, m◎) and R(X, m●) ; m + "●≯" + oe(P○) + "≯" + oe(X) + "≯" + Y ; w(x) + w(y) + max(w(m), w(p○)) + 0.5 ; max(h(x), h(y)) + h(m) + h(p○) + 0.125 ; 右 ; m○, m●, m◎ → "" | X → "", oe(X) → N∧ | Y → "", oe(Y) → N∨ | P○, oe(P○) → ""
36 ∞ 4 ; R(X, oe(P◎)) and R(Y, m●) ; m + "●∞" + oe(P○) + "∞" + P◎ + "∞" + oe(Y) + "∞" + X ; max(w(x), w(p◎)) + w(y) + max(w(m), w(p○)) + 0.5 ; max(h(x), h(y)) + h(m) + h(p◎) + h(p○) ; 右 ; m○, m●, m◎ → "" | X → "", oe(X) → N∨ | Y → "", oe(Y) → N∧ | P◎, oe(P◎) → "" | P○, oe(P○) → ""
37 ∞ 4 ; R(Y, oe(P◎)) and R(X, m●) ; m + "●∞" + oe(P○) + "∞" + P◎ + "∞" + oe(X) + "∞" + Y ; max(w(y), w(p◎)) + w(x) + max(w(m), w(p○)) + 0.5 ; max(h(y), h(x)) + h(m) + h(p◎) + h(p○) ; 右 ; m○, m●, m◎ → "" | Y → "", oe(Y) → N∨ | X → "", oe(X) → N∧ | P◎, oe(P◎) → "" | P○, oe(P○) → ""
38 ∩ 4 ; R(X, oe(P●)) and R(Y, m◎) ; m + "●∩" + oe(P○) + "∩" + oe(P●) + "∩" + oe(X) + "∩" + Y ; max(w(x), w(p●)) + w(y) + max(w(m), w(p○)) + 0.5 ; max(h(x), h(y)) + max(h(m), h(p●)) + h(p○) + 0.125 ; 右 ; m○, m●, m◎ → "" | X → "", oe(X) → N∧ | Y → "", oe(Y) → N∨ | P●, oe(P●) → "" | P○, oe(P○) → ""
39 ∩ 4 ; R(Y, oe(P●)) and R(X, m◎) ; m + "●∩" + oe(P○) + "∩" + oe(P●) + "∩" + oe(Y) + "∩" + X ; max(w(y), w(p●)) + w(x) + max(w(m), w(p○)) + 0.5 ; max(h(y), h(x)) + max(h(m), h(p●)) + h(p○) + 0.125 ; 右 ; m○, m●, m◎ → "" | Y → "", oe(Y) → N∧ | X → "", oe(X) → N∨ | P●, oe(P●) → "" | P○, oe(P○) → ""
40 ∽ 4 ; R(X, oe(P◎)) and R(Y, oe(P●)) ; m + "●∽" + oe(P○) + "∽" + oe(P●) + "∽" + P◎ + "∽" + oe(Y) + "∽" + X ; max(w(x), w(p◎)) + max(w(y), w(p●)) + max(w(m), w(p○)) + 0.5 ; max(h(x), h(y)) + max(h(m), h(p●)) + h(p○) + h(p◎) ; 右 ; m○, m●, m◎ → "" | X → "", oe(X) → N∨ | Y → "", oe(Y) → N∧ | P◎, oe(P◎) → "" | P●, oe(P●) → "" | P○, oe(P○) → ""
41 ∽ 4 ; R(Y, oe(P◎)) and R(X, oe(P●)) ; m + "●∽" + oe(P○) + "∽" + oe(P●) + "∽" + P◎ + "∽" + oe(X) + "∽" + Y ; max(w(y), w(p◎)) + max(w(x), w(p●)) + max(w(m), w(p○)) + 0.5 ; max(h(y), h(x)) + max(h(m), h(p●)) + h(p○) + h(p◎) ; 右 ; m○, m●, m◎ → "" | Y → "", oe(Y) → N∨ | X → "", oe(X) → N∧ | P◎, oe(P◎) → "" | P●, oe(P●) → "" | P○, oe(P○) → ""
# section 5: two parts leave the ● end
42 ≮ 5 ; R(X, m◎) and R(Y, m○) ; m + "○≮" + oe(Y) + "≮" + X ; w(x) + max(w(y), w(m)) + 0.5 ; max(h(x), h(y)) + h(m) + 0.125 ; 左 ; m○, m●, m◎ → "" | X → "", oe(X) → N∨ | Y → "", oe(Y) → N∧
43 ≮ 5 ; R(Y, m◎) and R(X, m○) ; m + "○≮" + oe(X) + "≮" + Y ; w(y) + max(w(x), w(m)) + 0.5 ; max(h(x), h(y)) + h(m) + 0.125 ; 左 ; m○, m●, m◎ → "" | X → "", oe(X) → N∧ | Y → "", oe(Y) → N∨
44 ∝ 5 ; R(X, oe(P◎)) and R(Y, m○) ; m + "○∝" + P◎ + "∝" + oe(Y) + "∝" + X ; max(w(x), w(p◎)) + max(w(y), w(m)) + 0.5 ; max(h(x), h(y)) + h(m) + h(p◎) ; 左 ; m○, m●, m◎ → "" | X → "", oe(X) → N∨ | Y → "", oe(Y) → N∧ | P◎, oe(P◎) → ""
45 ∝ 5 ; R(Y, oe(P◎)) and R(X, m○) ; m + "○∝" + P◎ + "∝" + oe(X) + "∝" + Y ; max(w(y), w(p◎)) + max(w(x), w(m)) + 0.5 ; max(h(y), h(x)) + h(m) + h(p◎) ; 左 ; m○, m●, m◎ → "" | Y → "", oe(Y) → N∨ | X → "", oe(X) → N∧ | P◎, oe(P◎) → ""
46 ∪ 5 ; R(X, oe(P○)) and R(Y, m◎) ; m + "○∪" + oe(P○) + "∪" + oe(X) + "∪" + Y ; max(w(x), w(p○)) + w(y) + w(m) + 0.5 ; max(h(x), h(y)) + max(h(m), h(p○)) + 0.125 ; 左 ; m○, m●, m◎ → "" | X → "", oe(X) → N∧ | Y → "", oe(Y) → N∨ | P○, oe(P○) → ""
47 ∪ 5 ; R(Y, oe(P○)) and R(X, m◎) ; m + "○∪" + oe(P○) + "∪" + oe(Y) + "∪" + X ; max(w(y), w(p○)) + w(x) + w(m) + 0.5 ; max(h(y), h(x)) + max(h(m), h(p○)) + 0.125 ; 左 ; m○, m●, m◎ → "" | Y → "", oe(Y) → N∧ | X → "", oe(X) → N∨ | P○, oe(P○) → ""
48 ≌ 5 ; R(X, oe(P◎)) and R(Y, oe(P○)) ; m + "○≌" + oe(P○) + "≌" + P◎ + "≌" + oe(Y) + "≌" + X ; max(w(x), w(p◎)) + max(w(y), w(p○)) + w(m) + 0.5 ; max(h(x), h(y)) + max(h(m), h(p○)) + h(p◎) ; 左 ; m○, m●, m◎ → "" | X → "", oe(X) → N∨ | Y → "", oe(Y) → N∧ | P◎, oe(P◎) → "" | P○, oe(P○) → ""
49 ≌ 5 ; R(Y, oe(P◎)) and R(X, oe(P○)) ; m + "○≌" + oe(P○) + "≌" + P◎ + "≌" + oe(X) + "≌" + Y ; max(w(y), w(p◎)) + max(w(x), w(p○)) + w(m) + 0.5 ; max(h(y), h(x)) + max(h(m), h(p○)) + h(p◎) ; 左 ; m○, m●, m◎ → "" | Y → "", oe(Y) → N∨ | X → "", oe(X) → N∧ | P◎, oe(P◎) → "" | P○, oe(P○) → ""
# section 6: two parts leave the ● end partner
50 ≯ 6 ; R(X, m◎) and R(Y, m○) ; m + "○≯" + oe(P●) + "≯" + oe(Y) + "≯" + X ; w(x) + w(y) + max(w(m), w(p●)) + 0.5 ; max(h(x), h(y)) + h(m) + h(p●) + 0.125 ; 左 ; m○, m●, m◎ → "" | X → "", oe(X) → N∨ | Y → "", oe(Y) → N∧ | P●, oe(P●) → ""
51 ≯ 6 ; R(Y, m◎) and R(X, m○) ; m + "○≯" + oe(P●) + "≯" + oe(X) + "≯" + Y ; w(x) + w(y) + max(w(m), w(p●)) + 0.5 ; max(h(x), h(y)) + h(m) + h(p●) + 0.125 ; 左 ; m○, m●, m◎ → "" | X → "", oe(X) → N∧ | Y → "", oe(Y) → N∨ | P●, oe(P●) → ""
52 ∞ 6 ; R(X, oe(P◎)) and R(Y, m○) ; m + "○∞" + oe(P●) + "∞" + P◎ + "∞" + oe(Y) + "∞" + X ; max(w(x), w(p◎)) + w(y) + max(w(m), w(p●)) + 0.5 ; max(h(x), h(y)) + h(m) + h(p◎) + h(p●) ; 左 ; m○, m●, m◎ → "" | X → "", oe(X) → N∨ | Y → "", oe(Y) → N∧ | P◎, oe(P◎) → "" | P●, oe(P●) → ""
53 ∞ 6 ; R(Y, oe(P◎)) and R(X, m○) ; m + "○∞" + oe(P●) + "∞" + P◎ + "∞" + oe(X) + "∞" + Y ; max(w(y), w(p◎)) + w(x) + max(w(m), w(p●)) + 0.5 ; max(h(y), h(x)) + h(m) + h(p◎) + h(p●) ; 左 ; m○, m●, m◎ → "" | Y → "", oe(Y) → N∨ | X → "", oe(X) → N∧ | P◎, oe(P◎) → "" | P●, oe(P●) → ""
54 ∩ 6 ; R(X, oe(P○)) and R(Y, m◎) ; m + "○∩" + oe(P●) + "∩" + oe(P○) + "∩" + oe(X) + "∩" + Y ; max(w(x), w(p○)) + w(y) + max(w(m), w(p●)) + 0.5 ; max(h(x), h(y)) + max(h(m), h(p○)) + h(p●) + 0.125 ; 左 ; m○, m●, m◎ → "" | X → "", oe(X) → N∧ | Y → "", oe(Y) → N∨ | P●, oe(P●) → "" | P○, oe(P○) → ""
55 ∩ 6 ; R(Y, oe(P○)) and R(X, m◎) ; m + "○∩" + oe(P●) + "∩" + oe(P○) + "∩" + oe(Y) + "∩" + X ; max(w(y), w(p○)) + w(x) + max(w(m), w(p●)) + 0.5 ; max(h(y), h(x)) + max(h(m), h(p○)) + h(p●) + 0.125 ; 左 ; m○, m●, m◎ → "" | Y → "", oe(Y) → N∧ | X → "", oe(X) → N∨ | P●, oe(P●) → "" | P○, oe(P○) → ""
56 ∽ 6 ; R(X, oe(P◎)) and R(Y, oe(P○)) ; m + "○∽" + oe(P●) + "∽" + oe(P○) + "∽" + P◎ + "∽" + oe(Y) + "∽" + X ; max(w(x), w(p◎)) + max(w(y), w(p○)) + max(w(m), w(p●)) + 0.5 ; max(h(x), h(y)) + max(h(m), h(p○)) + h(p●) + h(p◎) ; 左 ; m○, m●, m◎ → "" | X → "", oe(X) → N∨ | Y → "", oe(Y) → N∧ | P◎, oe(P◎) → "" | P●, oe(P●) → "" | P○, oe(P○) → ""
57 ∽ 6 ; R(Y, oe(P◎)) and R(X, oe(P○)) ; m + "○∽" + oe(P●) + "∽" + oe(P○) + "∽" + P◎ + "∽" + oe(X) + "∽" + Y ; max(w(y), w(p◎)) + max(w(x), w(p○)) + max(w(m), w(p●)) + 0.5 ; max(h(y), h(x)) + max(h(m), h(p○)) + h(p●) + h(p◎) ; 左 ; m○, m●, m◎ → "" | Y → "", oe(Y) → N∨ | X → "", oe(X) → N∧ | P◎, oe(P◎) → "" | P●, oe(P●) → "" | P○, oe(P○) → ""
)RULES";

}  // namespace quendral
