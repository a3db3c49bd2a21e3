#include "diagram/drawer/rule_templates.h"

namespace quendral {

// The layouts of the pair kinds that patterns 1 to 257 make, in the drawer's
// order (rule_templates.h describes the lines). P0 and the last part are the
// three-terminal parts; the parts between them are two-terminal. The table
// is maintained by hand. The boxes of "η", "ρ" and "и" are the sizes the pair pass gives them, and
// "и" lays its lower rows out behind a left column as wide as the wider of P3
// and the top row, so that it fills that box. "ω" states its "∨" layout in
// full: the mirror of "∧" (2x + w − X for every position X) after the stubs,
// drawn as they are.
const char* const kPairTemplateTable = R"TEMPLATES(
pair 19 θ 2
box W0 + W1 ; max(H0, H1) + 0.125
∧ child P0 (x, y + uh/16, w'0, max(h'0, h'1)) side=S0
∧ child P1 (x + w'0, y + uh/16, w'1, max(h'0, h'1)) side=S1
∧ wire (x + w'0/2, y + uh/16)-(x + w'0 + w'1/2, y + uh/16)
∨ mirror P1, P0
connect L P0.L | R P1.R | P0.R P1.L | P0.S P1.S

pair 20 μ 3
box W0 + W1 + W2 ; max(H0, H1, H2) + 0.125
∧ child P0 (x, y + uh/16, w'0, max(h'0, h'1, h'2)) side=S0
∧ child P1 (x + w'0, y + uh/16, w'1, max(h'0, h'1, h'2))
∧ child P2 (x + w'0 + w'1, y + uh/16, w'2, max(h'0, h'1, h'2)) side=S1
∧ wire (x + w'0/2, y + uh/16)-(x + w'0 + w'1 + w'2/2, y + uh/16)
∨ mirror P2, P1, P0
connect L P0.L | R P2.R | P0.R P1.L | P0.S P2.S | P1.R P2.L

pair 21 ν 3
box W0 + W1 + W2 + 0.5 ; H1 + max(H0, H2)
∧ child P0 (x + uw/4, y + h'1, w'0, max(h'0, h'2)) side=S0
∧ child P1 (x + w'0 + uw/4, y, w'1, h'1)
∧ child P2 (x + w'0 + w'1 + uw/4, y + h'1, w'2, max(h'0, h'2)) side=S1
∧ wire (x, m)-(x + uw/4, m)-(x + uw/4, y + h'1 + max(h'0, h'2)/2)
∧ wire (x + w, m)-(x + w − uw/4, m)-(x + w − uw/4, y + h'1 + max(h'0, h'2)/2)
∧ wire (⌊x + uw/4⌋ + w'0, y + h'1/2)-(⌊x + uw/4⌋ + w'0/2, y + h'1/2)-(⌊x + uw/4⌋ + w'0/2, y + h'1)
∧ wire (x + w'0 + w'1 + uw/4, y + h'1/2)-(⌊x + w'0 + w'1 + uw/4⌋ + w'2/2, y + h'1/2)-(⌊x + w'0 + w'1 + uw/4⌋ + w'2/2, y + h'1)
∧ wire (x + w'0 + uw/4, y + h'1 + max(h'0, h'2)/2)-(x + w'0 + w'1 + uw/4, y + h'1 + max(h'0, h'2)/2)
∨ mirror P2, P1, P0
connect L P0.L | R P2.R | P0.R P2.L | P0.S P1.L | P1.R P2.S

pair 22 σ 4
box W0 + W3 + max(W1, W2) + 0.5 ; H1 + max(H0, H2, H3)
∧ child P0 (x + uw/4, y + h'1, w'0, max(h'0, h'2, h'3)) side=S0
∧ child P1 (x + w'0 + uw/4, y, max(w'1, w'2), h'1)
∧ child P2 (x + w'0 + uw/4, y + h'1, max(w'1, w'2), max(h'0, h'2, h'3))
∧ child P3 (x + w'0 + max(w'1, w'2) + uw/4, y + h'1, w'3, max(h'0, h'2, h'3)) side=S1
∧ wire (x, m)-(x + uw/4, m)-(x + uw/4, y + h'1 + max(h'0, h'2, h'3)/2)
∧ wire (x + w, m)-(x + w − uw/4, m)-(x + w − uw/4, y + h'1 + max(h'0, h'2, h'3)/2)
∧ wire (⌊x + uw/4⌋ + w'0, y + h'1/2)-(⌊x + uw/4⌋ + w'0/2, y + h'1/2)-(⌊x + uw/4⌋ + w'0/2, y + h'1)
∧ wire (x + w'0 + max(w'1, w'2) + uw/4, y + h'1/2)-(⌊x + w'0 + max(w'1, w'2) + uw/4⌋ + w'3/2, y + h'1/2)-(⌊x + w'0 + max(w'1, w'2) + uw/4⌋ + w'3/2, y + h'1)
∨ mirror P3, P2, P1, P0
∨ wire 4 as (⌊x + uw/4⌋ + w'3, y + h'1/2)-(⌊x + uw/4⌋ + w'3/2, y + h'1/2)-(⌊x + uw/4⌋ + w'3/2, y + h'1)
∨ wire 3 as (x + w'3 + max(w'1, w'2) + uw/4, y + h'1/2)-(⌊x + w'3 + max(w'1, w'2) + uw/4⌋ + w'0/2, y + h'1/2)-(⌊x + w'3 + max(w'1, w'2) + uw/4⌋ + w'0/2, y + h'1)
connect L P0.L | R P3.R | P0.R P2.L | P0.S P1.L | P1.R P3.S | P2.R P3.L

pair 23 ι 2
box W0 + W1 + 0.5 ; H0 + H1
∧ child P0 (x + uw/4, y, w'0, h'0) sliderDown=1 side=S0
∧ child P1 (x + w'0 + uw/4, y + h'0, w'1, h'1) side=S1
∧ wire (x, m)-(x + uw/4, m)-(x + uw/4, y + h'0/2)
∧ wire (x + w, m)-(x + w − uw/4, m)-(x + w − uw/4, y + h'0 + h'1/2)
∧ wire (x + w'0/2 + uw/4, y + h'0)-(x + w'0/2 + uw/4, y + h'0 + h'1/2)-(x + w'0 + uw/4, y + h'0 + h'1/2)
∧ wire (x + w'0 + uw/4, y + h'0/2)-(x + w'0 + w'1/2 + uw/4, y + h'0/2)-(x + w'0 + w'1/2 + uw/4, y + h'0)
∨ mirror P1, P0
connect L P0.L | R P1.R | P0.R P1.S | P0.S P1.L

pair 24 ξ 3
box W0 + W1 + W2 + 0.5 ; H2 + max(H0, H1)
∧ child P0 (x + uw/4, y, w'0, max(h'0, h'1)) sliderDown=1 side=S0
∧ child P1 (x + w'0 + uw/4, y, w'1, max(h'0, h'1))
∧ child P2 (x + w'0 + w'1 + uw/4, y + max(h'0, h'1), w'2, h'2) side=S1
∧ wire (x, m)-(x + uw/4, m)-(x + uw/4, y + max(h'0, h'1)/2)
∧ wire (x + w, m)-(x + w − uw/4, m)-(x + w − uw/4, y + h'2/2 + max(h'0, h'1))
∧ wire (x + w'0/2 + uw/4, y + max(h'0, h'1))-(x + w'0/2 + uw/4, y + h'2/2 + max(h'0, h'1))-(x + w'0 + w'1 + uw/4, y + h'2/2 + max(h'0, h'1))
∧ wire (x + w'0 + w'1 + uw/4, y + max(h'0, h'1)/2)-(x + w'0 + w'1 + w'2/2 + uw/4, y + max(h'0, h'1)/2)-(x + w'0 + w'1 + w'2/2 + uw/4, y + max(h'0, h'1))
∨ mirror P2, P1, P0
connect L P0.L | R P2.R | P0.R P1.L | P0.S P2.L | P1.R P2.S

pair 25 τ 4
box W0 + W3 + max(W1, W2) + 0.5 ; max(H0, H1) + max(H2, H3)
∧ child P0 (x + uw/4, y, w'0, max(h'0, h'1)) sliderDown=1 side=S0
∧ child P1 (x + w'0 + uw/4, y, max(w'1, w'2), max(h'0, h'1))
∧ child P2 (x + w'0 + uw/4, y + max(h'0, h'1), max(w'1, w'2), max(h'2, h'3))
∧ child P3 (x + w'0 + max(w'1, w'2) + uw/4, y + max(h'0, h'1), w'3, max(h'2, h'3)) side=S1
∧ wire (x, m)-(x + uw/4, m)-(x + uw/4, y + max(h'0, h'1)/2)
∧ wire (x + w, m)-(x + w − uw/4, m)-(x + w − uw/4, y + max(h'0, h'1) + max(h'2, h'3)/2)
∧ wire (x + w'0/2 + uw/4, y + max(h'0, h'1))-(x + w'0/2 + uw/4, y + max(h'0, h'1) + max(h'2, h'3)/2)-(x + w'0 + uw/4, y + max(h'0, h'1) + max(h'2, h'3)/2)
∧ wire (x + w'0 + max(w'1, w'2) + uw/4, y + max(h'0, h'1)/2)-(x + w'0 + max(w'1, w'2) + w'3/2 + uw/4, y + max(h'0, h'1)/2)-(x + w'0 + max(w'1, w'2) + w'3/2 + uw/4, y + max(h'0, h'1))
∨ mirror P3, P2, P1, P0
connect L P0.L | R P3.R | P0.R P1.L | P0.S P2.L | P1.R P3.S | P2.R P3.L

pair 26 η 2
box W0 + W1 + 1 ; max(H0, H1) + 0.25
∧ child P0 (x + uw/2, y + uh/8, w'0, max(h'0, h'1)) side=S0
∧ child P1 (x + w'0 + uw/2, y + uh/8, w'1, max(h'0, h'1)) side=S1
∧ wire (x, m)-(x + uw/4, m)-(x + uw/4, y + uh/8)-(x + w'0/2 + uw/2, y + uh/8)
∧ wire (x + w, m)-(x + w − uw/4, m)-(x + w − uw/4, y + uh/8)-(x + w − w'1/2 − uw/2, y + uh/8)
∧ wire (x + uw/2, y + max(h'0, h'1)/2 + uh/8)-(x + uw/2, y + max(h'0, h'1) + (uh/8 + uh/16))-(x + w − uw/2, y + max(h'0, h'1) + (uh/8 + uh/16))-(x + w − uw/2, y + max(h'0, h'1)/2 + uh/8)
∨ mirror P1, P0
connect L P0.S | R P1.S | P0.L P1.R | P0.R P1.L

pair 27 λ 3
box W0 + W1 + W2 + 1 ; H1 + max(H0, H2) + 0.125
∧ child P0 (x + uw/2, y + uh/8, w'0, max(h'0, h'2)) side=S0
∧ child P1 (x + w'0 + uw/2, y + max(h'0, h'2) + uh/8, w'1, h'1)
∧ child P2 (x + w'0 + w'1 + uw/2, y + uh/8, w'2, max(h'0, h'2)) side=S1
∧ wire (x, m)-(x + uw/4, m)-(x + uw/4, y + uh/8)-(x + w'0/2 + uw/2, y + uh/8)
∧ wire (x + w, m)-(x + w − uw/4, m)-(x + w − uw/4, y + uh/8)-(x + w − w'2/2 − uw/2, y + uh/8)
∧ wire (x + w'0 + uw/2, y + max(h'0, h'2)/2 + uh/8)-(x + w'0 + w'1 + uw/2, y + max(h'0, h'2)/2 + uh/8)
∧ wire (x + uw/2, y + max(h'0, h'2)/2 + uh/8)-(x + uw/2, y + h'1/2 + max(h'0, h'2) + uh/8)-(x + w'0 + uw/2, y + h'1/2 + max(h'0, h'2) + uh/8)
∧ wire (x + w − uw/2, y + max(h'0, h'2)/2 + uh/8)-(x + w − uw/2, y + h'1/2 + max(h'0, h'2) + uh/8)-(x + w − w'2 − uw/2, y + h'1/2 + max(h'0, h'2) + uh/8)
∨ mirror P2, P1, P0
connect L P0.S | R P2.S | P0.L P1.L | P0.R P2.L | P1.R P2.R

pair 28 ρ 4
box max(W2, W0 + W1 + W3) + 1 ; H2 + max(H0, H1, H3) + 0.125
∧ child P0 (x + uw/2, y + uh/8, w'0, max(h'0, h'1, h'3)) side=S0
∧ child P1 (x + w'0 + uw/2, y + uh/8, w'1, max(h'0, h'1, h'3))
∧ child P3 (x + w'0 + w'1 + uw/2, y + uh/8, w'3, max(h'0, h'1, h'3)) side=S1
∧ child P2 (x + uw/2, y + max(h'0, h'1, h'3) + uh/8, max(w'2, w'0 + w'1 + w'3), h'2)
∧ wire (x, m)-(x + uw/4, m)-(x + uw/4, y + uh/8)-(x + w'0/2 + uw/2, y + uh/8)
∧ wire (x + w, m)-(x + w − uw/4, m)-(x + w − uw/4, y + uh/8)-(x + w'0 + w'1 + w'3/2 + uw/2, y + uh/8)
∧ wire (x + w − uw/2, y + h'2/2 + max(h'0, h'1, h'3) + uh/8)-(x + w − uw/2, y + max(h'0, h'1, h'3)/2 + uh/8)-(x + w'0 + w'1 + w'3 + uw/2, y + max(h'0, h'1, h'3)/2 + uh/8)
∧ wire (x + uw/2, y + max(h'0, h'1, h'3)/2 + uh/8)-(x + uw/2, y + h'2/2 + max(h'0, h'1, h'3) + uh/8)
∨ mirror P3, P1, P0, P2
connect L P0.S | R P3.S | P0.L P2.L | P0.R P1.L | P1.R P3.L | P2.R P3.R

pair 29 κ 2
box W0 + W1 + 0.75 ; H0 + H1 + 0.125
∧ child P0 (x + uw/2, y + uh/8, w'0, h'0) side=S0
∧ child P1 (x + w'0 + uw/2, y + h'0 + uh/8, w'1, h'1) side=S1
∧ wire (x, m)-(x + uw/4, m)-(x + uw/4, y + uh/8)-(x + w'0/2 + uw/2, y + uh/8)
∧ wire (x + w, m)-(x + w − uw/4, m)-(x + w − uw/4, y + h'0 + h'1/2 + uh/8)
∧ wire (x + uw/2, y + h'0/2 + uh/8)-(x + uw/2, y + h'0 + h'1/2 + uh/8)-(x + w'0 + uw/2, y + h'0 + h'1/2 + uh/8)
∧ wire (x + w'0 + uw/2, y + h'0/2 + uh/8)-(x + w − w'1/2 − uw/4, y + h'0/2 + uh/8)-(x + w − w'1/2 − uw/4, y + h'0 + uh/8)
∨ mirror P1, P0
connect L P0.S | R P1.R | P0.L P1.L | P0.R P1.S

pair 30 π 3
box W0 + W1 + W2 + 0.75 ; H2 + max(H0, H1) + 0.125
∧ child P0 (x + uw/2, y + uh/8, w'0, max(h'0, h'1)) side=S0
∧ child P1 (x + w'0 + uw/2, y + uh/8, w'1, max(h'0, h'1))
∧ child P2 (x + w'0 + w'1 + uw/2, y + max(h'0, h'1) + uh/8, w'2, h'2) side=S1
∧ wire (x, m)-(x + uw/4, m)-(x + uw/4, y + uh/8)-(x + w'0/2 + uw/2, y + uh/8)
∧ wire (x + w, m)-(x + w − uw/4, m)-(x + w − uw/4, y + h'2/2 + max(h'0, h'1) + uh/8)
∧ wire (x + uw/2, y + max(h'0, h'1)/2 + uh/8)-(x + uw/2, y + h'2/2 + max(h'0, h'1) + uh/8)-(x + w'0 + w'1 + uw/2, y + h'2/2 + max(h'0, h'1) + uh/8)
∧ wire (x + w'0 + w'1 + uw/2, y + max(h'0, h'1)/2 + uh/8)-(x + w − w'2/2 − uw/4, y + max(h'0, h'1)/2 + uh/8)-(x + w − w'2/2 − uw/4, y + max(h'0, h'1) + uh/8)
∨ mirror P2, P1, P0
connect L P0.S | R P2.R | P0.L P2.L | P0.R P1.L | P1.R P2.S

pair 31 ο 3
box W0 + W1 + W2 + 0.75 ; H0 + max(H1, H2) + 0.125
∧ child P0 (x + uw/2, y + uh/8, w'0, h'0) side=S0
∧ child P1 (x + w'0 + uw/2, y + h'0 + uh/8, w'1, max(h'1, h'2))
∧ child P2 (x + w'0 + w'1 + uw/2, y + h'0 + uh/8, w'2, max(h'1, h'2)) side=S1
∧ wire (x, m)-(x + uw/4, m)-(x + uw/4, y + uh/8)-(x + w'0/2 + uw/2, y + uh/8)
∧ wire (x + w, m)-(x + w − uw/4, m)-(x + w − uw/4, y + h'0 + max(h'1, h'2)/2 + uh/8)
∧ wire (x + uw/2, y + h'0/2 + uh/8)-(x + uw/2, y + h'0 + max(h'1, h'2)/2 + uh/8)-(x + w'0 + uw/2, y + h'0 + max(h'1, h'2)/2 + uh/8)
∧ wire (x + w'0 + uw/2, y + h'0/2 + uh/8)-(x + w − w'2/2 − uw/4, y + h'0/2 + uh/8)-(x + w − w'2/2 − uw/4, y + h'0 + uh/8)
∨ mirror P2, P1, P0
connect L P0.S | R P2.R | P0.L P1.L | P0.R P2.S | P1.R P2.L

pair 32 υ 4
box W3 + max(W2, W0 + W1) + 0.75 ; max(H0, H1) + max(H2, H3) + 0.125
∧ child P0 (x + uw/2, y + uh/8, w'0, max(h'0, h'1)) side=S0
∧ child P1 (x + w'0 + uw/2, y + uh/8, w'1, max(h'0, h'1))
∧ child P2 (x + uw/2, y + max(h'0, h'1) + uh/8, max(w'2, w'0 + w'1), max(h'2, h'3))
∧ child P3 (x + max(w'2, w'0 + w'1) + uw/2, y + max(h'0, h'1) + uh/8, w'3, max(h'2, h'3)) side=S1
∧ wire (x, m)-(x + uw/4, m)-(x + uw/4, y + uh/8)-(x + w'0/2 + uw/2, y + uh/8)
∧ wire (x + w, m)-(x + w − uw/4, m)-(x + w − uw/4, y + max(h'0, h'1) + max(h'2, h'3)/2 + uh/8)
∧ wire (x + uw/2, y + max(h'0, h'1)/2 + uh/8)-(x + uw/2, y + max(h'0, h'1) + max(h'2, h'3)/2 + uh/8)
∧ wire (x + w'0 + w'1 + uw/2, y + max(h'0, h'1)/2 + uh/8)-(x + w − w'3/2 − uw/4, y + max(h'0, h'1)/2 + uh/8)-(x + w − w'3/2 − uw/4, y + max(h'0, h'1) + uh/8)
∨ mirror P3, P2, P1, P0
connect L P0.S | R P3.R | P0.L P2.L | P0.R P1.L | P1.R P3.S | P2.R P3.L

pair 33 а 3
box W1 + max(W0, W2) + 0.5 ; H2 + max(H0, H1)
∧ child P1 (x + uw/4, y, w'1, max(h'0, h'1))
∧ child P0 (x + w'1 + uw/4, y, max(w'0, w'2), max(h'0, h'1)) sliderDown=1 side=S0
∧ child P2 (x + w'1 + uw/4, y + max(h'0, h'1), max(w'0, w'2), h'2) side=S1
∧ wire (x, m)-(x + uw/4, m)
∧ wire (x + w, m)-(x + w − uw/4, m)
∧ wire (x + uw/4, y + max(h'0, h'1)/2)-(x + uw/4, y + h'2/2 + max(h'0, h'1))-(x + w'1 + uw/4, y + h'2/2 + max(h'0, h'1))
∧ wire (x + w − uw/4, y + max(h'0, h'1)/2)-(x + w − uw/4, y + h'2/2 + max(h'0, h'1))
∧ dot (x + uw/4, m)
∧ dot (x + w − uw/4, m)
∨ mirror P1, P0, P2
connect L P1.L P2.L | R P0.R P2.R | P0.L P1.R | P0.S P2.S

pair 34 б 4
box W1 + W2 + max(W0, W3) + 0.5 ; H3 + max(H0, H1, H2)
∧ child P1 (x + uw/4, y, w'1, max(h'0, h'1, h'2))
∧ child P0 (x + w'1 + uw/4, y, max(w'0, w'3), max(h'0, h'1, h'2)) sliderDown=1 side=S0
∧ child P2 (x + w'1 + max(w'0, w'3) + uw/4, y, w'2, max(h'0, h'1, h'2))
∧ child P3 (x + w'1 + uw/4, y + max(h'0, h'1, h'2), max(w'0, w'3), h'3) side=S1
∧ wire (x, m)-(x + uw/4, m)
∧ wire (x + w, m)-(x + w − uw/4, m)
∧ wire (x + uw/4, y + max(h'0, h'1, h'2)/2)-(x + uw/4, y + h'3/2 + max(h'0, h'1, h'2))-(x + w'1 + uw/4, y + h'3/2 + max(h'0, h'1, h'2))
∧ wire (x + w − uw/4, y + max(h'0, h'1, h'2)/2)-(x + w − uw/4, y + h'3/2 + max(h'0, h'1, h'2))-(x + w − w'2 − uw/4, y + h'3/2 + max(h'0, h'1, h'2))
∧ dot (x + uw/4, m)
∧ dot (x + w − uw/4, m)
∨ mirror P2, P0, P1, P3
connect L P1.L P3.L | R P2.R P3.R | P0.L P1.R | P0.R P2.L | P0.S P3.S

pair 35 в 4
box max(W0, W3) + max(W1, W2) + 0.5 ; max(H0, H1) + max(H2, H3)
∧ child P1 (x + uw/4, y, max(w'1, w'2), max(h'0, h'1))
∧ child P0 (x + max(w'1, w'2) + uw/4, y, max(w'0, w'3), max(h'0, h'1)) sliderDown=1 side=S0
∧ child P2 (x + uw/4, y + max(h'0, h'1), max(w'1, w'2), max(h'2, h'3))
∧ child P3 (x + max(w'1, w'2) + uw/4, y + max(h'0, h'1), max(w'0, w'3), max(h'2, h'3)) side=S1
∧ wire (x, m)-(x + uw/4, m)
∧ wire (x + w, m)-(x + w − uw/4, m)
∧ wire (x + uw/4, y + max(h'0, h'1)/2)-(x + uw/4, y + max(h'0, h'1) + max(h'2, h'3)/2)
∧ wire (x + w − uw/4, y + max(h'0, h'1)/2)-(x + w − uw/4, y + max(h'0, h'1) + max(h'2, h'3)/2)
∧ dot (x + uw/4, m)
∧ dot (x + w − uw/4, m)
∨ mirror P0, P1, P3, P2
connect L P1.L P2.L | R P0.R P3.R | P0.L P1.R | P0.S P3.S | P2.R P3.L

pair 36 г 4
box W1 + W2 + max(W0, W3) + 0.5 ; max(H0, H1) + max(H2, H3)
∧ child P1 (x + uw/4, y, w'1, max(h'0, h'1))
∧ child P0 (x + w'1 + uw/4, y, max(w'0, w'3), max(h'0, h'1)) sliderDown=1 side=S0
∧ child P3 (x + w'1 + uw/4, y + max(h'0, h'1), max(w'0, w'3), max(h'2, h'3)) side=S1
∧ child P2 (x + w'1 + max(w'0, w'3) + uw/4, y + max(h'0, h'1), w'2, max(h'2, h'3))
∧ wire (x, m)-(x + uw/4, m)
∧ wire (x + w, m)-(x + w − uw/4, m)
∧ wire (x + uw/4, y + max(h'0, h'1)/2)-(x + uw/4, y + max(h'0, h'1) + max(h'2, h'3)/2)-(x + w'1 + uw/4, y + max(h'0, h'1) + max(h'2, h'3)/2)
∧ wire (x + w − w'2 − uw/4, y + max(h'0, h'1)/2)-(x + w − uw/4, y + max(h'0, h'1)/2)-(x + w − uw/4, y + max(h'0, h'1) + max(h'2, h'3)/2)
∧ dot (x + uw/4, m)
∧ dot (x + w − uw/4, m)
∨ mirror P0, P1, P3, P2
connect L P1.L P3.L | R P0.R P2.R | P0.L P1.R | P0.S P3.S | P2.L P3.R

pair 37 д 5
box W2 + max(W0, W4) + max(W1, W3) + 0.5 ; max(H3, H4) + max(H0, H1, H2)
∧ child P1 (x + uw/4, y, max(w'1, w'3), max(h'0, h'1, h'2))
∧ child P0 (x + max(w'1, w'3) + uw/4, y, max(w'0, w'4), max(h'0, h'1, h'2)) sliderDown=1 side=S0
∧ child P2 (x + max(w'0, w'4) + max(w'1, w'3) + uw/4, y, w'2, max(h'0, h'1, h'2))
∧ child P3 (x + uw/4, y + max(h'0, h'1, h'2), max(w'1, w'3), max(h'3, h'4))
∧ child P4 (x + max(w'1, w'3) + uw/4, y + max(h'0, h'1, h'2), max(w'0, w'4), max(h'3, h'4)) side=S1
∧ wire (x, m)-(x + uw/4, m)
∧ wire (x + w, m)-(x + w − uw/4, m)
∧ wire (x + uw/4, y + max(h'0, h'1, h'2)/2)-(x + uw/4, y + max(h'3, h'4)/2 + max(h'0, h'1, h'2))
∧ wire (x + w − uw/4, y + max(h'0, h'1, h'2)/2)-(x + w − uw/4, y + max(h'3, h'4)/2 + max(h'0, h'1, h'2))-(x + w − w'2 − uw/4, y + max(h'3, h'4)/2 + max(h'0, h'1, h'2))
∧ dot (x + uw/4, m)
∧ dot (x + w − uw/4, m)
∨ mirror P2, P0, P1, P4, P3
connect L P1.L P3.L | R P2.R P4.R | P0.L P1.R | P0.R P2.L | P0.S P4.S | P3.R P4.L

pair 38 е 6
box max(W0, W5) + max(W1, W3) + max(W2, W4) + 0.5 ; max(H0, H1, H2) + max(H3, H4, H5)
∧ child P1 (x + uw/4, y, max(w'1, w'3), max(h'0, h'1, h'2))
∧ child P0 (x + max(w'1, w'3) + uw/4, y, max(w'0, w'5), max(h'0, h'1, h'2)) sliderDown=1 side=S0
∧ child P2 (x + max(w'0, w'5) + max(w'1, w'3) + uw/4, y, max(w'2, w'4), max(h'0, h'1, h'2))
∧ child P3 (x + uw/4, y + max(h'0, h'1, h'2), max(w'1, w'3), max(h'3, h'4, h'5))
∧ child P5 (x + max(w'1, w'3) + uw/4, y + max(h'0, h'1, h'2), max(w'0, w'5), max(h'3, h'4, h'5)) side=S1
∧ child P4 (x + max(w'0, w'5) + max(w'1, w'3) + uw/4, y + max(h'0, h'1, h'2), max(w'2, w'4), max(h'3, h'4, h'5))
∧ wire (x, m)-(x + uw/4, m)
∧ wire (x + w, m)-(x + w − uw/4, m)
∧ wire (x + uw/4, y + max(h'0, h'1, h'2)/2)-(x + uw/4, y + max(h'0, h'1, h'2) + max(h'3, h'4, h'5)/2)
∧ wire (x + w − uw/4, y + max(h'0, h'1, h'2)/2)-(x + w − uw/4, y + max(h'0, h'1, h'2) + max(h'3, h'4, h'5)/2)
∧ dot (x + uw/4, m)
∧ dot (x + w − uw/4, m)
∨ mirror P2, P0, P1, P4, P5, P3
connect L P1.L P3.L | R P2.R P4.R | P0.L P1.R | P0.R P2.L | P0.S P5.S | P3.R P5.L | P4.L P5.R

pair 39 ё 3
box W0 + W1 + W2 + 0.5 ; H0 + H1 + H2
∧ child P0 (x + uw/4, y, w'0, h'0) sliderDown=1 side=S0
∧ child P1 (x + w'0 + uw/4, y + h'0, w'1, h'1)
∧ child P2 (x + w'0 + w'1 + uw/4, y + h'0 + h'1, w'2, h'2) side=S1
∧ wire (x, m)-(x + uw/4, m)
∧ wire (x + w, m)-(x + w − uw/4, m)
∧ wire (x + uw/4, y + h'0/2)-(x + uw/4, y + h'0 + h'1 + h'2/2)-(x + w − w'2 − uw/4, y + h'0 + h'1 + h'2/2)
∧ wire (x + w'0 + uw/4, y + h'0/2)-(x + w − uw/4, y + h'0/2)-(x + w − uw/4, y + h'0 + h'1 + h'2/2)
∧ wire (x + w'0/2 + uw/4, y + h'0)-(x + w'0/2 + uw/4, y + h'0 + h'1/2)-(x + w'0 + uw/4, y + h'0 + h'1/2)
∧ wire (x + w'0 + w'1 + w'2/2 + uw/4, y + h'0 + h'1/2)-(x + w'0 + w'1 + uw/4, y + h'0 + h'1/2)
∧ wire (x + w − w'2/2 − uw/4, y + h'0 + h'1)-(x + w − w'2/2 − uw/4, y + h'0 + h'1/2)
∧ dot (x + uw/4, m)
∧ dot (x + w − uw/4, m)
∨ mirror P2, P1, P0
connect L P0.L P2.L | R P0.R P2.R | P0.S P1.L | P1.R P2.S

pair 40 ж 4
box W0 + W1 + W2 + W3 + 0.5 ; H1 + H3 + max(H0, H2)
∧ child P2 (x + uw/4, y, w'2, max(h'0, h'2))
∧ child P0 (x + w'2 + uw/4, y, w'0, max(h'0, h'2)) sliderDown=1 side=S0
∧ child P1 (x + w'0 + w'2 + uw/4, y + max(h'0, h'2), w'1, h'1)
∧ child P3 (x + w'0 + w'1 + w'2 + uw/4, y + h'1 + max(h'0, h'2), w'3, h'3) side=S1
∧ wire (x, m)-(x + uw/4, m)
∧ wire (x + w, m)-(x + w − uw/4, m)
∧ wire (x + uw/4, y + max(h'0, h'2)/2)-(x + uw/4, y + h'1 + h'3/2 + max(h'0, h'2))-(x + w − w'3 − uw/4, y + h'1 + h'3/2 + max(h'0, h'2))
∧ wire (x + w'0 + w'2 + uw/4, y + max(h'0, h'2)/2)-(x + w − uw/4, y + max(h'0, h'2)/2)-(x + w − uw/4, y + h'1 + h'3/2 + max(h'0, h'2))
∧ wire (x + w'0/2 + w'2 + uw/4, y + max(h'0, h'2))-(x + w'0/2 + w'2 + uw/4, y + h'1/2 + max(h'0, h'2))-(x + w'0 + w'2 + uw/4, y + h'1/2 + max(h'0, h'2))
∧ wire (x + w'0 + w'1 + w'2 + uw/4, y + h'1/2 + max(h'0, h'2))-(x + w'0 + w'1 + w'2 + w'3/2 + uw/4, y + h'1/2 + max(h'0, h'2))
∧ wire (x + w − w'3/2 − uw/4, y + h'1/2 + max(h'0, h'2))-(x + w − w'3/2 − uw/4, y + h'1 + max(h'0, h'2))
∧ dot (x + uw/4, m)
∧ dot (x + w − uw/4, m)
∨ mirror P3, P1, P0, P2
connect L P2.L P3.L | R P0.R P3.R | P0.L P2.R | P0.S P1.L | P1.R P3.S

pair 41 з 5
box W0 + W2 + max(W3, W1 + W4) + 0.5 ; H1 + H4 + max(H0, H2, H3)
∧ child P2 (x + uw/4, y, w'2, max(h'0, h'2, h'3))
∧ child P0 (x + w'2 + uw/4, y, w'0, max(h'0, h'2, h'3)) sliderDown=1 side=S0
∧ child P3 (x + w'0 + w'2 + uw/4, y, max(w'3, w'1 + w'4), max(h'0, h'2, h'3))
∧ child P1 (x + w'0 + w'2 + uw/4, y + max(h'0, h'2, h'3), w'1, h'1)
∧ child P4 (x + w'0 + w'1 + w'2 + uw/4, y + h'1 + max(h'0, h'2, h'3), w'4, h'4) side=S1
∧ wire (x, m)-(x + uw/4, m)
∧ wire (x + w, m)-(x + w − uw/4, m)
∧ wire (x + uw/4, y + max(h'0, h'2, h'3)/2)-(x + uw/4, y + h'1 + h'4/2 + max(h'0, h'2, h'3))-(x + w'0 + w'1 + w'2 + uw/4, y + h'1 + h'4/2 + max(h'0, h'2, h'3))
∧ wire (x + w − uw/4, y + max(h'0, h'2, h'3)/2)-(x + w − uw/4, y + h'1 + h'4/2 + max(h'0, h'2, h'3))
∧ wire (x + w'0/2 + w'2 + uw/4, y + max(h'0, h'2, h'3))-(x + w'0/2 + w'2 + uw/4, y + h'1/2 + max(h'0, h'2, h'3))-(x + w'0 + w'2 + uw/4, y + h'1/2 + max(h'0, h'2, h'3))
∧ wire (x + w'0 + w'1 + w'2 + uw/4, y + h'1/2 + max(h'0, h'2, h'3))-(x + w'0 + w'1 + w'2 + w'4/2 + uw/4, y + h'1/2 + max(h'0, h'2, h'3))-(x + w'0 + w'1 + w'2 + w'4/2 + uw/4, y + h'1 + max(h'0, h'2, h'3))
∧ dot (x + uw/4, m)
∧ dot (x + w − uw/4, m)
∧ when (w'1 + w'4) − max(w'3, w'1 + w'4) < −1e-7 : wire (x + w'0 + w'1 + w'2 + w'4 + uw/4, y + h'1 + h'4/2 + max(h'0, h'2, h'3))-(x + w − uw/4, y + h'1 + h'4/2 + max(h'0, h'2, h'3))
∨ child opp(P3) (x + uw/4, y, max(w'3, w'1 + w'4), max(h'0, h'2, h'3))
∨ child P4 (x + uw/4, y + h'1 + max(h'0, h'2, h'3), w'4, h'4) side=toggle(S1)
∨ child opp(P1) (x + w'4 + uw/4, y + max(h'0, h'2, h'3), w'1, h'1)
∨ child P0 (x + max(w'3, w'1 + w'4) + uw/4, y, w'0, max(h'0, h'2, h'3)) sliderDown=1 side=toggle(S0)
∨ child opp(P2) (x + w − w'2 − uw/4, y, w'2, max(h'0, h'2, h'3))
∨ wire (x, m)-(x + uw/4, m)
∨ wire (x + w, m)-(x + w − uw/4, m)
∨ wire (x + uw/4, y + max(h'0, h'2, h'3)/2)-(x + uw/4, y + h'1 + h'4/2 + max(h'0, h'2, h'3))
∨ wire (x + w − uw/4, y + max(h'0, h'2, h'3)/2)-(x + w − uw/4, y + h'1 + h'4/2 + max(h'0, h'2, h'3))-(x + w'4 + uw/4, y + h'1 + h'4/2 + max(h'0, h'2, h'3))
∨ wire (x + w'4/2 + uw/4, y + h'1 + max(h'0, h'2, h'3))-(x + w'4/2 + uw/4, y + h'1/2 + max(h'0, h'2, h'3))-(x + w'4 + uw/4, y + h'1/2 + max(h'0, h'2, h'3))
∨ wire (x + w'0/2 + max(w'3, w'1 + w'4) + uw/4, y + max(h'0, h'2, h'3))-(x + w'0/2 + max(w'3, w'1 + w'4) + uw/4, y + h'1/2 + max(h'0, h'2, h'3))-(x + w'1 + w'4 + uw/4, y + h'1/2 + max(h'0, h'2, h'3))
∨ dot (x + uw/4, m)
∨ dot (x + w − uw/4, m)
connect L P2.L P4.L | R P3.R P4.R | P0.L P2.R | P0.R P3.L | P0.S P1.L | P1.R P4.S

pair 42 и 5
box max(W0 + W2, W3) + W1 + W4 + 0.5 ; H1 + max(H0, H2) + max(H3, H4)
∧ child P2 (x + uw/4, y, w'2, max(h'0, h'2))
∧ child P0 (x + w'2 + uw/4, y, w'0, max(h'0, h'2)) sliderDown=1 side=S0
∧ child P1 (x + max(w'0 + w'2, w'3) + uw/4, y + max(h'0, h'2), w'1, h'1)
∧ child P3 (x + uw/4, y + h'1 + max(h'0, h'2), max(w'0 + w'2, w'3), max(h'3, h'4))
∧ child P4 (x + max(max(w'0 + w'2, w'3), w'3) + w'1 + uw/4, y + h'1 + max(h'0, h'2), w'4, max(h'3, h'4)) side=S1
∧ wire (x, m)-(x + uw/4, m)
∧ wire (x + w, m)-(x + w − uw/4, m)
∧ wire (x + uw/4, y + max(h'0, h'2)/2)-(x + uw/4, y + h'1 + max(h'0, h'2) + max(h'3, h'4)/2)
∧ wire (x + w'0 + w'2 + uw/4, y + max(h'0, h'2)/2)-(x + w − uw/4, y + max(h'0, h'2)/2)-(x + w − uw/4, y + h'1 + max(h'0, h'2) + max(h'3, h'4)/2)
∧ wire (x + w'0/2 + w'2 + uw/4, y + max(h'0, h'2))-(x + w'0/2 + w'2 + uw/4, y + h'1/2 + max(h'0, h'2))-(x + max(w'0 + w'2, w'3) + uw/4, y + h'1/2 + max(h'0, h'2))
∧ wire (x + max(max(w'0 + w'2, w'3), w'3) + w'1 + uw/4, y + h'1/2 + max(h'0, h'2))-(x + max(max(w'0 + w'2, w'3), w'3) + w'1 + w'4/2 + uw/4, y + h'1/2 + max(h'0, h'2))
∧ wire (x + w − w'4/2 − uw/4, y + h'1/2 + max(h'0, h'2))-(x + w − w'4/2 − uw/4, y + h'1 + max(h'0, h'2))
∧ wire (x + max(w'0 + w'2, w'3) + uw/4, y + h'1 + max(h'0, h'2) + max(h'3, h'4)/2)-(x + w − w'4 − uw/4, y + h'1 + max(h'0, h'2) + max(h'3, h'4)/2)
∧ dot (x + uw/4, m)
∧ dot (x + w − uw/4, m)
∨ mirror P4, P1, P0, P2, P3
connect L P2.L P3.L | R P0.R P4.R | P0.L P2.R | P0.S P1.L | P1.R P4.S | P3.R P4.L

pair 43 й 5
box W0 + W1 + W2 + W3 + W4 + 0.5 ; H1 + max(H0, H2) + max(H3, H4)
∧ child P2 (x + uw/4, y, w'2, max(h'0, h'2))
∧ child P0 (x + w'2 + uw/4, y, w'0, max(h'0, h'2)) sliderDown=1 side=S0
∧ child P1 (x + w'0 + w'2 + uw/4, y + max(h'0, h'2), w'1, h'1)
∧ child P4 (x + w'0 + w'1 + w'2 + uw/4, y + h'1 + max(h'0, h'2), w'4, max(h'3, h'4)) side=S1
∧ child P3 (x + w − w'3 − uw/4, y + h'1 + max(h'0, h'2), w'3, max(h'3, h'4))
∧ wire (x, m)-(x + uw/4, m)
∧ wire (x + w, m)-(x + w − uw/4, m)
∧ wire (x + uw/4, y + max(h'0, h'2)/2)-(x + uw/4, y + h'1 + max(h'0, h'2) + max(h'3, h'4)/2)-(x + w'0 + w'1 + w'2 + uw/4, y + h'1 + max(h'0, h'2) + max(h'3, h'4)/2)
∧ wire (x + w'0 + w'2 + uw/4, y + max(h'0, h'2)/2)-(x + w − uw/4, y + max(h'0, h'2)/2)-(x + w − uw/4, y + h'1 + max(h'0, h'2) + max(h'3, h'4)/2)
∧ wire (x + w'0/2 + w'2 + uw/4, y + max(h'0, h'2))-(x + w'0/2 + w'2 + uw/4, y + h'1/2 + max(h'0, h'2))-(x + w'0 + w'2 + uw/4, y + h'1/2 + max(h'0, h'2))
∧ wire (x + w'0 + w'1 + w'2 + uw/4, y + h'1/2 + max(h'0, h'2))-(x + w'0 + w'1 + w'2 + w'4/2 + uw/4, y + h'1/2 + max(h'0, h'2))-(x + w'0 + w'1 + w'2 + w'4/2 + uw/4, y + h'1 + max(h'0, h'2))
∧ dot (x + uw/4, m)
∧ dot (x + w − uw/4, m)
∨ mirror P3, P4, P1, P0, P2
connect L P2.L P4.L | R P0.R P3.R | P0.L P2.R | P0.S P1.L | P1.R P4.S | P3.L P4.R

pair 44 к 6
box max(W3, W1 + W5) + max(W4, W0 + W2) + 0.5 ; H1 + max(H0, H2, H3) + max(H4, H5)
∧ child P2 (x + uw/4, y, w'2, max(h'0, h'2, h'3))
∧ child P0 (x + w'2 + uw/4, y, w'0, max(h'0, h'2, h'3)) sliderDown=1 side=S0
∧ child P4 (x + uw/4, y + h'1 + max(h'0, h'2, h'3), max(w'4, w'0 + w'2), max(h'4, h'5))
∧ child P3 (x + max(w'4, w'0 + w'2) + uw/4, y, max(w'3, w'1 + w'5), max(h'0, h'2, h'3))
∧ child P1 (x + max(w'4, w'0 + w'2) + uw/4, y + max(h'0, h'2, h'3), w'1, h'1)
∧ child P5 (x + w'1 + max(w'4, w'0 + w'2) + uw/4, y + h'1 + max(h'0, h'2, h'3), w'5, max(h'4, h'5)) side=S1
∧ wire (x, m)-(x + uw/4, m)
∧ wire (x + w, m)-(x + w − uw/4, m)
∧ wire (x + uw/4, y + max(h'0, h'2, h'3)/2)-(x + uw/4, y + h'1 + max(h'0, h'2, h'3) + max(h'4, h'5)/2)
∧ wire (x + w − uw/4, y + max(h'0, h'2, h'3)/2)-(x + w − uw/4, y + h'1 + max(h'0, h'2, h'3) + max(h'4, h'5)/2)
∧ wire (x + w'0/2 + w'2 + uw/4, y + max(h'0, h'2, h'3))-(x + w'0/2 + w'2 + uw/4, y + h'1/2 + max(h'0, h'2, h'3))-(x + max(w'4, w'0 + w'2) + uw/4, y + h'1/2 + max(h'0, h'2, h'3))
∧ wire (x + w'1 + max(w'4, w'0 + w'2) + uw/4, y + h'1/2 + max(h'0, h'2, h'3))-(x + w'1 + w'5/2 + max(w'4, w'0 + w'2) + uw/4, y + h'1/2 + max(h'0, h'2, h'3))-(x + w'1 + w'5/2 + max(w'4, w'0 + w'2) + uw/4, y + h'1 + max(h'0, h'2, h'3))
∧ wire (x + max(w'4, w'0 + w'2) + uw/4, y + h'1 + max(h'0, h'2, h'3) + max(h'4, h'5)/2)-(x + w'1 + max(w'4, w'0 + w'2) + uw/4, y + h'1 + max(h'0, h'2, h'3) + max(h'4, h'5)/2)
∧ dot (x + uw/4, m)
∧ dot (x + w − uw/4, m)
∧ when (w'0 + w'2) − max(w'4, w'0 + w'2) < −1e-7 : wire (x + w'0 + w'2 + uw/4, y + max(h'0, h'2, h'3)/2)-(x + max(w'4, w'0 + w'2) + uw/4, y + max(h'0, h'2, h'3)/2)
∧ when (w'1 + w'5) − max(w'3, w'1 + w'5) < −1e-7 : wire (x + w'1 + w'5 + max(w'4, w'0 + w'2) + uw/4, y + h'1 + max(h'0, h'2, h'3) + max(h'4, h'5)/2)-(x + w − uw/4, y + h'1 + max(h'0, h'2, h'3) + max(h'4, h'5)/2)
∨ child opp(P3) (x + uw/4, y, max(w'3, w'1 + w'5), max(h'0, h'2, h'3))
∨ child P5 (x + uw/4, y + h'1 + max(h'0, h'2, h'3), w'5, max(h'4, h'5)) side=toggle(S1)
∨ child opp(P1) (x + w'5 + uw/4, y + max(h'0, h'2, h'3), w'1, h'1)
∨ child P0 (x + max(w'3, w'1 + w'5) + uw/4, y, w'0, max(h'0, h'2, h'3)) sliderDown=1 side=toggle(S0)
∨ child opp(P2) (x + w'0 + max(w'3, w'1 + w'5) + uw/4, y, w'2, max(h'0, h'2, h'3))
∨ child opp(P4) (x + max(w'3, w'1 + w'5) + uw/4, y + h'1 + max(h'0, h'2, h'3), max(w'4, w'0 + w'2), max(h'4, h'5))
∨ wire (x, m)-(x + uw/4, m)
∨ wire (x + w, m)-(x + w − uw/4, m)
∨ wire (x + uw/4, y + max(h'0, h'2, h'3)/2)-(x + uw/4, y + h'1 + max(h'0, h'2, h'3) + max(h'4, h'5)/2)
∨ wire (x + w − uw/4, y + max(h'0, h'2, h'3)/2)-(x + w − uw/4, y + h'1 + max(h'0, h'2, h'3) + max(h'4, h'5)/2)
∨ wire (x + w'5 + uw/4, y + h'1 + max(h'0, h'2, h'3) + max(h'4, h'5)/2)-(x + w − max(w'4, w'0 + w'2) − uw/4, y + h'1 + max(h'0, h'2, h'3) + max(h'4, h'5)/2)
∨ wire (x + w'5/2 + uw/4, y + h'1 + max(h'0, h'2, h'3))-(x + w'5/2 + uw/4, y + h'1/2 + max(h'0, h'2, h'3))-(x + w'5 + uw/4, y + h'1/2 + max(h'0, h'2, h'3))
∨ wire (x + w'1 + w'5 + uw/4, y + h'1/2 + max(h'0, h'2, h'3))-(x + w'0/2 + max(w'3, w'1 + w'5) + uw/4, y + h'1/2 + max(h'0, h'2, h'3))-(x + w'0/2 + max(w'3, w'1 + w'5) + uw/4, y + max(h'0, h'2, h'3))
∨ dot (x + uw/4, m)
∨ dot (x + w − uw/4, m)
∨ when (w'0 + w'2) − max(w'4, w'0 + w'2) < −1e-7 : wire (x + w'0 + w'2 + max(w'3, w'1 + w'5) + uw/4, y + max(h'0, h'2, h'3)/2)-(x + w − uw/4, y + max(h'0, h'2, h'3)/2)
connect L P2.L P4.L | R P3.R P5.R | P0.L P2.R | P0.R P3.L | P0.S P1.L | P1.R P5.S | P4.R P5.L

pair 45 л 7
box max(W3, W1 + W5 + W6) + max(W4, W0 + W2) + 0.5 ; H1 + max(H0, H2, H3) + max(H4, H5, H6)
∧ child P2 (x + uw/4, y, w'2, max(h'0, h'2, h'3))
∧ child P0 (x + w'2 + uw/4, y, w'0, max(h'0, h'2, h'3)) sliderDown=1 side=S0
∧ child P4 (x + uw/4, y + h'1 + max(h'0, h'2, h'3), max(w'4, w'0 + w'2), max(h'4, h'5, h'6))
∧ child P3 (x + max(w'4, w'0 + w'2) + uw/4, y, max(w'3, w'1 + w'5 + w'6), max(h'0, h'2, h'3))
∧ child P1 (x + max(w'4, w'0 + w'2) + uw/4, y + max(h'0, h'2, h'3), w'1, h'1)
∧ child P6 (x + w'1 + max(w'4, w'0 + w'2) + uw/4, y + h'1 + max(h'0, h'2, h'3), w'6, max(h'4, h'5, h'6)) side=S1
∧ child P5 (x + w'1 + w'6 + max(w'4, w'0 + w'2) + uw/4, y + h'1 + max(h'0, h'2, h'3), w'5, max(h'4, h'5, h'6))
∧ wire (x, m)-(x + uw/4, m)
∧ wire (x + w, m)-(x + w − uw/4, m)
∧ wire (x + uw/4, y + max(h'0, h'2, h'3)/2)-(x + uw/4, y + h'1 + max(h'0, h'2, h'3) + max(h'4, h'5, h'6)/2)
∧ wire (x + w − uw/4, y + max(h'0, h'2, h'3)/2)-(x + w − uw/4, y + h'1 + max(h'0, h'2, h'3) + max(h'4, h'5, h'6)/2)
∧ wire (x + w'0/2 + w'2 + uw/4, y + max(h'0, h'2, h'3))-(x + w'0/2 + w'2 + uw/4, y + h'1/2 + max(h'0, h'2, h'3))-(x + max(w'4, w'0 + w'2) + uw/4, y + h'1/2 + max(h'0, h'2, h'3))
∧ wire (x + w'1 + max(w'4, w'0 + w'2) + uw/4, y + h'1/2 + max(h'0, h'2, h'3))-(x + w'1 + w'6/2 + max(w'4, w'0 + w'2) + uw/4, y + h'1/2 + max(h'0, h'2, h'3))-(x + w'1 + w'6/2 + max(w'4, w'0 + w'2) + uw/4, y + h'1 + max(h'0, h'2, h'3))
∧ wire (x + max(w'4, w'0 + w'2) + uw/4, y + h'1 + max(h'0, h'2, h'3) + max(h'4, h'5, h'6)/2)-(x + w'1 + max(w'4, w'0 + w'2) + uw/4, y + h'1 + max(h'0, h'2, h'3) + max(h'4, h'5, h'6)/2)
∧ dot (x + uw/4, m)
∧ dot (x + w − uw/4, m)
∧ when (w'0 + w'2) − max(w'4, w'0 + w'2) < −1e-7 : wire (x + w'0 + w'2 + uw/4, y + max(h'0, h'2, h'3)/2)-(x + max(w'4, w'0 + w'2) + uw/4, y + max(h'0, h'2, h'3)/2)
∧ when (w'1 + w'5 + w'6) − max(w'3, w'1 + w'5 + w'6) < −1e-7 : wire (x + w'1 + w'5 + w'6 + max(w'4, w'0 + w'2) + uw/4, y + h'1 + max(h'0, h'2, h'3) + max(h'4, h'5, h'6)/2)-(x + w − uw/4, y + h'1 + max(h'0, h'2, h'3) + max(h'4, h'5, h'6)/2)
∨ child opp(P3) (x + uw/4, y, max(w'3, w'1 + w'5 + w'6), max(h'0, h'2, h'3))
∨ child opp(P5) (x + uw/4, y + h'1 + max(h'0, h'2, h'3), w'5, max(h'4, h'5, h'6))
∨ child P6 (x + w'5 + uw/4, y + h'1 + max(h'0, h'2, h'3), w'6, max(h'4, h'5, h'6)) side=toggle(S1)
∨ child opp(P1) (x + w'5 + w'6 + uw/4, y + max(h'0, h'2, h'3), w'1, h'1)
∨ child P0 (x + max(w'3, w'1 + w'5 + w'6) + uw/4, y, w'0, max(h'0, h'2, h'3)) sliderDown=1 side=toggle(S0)
∨ child opp(P2) (x + w'0 + max(w'3, w'1 + w'5 + w'6) + uw/4, y, w'2, max(h'0, h'2, h'3))
∨ child opp(P4) (x + max(w'3, w'1 + w'5 + w'6) + uw/4, y + h'1 + max(h'0, h'2, h'3), max(w'4, w'0 + w'2), max(h'4, h'5, h'6))
∨ wire (x, m)-(x + uw/4, m)
∨ wire (x + w, m)-(x + w − uw/4, m)
∨ wire (x + uw/4, y + max(h'0, h'2, h'3)/2)-(x + uw/4, y + h'1 + max(h'0, h'2, h'3) + max(h'4, h'5, h'6)/2)
∨ wire (x + w − uw/4, y + max(h'0, h'2, h'3)/2)-(x + w − uw/4, y + h'1 + max(h'0, h'2, h'3) + max(h'4, h'5, h'6)/2)
∨ wire (x + w'5 + w'6 + uw/4, y + h'1 + max(h'0, h'2, h'3) + max(h'4, h'5, h'6)/2)-(x + w − max(w'4, w'0 + w'2) − uw/4, y + h'1 + max(h'0, h'2, h'3) + max(h'4, h'5, h'6)/2)
∨ wire (x + w'5 + w'6/2 + uw/4, y + h'1 + max(h'0, h'2, h'3))-(x + w'5 + w'6/2 + uw/4, y + h'1/2 + max(h'0, h'2, h'3))-(x + w'5 + w'6 + uw/4, y + h'1/2 + max(h'0, h'2, h'3))
∨ wire (x + w'1 + w'5 + w'6 + uw/4, y + h'1/2 + max(h'0, h'2, h'3))-(x + w'0/2 + max(w'3, w'1 + w'5 + w'6) + uw/4, y + h'1/2 + max(h'0, h'2, h'3))-(x + w'0/2 + max(w'3, w'1 + w'5 + w'6) + uw/4, y + max(h'0, h'2, h'3))
∨ dot (x + uw/4, m)
∨ dot (x + w − uw/4, m)
∨ when (w'0 + w'2) − max(w'4, w'0 + w'2) < −1e-7 : wire (x + w'0 + w'2 + max(w'3, w'1 + w'5 + w'6) + uw/4, y + max(h'0, h'2, h'3)/2)-(x + w − uw/4, y + max(h'0, h'2, h'3)/2)
connect L P2.L P4.L | R P3.R P5.R | P0.L P2.R | P0.R P3.L | P0.S P1.L | P1.R P6.S | P4.R P6.L | P5.L P6.R

pair 46 м 2
box W0 + W1 + 0.5 ; H0 + H1 + 0.125
stubs first
∧ child P0 (xL, y + uh/8 + h'1, w'0, h'0) side=S0
∧ child P1 (xL + w'0, y + uh/8, w'1, h'1) side=S1
∧ wire (xL, y + uh/8)-(xL, y + h − h'0/2)
∧ wire (xR, y + uh/8 + h'1/2)-(xR, y + h − h'0/2)-(xL + w'0, y + h − h'0/2)
∧ wire (xL + w'0, y + uh/8 + h'1/2)-(xL + w'0/2, y + uh/8 + h'1/2)-(xL + w'0/2, y + uh/8 + h'1)
∧ wire (xL, y + uh/8)-(xR − w'1/2, y + uh/8)
∧ dot (xL, m)
∧ dot (xR, m)
∨ mirror P1, P0
connect L P0.L P1.S | R P0.R P1.R | P0.S P1.L

pair 47 н 3
box W1 + W0 + W2 + 0.5 ; max(H1, H0) + H2 + 0.125
name rA = max(h'0, h'1)
stubs first
∧ child P1 (xL, y + uh/8 + h'2, w'1, rA)
∧ child P0 (xL + w'1, y + uh/8 + h'2, w'0, rA) side=S0
∧ child P2 (xL + w'1 + w'0, y + uh/8, w'2, h'2) side=S1
∧ wire (xL, y + uh/8)-(xL, y + h − rA/2)
∧ wire (xR, y + uh/8 + h'2/2)-(xR, y + h − rA/2)-(xL + w'1 + w'0, y + h − rA/2)
∧ wire (xL + w'1 + w'0, y + uh/8 + h'2/2)-(xL + w'1 + w'0/2, y + uh/8 + h'2/2)-(xL + w'1 + w'0/2, y + uh/8 + h'2)
∧ wire (xL, y + uh/8)-(xR − w'2/2, y + uh/8)
∧ dot (xL, m)
∧ dot (xR, m)
∨ mirror P2, P0, P1
connect P0.L P1.R | R P0.R P2.R | P0.S P2.L | L P1.L P2.S

pair 48 о 3
box max(W1, W2) + W0 + 0.5 ; max(H1, H0) + H2 + 0.125
name cA = max(w'1, w'2)
name rA = max(h'0, h'1)
stubs first
∧ child P0 (xL, y + uh/8 + h'2, w'0, rA) side=S0
∧ child P1 (xL + w'0, y + uh/8 + h'2, cA, rA)
∧ child P2 (xL + w'0, y + uh/8, cA, h'2) side=S1
∧ wire (xL, y + uh/8)-(xL, y + h − rA/2)
∧ wire (xR, y + uh/8 + h'2/2)-(xR, y + h − rA/2)
∧ wire (xL + w'0, y + uh/8 + h'2/2)-(xL + w'0/2, y + uh/8 + h'2/2)-(xL + w'0/2, y + uh/8 + h'2)
∧ wire (xL, y + uh/8)-(xR − cA/2, y + uh/8)
∧ dot (xL, m)
∧ dot (xR, m)
∨ mirror P2, P1, P0
connect L P0.L P2.S | P0.R P1.L | P0.S P2.L | R P1.R P2.R

pair 49 п 3
box max(W1, W0) + W2 + 0.5 ; H1 + H0 + H2
name cA = max(w'0, w'1)
stubs first
∧ child P0 (xL, y + h'1 + h'2, cA, h'0) side=S0
∧ child P2 (xL + cA, y + h'1, w'2, h'2) side=S1
∧ child P1 (xL, y, cA, h'1)
∧ wire (xL, y + h'1/2)-(xL, y + h − h'0/2)
∧ when h'1 + h'2/2 − h/2 ≤ 1e-7 : wire (xR, y + h'1 + h'2/2)-(xR, y + h − h'0/2)
∧ when h'1 + h'2/2 − h/2 > 1e-7 : wire (xR, m)-(xR, y + h − h'0/2)
∧ wire (xL + cA, y + h − h'0/2)-(xR, y + h − h'0/2)
∧ wire (xL + cA, y + h'1 + h'2/2)-(xL + cA/2, y + h'1 + h'2/2)-(xL + cA/2, y + h'1 + h'2)
∧ wire (xL + cA, y + h'1/2)-(xL + cA + w'2/2, y + h'1/2)-(xL + cA + w'2/2, y + h'1)
∧ dot (xL, m)
∧ when h'1 + h'2/2 − h/2 ≤ 1e-7 : dot (xR, m)
∧ when h'1 + h'2/2 − h/2 > 1e-7 : dot (xR, y + h'1 + h'2/2)
∨ mirror P2, P0, P1
connect L P0.L P1.L | R P0.R P2.R | P0.S P2.L | P1.R P2.S

pair 50 р 3
box W0 + W2 + W1 + 0.5 ; H0 + max(H1, H2) + 0.125
name rA = max(h'1, h'2)
stubs first
∧ child P0 (xL, y + uh/8 + rA, w'0, h'0) side=S0
∧ child P2 (xL + w'0, y + uh/8, w'2, rA) side=S1
∧ child P1 (xL + w'0 + w'2, y + uh/8, w'1, rA)
∧ wire (xL, y + uh/8)-(xL, y + h − h'0/2)
∧ wire (xR, y + uh/8 + rA/2)-(xR, y + h − h'0/2)-(xL + w'0, y + h − h'0/2)
∧ wire (xL + w'0, y + uh/8 + rA/2)-(xL + w'0/2, y + uh/8 + rA/2)-(xL + w'0/2, y + uh/8 + rA)
∧ wire (xL, y + uh/8)-(xL + w'0 + w'2/2, y + uh/8)
∧ dot (xL, m)
∧ dot (xR, m)
∨ mirror P1, P2, P0
connect L P0.L P2.S | R P0.R P1.R | P0.S P2.L | P1.L P2.R

pair 51 с 4
box W1 + W0 + max(W2, W3) + 0.5 ; max(H1, H0, H2) + H3 + 0.125
name cA = max(w'2, w'3)
name rA = max(h'0, h'1, h'2)
stubs first
∧ child P1 (xL, y + uh/8 + h'3, w'1, rA)
∧ child P0 (xL + w'1, y + uh/8 + h'3, w'0, rA) side=S0
∧ child P2 (xL + w'0 + w'1, y + uh/8 + h'3, cA, rA)
∧ child P3 (xL + w'1 + w'0, y + uh/8, cA, h'3) side=S1
∧ wire (xL, y + uh/8)-(xL, y + h − rA/2)
∧ wire (xR, y + uh/8 + h'3/2)-(xR, y + h − rA/2)
∧ wire (xL + w'1 + w'0, y + uh/8 + h'3/2)-(xL + w'1 + w'0/2, y + uh/8 + h'3/2)-(xL + w'1 + w'0/2, y + uh/8 + h'3)
∧ wire (xL, y + uh/8)-(xL + w'0 + w'1 + cA/2, y + uh/8)
∧ dot (xL, m)
∧ dot (xR, m)
∨ mirror P3, P2, P0, P1
connect P0.L P1.R | P0.R P2.L | P0.S P3.L | L P1.L P3.S | R P2.R P3.R

pair 52 т 4
box max(W2, W1 + W0) + W3 + 0.5 ; max(H1, H0) + H2 + H3
name cA = max(w'2, w'0 + w'1)
name rA = max(h'0, h'1)
stubs first
∧ child P3 (xL + cA, y + h'2, w'3, h'3) side=S1
∧ child P1 (xL, y + h'2 + h'3, w'1, rA)
∧ child P0 (xL + w'1, y + h'2 + h'3, w'0, rA) side=S0
∧ child P2 (xL, y, cA, h'2)
∧ wire (xL, y + h'2/2)-(xL, y + h'2 + h'3 + rA/2)
∧ when h'2 + h'3/2 − h/2 ≤ 1e-7 : wire (xR, y + h'2 + h'3/2)-(xR, y + h − rA/2)
∧ when h'2 + h'3/2 − h/2 > 1e-7 : wire (xR, y + h − rA/2)-(xR, m)
∧ wire (xL + w'1 + w'0, y + h − rA/2)-(xR, y + h − rA/2)
∧ wire (xL + cA, y + h'2 + h'3/2)-(xL + w'1 + w'0/2, y + h'2 + h'3/2)-(xL + w'1 + w'0/2, y + h'2 + h'3)
∧ wire (xL + cA, y + h'2/2)-(xL + cA + w'3/2, y + h'2/2)-(xL + cA + w'3/2, y + h'2)
∧ dot (xL, m)
∧ when h'2 + h'3/2 − h/2 ≤ 1e-7 : dot (xR, m)
∧ when h'2 + h'3/2 − h/2 > 1e-7 : dot (xR, y + h'2 + h'3/2)
∨ child P3 (xL, y + h'2, w'3, h'3) side=toggle(S1)
∨ child opp(P2) (xL + w'3, y, cA, h'2)
∨ child P0 (xL + w'3, y + h'2 + h'3, w'0, rA) side=toggle(S0)
∨ child opp(P1) (xL + w'3 + w'0, y + h'2 + h'3, w'1, rA)
∨ when h'2 + h'3/2 − h/2 ≤ 1e-7 : wire (xL, y + h'2 + h'3/2)-(xL, y + h − rA/2)
∨ when h'2 + h'3/2 − h/2 > 1e-7 : wire (xL, y + h − rA/2)-(xL, m)
∨ wire (xR, y + h'2/2)-(xR, y + h − rA/2)
∨ wire (xL + w'3, y + h'2/2)-(xL + w'3/2, y + h'2/2)-(xL + w'3/2, y + h'2)
∨ wire (xL + w'3, y + h'2 + h'3/2)-(xL + w'3 + w'0/2, y + h'2 + h'3/2)-(xL + w'3 + w'0/2, y + h'2 + h'3)
∨ when w'0 + w'1 − cA < −1e-7 : wire (xL + w'3 + w'0 + w'1, y + h − rA/2)-(xR, y + h − rA/2)
∨ wire (xL, y + h − rA/2)-(xL + w'3, y + h − rA/2)
∨ when h'2 + h'3/2 − h/2 ≤ 1e-7 : dot (xL, m)
∨ when h'2 + h'3/2 − h/2 > 1e-7 : dot (xL, y + h'2 + h'3/2)
∨ dot (xR, m)
connect P0.L P1.R | R P0.R P3.R | P0.S P3.L | L P1.L P2.L | P2.R P3.S

pair 53 у 4
box W1 + W0 + W3 + W2 + 0.5 ; max(H1, H0) + max(H2, H3) + 0.125
name rA = max(h'0, h'1)
name rB = max(h'2, h'3)
stubs first
∧ child P1 (xL, y + uh/8 + rB, w'1, rA)
∧ child P0 (xL + w'1, y + uh/8 + rB, w'0, rA) side=S0
∧ child P3 (xL + w'0 + w'1, y + uh/8, w'3, rB) side=S1
∧ child P2 (xL + w'0 + w'1 + w'3, y + uh/8, w'2, rB)
∧ wire (xL, y + uh/8)-(xL, y + h − rA/2)
∧ wire (xR, y + uh/8 + rB/2)-(xR, y + h − rA/2)-(xL + w'1 + w'0, y + h − rA/2)
∧ wire (xL + w'1 + w'0, y + uh/8 + rB/2)-(xL + w'1 + w'0/2, y + uh/8 + rB/2)-(xL + w'1 + w'0/2, y + uh/8 + rB)
∧ wire (xL, y + uh/8)-(xL + w'0 + w'1 + w'3/2, y + uh/8)
∧ dot (xL, m)
∧ dot (xR, m)
∨ mirror P2, P3, P0, P1
connect P0.L P1.R | R P0.R P2.R | P0.S P3.L | L P1.L P3.S | P2.L P3.R

pair 54 ф 4
box max(W0, W2) + max(W1, W3) + 0.5 ; max(H1, H0) + H2 + H3
name cA = max(w'0, w'2)
name cB = max(w'1, w'3)
name rA = max(h'0, h'1)
stubs first
∧ child P0 (xL, y + h'2 + h'3, cA, rA) side=S0
∧ child P1 (xL + cA, y + h'2 + h'3, cB, rA)
∧ child P3 (xL + cA, y + h'2, cB, h'3) side=S1
∧ child P2 (xL, y, cA, h'2)
∧ wire (xL, y + h'2/2)-(xL, y + h − rA/2)
∧ when h'2 + h'3/2 − h/2 ≤ 1e-7 : wire (xR, y + h'2 + h'3/2)-(xR, y + h − rA/2)
∧ when h'2 + h'3/2 − h/2 > 1e-7 : wire (xR, y + h − rA/2)-(xR, m)
∧ wire (xL + cA, y + h'2 + h'3/2)-(xL + cA/2, y + h'2 + h'3/2)-(xL + cA/2, y + h'2 + h'3)
∧ wire (xL + cA, y + h'2/2)-(xL + cA + cB/2, y + h'2/2)-(xL + cA + cB/2, y + h'2)
∧ dot (xL, m)
∧ when h'2 + h'3/2 − h/2 ≤ 1e-7 : dot (xR, m)
∧ when h'2 + h'3/2 − h/2 > 1e-7 : dot (xR, y + h'2 + h'3/2)
∨ mirror P1, P3, P0, P2
connect L P0.L P2.L | P0.R P1.L | P0.S P3.L | R P1.R P3.R | P2.R P3.S

pair 55 х 4
box W0 + max(W1, W3 + W2) + 0.5 ; max(H0, H1) + max(H3, H2) + 0.125
name cA = max(w'1, w'2 + w'3)
name rA = max(h'0, h'1)
name rB = max(h'2, h'3)
stubs first
∧ child P0 (xL, y + uh/8 + rB, w'0, rA) side=S0
∧ child P1 (xL + w'0, y + uh/8 + rB, cA, rA)
∧ child P3 (xL + w'0, y + uh/8, w'3, rB) side=S1
∧ child P2 (xL + w'0 + w'3, y + uh/8, w'2, rB)
∧ wire (xL, y + uh/8)-(xL, y + h − rA/2)
∧ wire (xR, y + uh/8 + rB/2)-(xR, y + h − rA/2)
∧ wire (xL + w'0, y + uh/8 + rB/2)-(xL + w'0/2, y + uh/8 + rB/2)-(xL + w'0/2, y + uh/8 + rB)
∧ when cA − (w'2 + w'3) > 1e-7 : wire (xL + w'0 + w'2 + w'3, y + uh/8 + rB/2)-(xR, y + uh/8 + rB/2)
∧ wire (xL, y + uh/8)-(xL + w'0 + w'3/2, y + uh/8)
∧ dot (xL, m)
∧ dot (xR, m)
∨ child opp(P2) (xL, y + uh/8, w'2, rB)
∨ child P3 (xL + w'2, y + uh/8, w'3, rB) side=toggle(S1)
∨ child opp(P1) (xL, y + uh/8 + rB, cA, rA)
∨ child P0 (xL + cA, y + uh/8 + rB, w'0, rA) side=toggle(S0)
∨ wire (xL, y + uh/8 + rB/2)-(xL, y + h − rA/2)
∨ wire (xL + w'2 + w'3/2, y + uh/8)-(xR, y + uh/8)-(xR, y + h − rA/2)
∨ wire (xL + w'2 + w'3, y + uh/8 + rB/2)-(xL + cA + w'0/2, y + uh/8 + rB/2)-(xL + cA + w'0/2, y + uh/8 + rB)
∨ dot (xL, m)
∨ dot (xR, m)
connect L P0.L P3.S | P0.R P1.L | P0.S P3.L | R P1.R P2.R | P2.L P3.R

pair 56 ц 4
box max(W0, W1) + W3 + W2 + 0.5 ; H0 + H1 + max(H3, H2)
name cA = max(w'0, w'1)
name rA = max(h'2, h'3)
stubs first
∧ child P1 (xL, y, cA, h'1)
∧ child P0 (xL, y + h'1 + rA, cA, h'0) side=S0
∧ child P3 (xL + cA, y + h'1, w'3, rA) side=S1
∧ child P2 (xL + cA + w'3, y + h'1, w'2, rA)
∧ wire (xL, y + h'1/2)-(xL, y + h − h'0/2)
∧ when h'1 + rA/2 − h/2 ≤ 1e-7 : wire (xR, y + h'1 + rA/2)-(xR, y + h − h'0/2)
∧ when h'1 + rA/2 − h/2 > 1e-7 : wire (xR, y + h − h'0/2)-(xR, m)
∧ wire (xL + cA, y + h − h'0/2)-(xR, y + h − h'0/2)
∧ wire (xL + cA, y + h'1 + rA/2)-(xL + cA/2, y + h'1 + rA/2)-(xL + cA/2, y + h'1 + rA)
∧ wire (xL + cA, y + h'1/2)-(xL + cA + w'3/2, y + h'1/2)-(xL + cA + w'3/2, y + h'1)
∧ dot (xL, m)
∧ when h'1 + rA/2 − h/2 ≤ 1e-7 : dot (xR, m)
∧ when h'1 + rA/2 − h/2 > 1e-7 : dot (xR, y + h'1 + rA/2)
∨ mirror P2, P3, P0, P1
connect L P0.L P1.L | R P0.R P2.R | P0.S P3.L | P1.R P3.S | P2.L P3.R

pair 57 ч 5
box max(W1 + W0, W3) + max(W4, W2) + 0.5 ; max(H0, H1, H2) + H3 + H4
name cA = max(w'3, w'0 + w'1)
name cB = max(w'2, w'4)
name rA = max(h'0, h'1, h'2)
stubs first
∧ child P1 (xL, y + h'3 + h'4, w'1, rA)
∧ child P0 (xL + w'1, y + h'3 + h'4, w'0, rA) side=S0
∧ child P2 (xL + cA, y + h'3 + h'4, cB, rA)
∧ child P4 (xL + cA, y + h'3, cB, h'4) side=S1
∧ child P3 (xL, y, cA, h'3)
∧ wire (xL, y + h'3/2)-(xL, y + h − rA/2)
∧ when h'3 + h'4/2 − h/2 ≤ 1e-7 : wire (xR, y + h'3 + h'4/2)-(xR, y + h − rA/2)
∧ when h'3 + h'4/2 − h/2 > 1e-7 : wire (xR, y + h − rA/2)-(xR, m)
∧ when w'0 + w'1 − cA < −1e-7 : wire (xL + w'0 + w'1, y + h − rA/2)-(xL + cA, y + h − rA/2)
∧ wire (xL + cA, y + h'3 + h'4/2)-(xL + w'1 + w'0/2, y + h'3 + h'4/2)-(xL + w'1 + w'0/2, y + h'3 + h'4)
∧ wire (xL + cA, y + h'3/2)-(xL + cA + cB/2, y + h'3/2)-(xL + cA + cB/2, y + h'3)
∧ dot (xL, m)
∧ when h'3 + h'4/2 − h/2 ≤ 1e-7 : dot (xR, m)
∧ when h'3 + h'4/2 − h/2 > 1e-7 : dot (xR, y + h'3 + h'4/2)
∨ child opp(P2) (xL, y + h'3 + h'4, cB, rA)
∨ child P4 (xL, y + h'3, cB, h'4) side=toggle(S1)
∨ child opp(P3) (xL + cB, y, cA, h'3)
∨ child P0 (xL + cB, y + h'3 + h'4, w'0, rA) side=toggle(S0)
∨ child opp(P1) (xL + cB + w'0, y + h'3 + h'4, w'1, rA)
∨ when h'3 + h'4/2 − h/2 ≤ 1e-7 : wire (xL, y + h'3 + h'4/2)-(xL, y + h − rA/2)
∨ when h'3 + h'4/2 − h/2 > 1e-7 : wire (xL, y + h − rA/2)-(xL, m)
∨ wire (xR, y + h'3/2)-(xR, y + h − rA/2)
∨ wire (xL + cB, y + h'3/2)-(xL + cB/2, y + h'3/2)-(xL + cB/2, y + h'3)
∨ wire (xL + cB, y + h'3 + h'4/2)-(xL + cB + w'0/2, y + h'3 + h'4/2)-(xL + cB + w'0/2, y + h'3 + h'4)
∨ when w'0 + w'1 − cA < −1e-7 : wire (xL + cB + w'0 + w'1, y + h − rA/2)-(xL + cB + cA, y + h − rA/2)
∨ when h'3 + h'4/2 − h/2 ≤ 1e-7 : dot (xL, m)
∨ when h'3 + h'4/2 − h/2 > 1e-7 : dot (xL, y + h'3 + h'4/2)
∨ dot (xR, m)
connect P0.L P1.R | P0.R P2.L | P0.S P4.L | L P1.L P3.L | R P2.R P4.R | P3.R P4.S

pair 58 ш 5
box W1 + W0 + max(W2, W4 + W3) + 0.5 ; max(H0, H1, H2) + max(H4, H3) + 0.125
name cA = max(w'2, w'3 + w'4)
name rA = max(h'0, h'1, h'2)
name rB = max(h'3, h'4)
stubs first
∧ child P1 (xL, y + uh/8 + rB, w'1, rA)
∧ child P0 (xL + w'1, y + uh/8 + rB, w'0, rA) side=S0
∧ child P2 (xL + w'0 + w'1, y + uh/8 + rB, cA, rA)
∧ child P4 (xL + w'0 + w'1, y + uh/8, w'4, rB) side=S1
∧ child P3 (xL + w'0 + w'1 + w'4, y + uh/8, w'3, rB)
∧ wire (xL, y + uh/8)-(xL, y + h − rA/2)
∧ wire (xR, y + uh/8 + rB/2)-(xR, y + h − rA/2)
∧ wire (xL + w'1 + w'0, y + uh/8 + rB/2)-(xL + w'1 + w'0/2, y + uh/8 + rB/2)-(xL + w'1 + w'0/2, y + uh/8 + rB)
∧ when cA − (w'3 + w'4) > 1e-7 : wire (xL + w'0 + w'1 + w'4 + w'3, y + uh/8 + rB/2)-(xR, y + uh/8 + rB/2)
∧ wire (xL, y + uh/8)-(xL + w'0 + w'1 + w'4/2, y + uh/8)
∧ dot (xL, m)
∧ dot (xR, m)
∨ child opp(P2) (xL, y + uh/8 + rB, cA, rA)
∨ child opp(P3) (xL, y + uh/8, w'3, rB)
∨ child P4 (xL + w'3, y + uh/8, w'4, rB) side=toggle(S1)
∨ child P0 (xL + cA, y + uh/8 + rB, w'0, rA) side=toggle(S0)
∨ child opp(P1) (xL + cA + w'0, y + uh/8 + rB, w'1, rA)
∨ wire (xL, y + uh/8 + rB/2)-(xL, y + h − rA/2)
∨ wire (xL + w'3 + w'4/2, y + uh/8)-(xR, y + uh/8)-(xR, y + h − rA/2)
∨ wire (xL + w'4 + w'3, y + uh/8 + rB/2)-(xL + cA + w'0/2, y + uh/8 + rB/2)-(xL + cA + w'0/2, y + uh/8 + rB)
∨ dot (xL, m)
∨ dot (xR, m)
connect P0.L P1.R | P0.R P2.L | P0.S P4.L | L P1.L P4.S | R P2.R P3.R | P3.L P4.R

pair 59 щ 5
box max(W1 + W0, W2) + W4 + W3 + 0.5 ; max(H0, H1) + H2 + max(H4, H3)
name cA = max(w'2, w'0 + w'1)
name rA = max(h'0, h'1)
name rB = max(h'3, h'4)
stubs first
∧ child P1 (xL, y + h'2 + rB, w'1, rA)
∧ child P0 (xL + w'1, y + h'2 + rB, w'0, rA) side=S0
∧ child P4 (xL + cA, y + h'2, w'4, rB) side=S1
∧ child P2 (xL, y, cA, h'2)
∧ child P3 (xL + cA + w'4, y + h'2, w'3, rB)
∧ wire (xL, y + h'2/2)-(xL, y + h − rA/2)
∧ when h'2 + rB/2 − h/2 ≤ 1e-7 : wire (xR, y + h'2 + rB/2)-(xR, y + h − rA/2)
∧ when h'2 + rB/2 − h/2 > 1e-7 : wire (xR, y + h − rA/2)-(xR, m)
∧ wire (xL + w'0 + w'1, y + h − rA/2)-(xR, y + h − rA/2)
∧ wire (xL + cA, y + h'2 + rB/2)-(xL + w'1 + w'0/2, y + h'2 + rB/2)-(xL + w'1 + w'0/2, y + h'2 + rB)
∧ wire (xL + cA, y + h'2/2)-(xL + cA + w'4/2, y + h'2/2)-(xL + cA + w'4/2, y + h'2)
∧ dot (xL, m)
∧ when h'2 + rB/2 − h/2 ≤ 1e-7 : dot (xR, m)
∧ when h'2 + rB/2 − h/2 > 1e-7 : dot (xR, y + h'2 + rB/2)
∨ child opp(P3) (xL, y + h'2, w'3, rB)
∨ child P4 (xL + w'3, y + h'2, w'4, rB) side=toggle(S1)
∨ child opp(P2) (xL + w'3 + w'4, y, cA, h'2)
∨ child P0 (xL + w'3 + w'4, y + h'2 + rB, w'0, rA) side=toggle(S0)
∨ child opp(P1) (xL + w'3 + w'4 + w'0, y + h'2 + rB, w'1, rA)
∨ when h'2 + rB/2 − h/2 ≤ 1e-7 : wire (xL, y + h'2 + rB/2)-(xL, y + h − rA/2)
∨ when h'2 + rB/2 − h/2 > 1e-7 : wire (xL, y + h − rA/2)-(xL, m)
∨ wire (xR, y + h'2/2)-(xR, y + h − rA/2)
∨ wire (xL + w'3 + w'4, y + h'2/2)-(xL + w'3 + w'4/2, y + h'2/2)-(xL + w'3 + w'4/2, y + h'2)
∨ wire (xL + w'3 + w'4, y + h'2 + rB/2)-(xL + w'3 + w'4 + w'0/2, y + h'2 + rB/2)-(xL + w'3 + w'4 + w'0/2, y + h'2 + rB)
∨ when w'0 + w'1 − cA < −1e-7 : wire (xL + w'3 + w'4 + w'0 + w'1, y + h − rA/2)-(xR, y + h − rA/2)
∨ wire (xL, y + h − rA/2)-(xL + w'3 + w'4, y + h − rA/2)
∨ when h'2 + rB/2 − h/2 ≤ 1e-7 : dot (xL, m)
∨ when h'2 + rB/2 − h/2 > 1e-7 : dot (xL, y + h'2 + rB/2)
∨ dot (xR, m)
connect P0.L P1.R | R P0.R P3.R | P0.S P4.L | L P1.L P2.L | P2.R P4.S | P3.L P4.R

pair 60 ъ 5
box max(W0, W2) + max(W1, W4 + W3) + 0.5 ; max(H0, H1) + H2 + max(H4, H3)
name cA = max(w'0, w'2)
name cB = max(w'1, w'3 + w'4)
name rA = max(h'0, h'1)
name rB = max(h'3, h'4)
stubs first
∧ child P0 (xL, y + h'2 + rB, cA, rA) side=S0
∧ child P1 (xL + cA, y + h'2 + rB, cB, rA)
∧ child P4 (xL + cA, y + h'2, w'4, rB) side=S1
∧ child P2 (xL, y, cA, h'2)
∧ child P3 (xL + cA + w'4, y + h'2, w'3, rB)
∧ wire (xL, y + h'2/2)-(xL, y + h − rA/2)
∧ when h'2 + rB/2 − h/2 ≤ 1e-7 : wire (xR, y + h'2 + rB/2)-(xR, y + h − rA/2)
∧ when h'2 + rB/2 − h/2 > 1e-7 : wire (xR, y + h − rA/2)-(xR, m)
∧ wire (xL + cA, y + h'2 + rB/2)-(xL + cA/2, y + h'2 + rB/2)-(xL + cA/2, y + h'2 + rB)
∧ when cB − (w'3 + w'4) > 1e-7 : wire (xL + cA + w'3 + w'4, y + h'2 + rB/2)-(xR, y + h'2 + rB/2)
∧ wire (xL + cA, y + h'2/2)-(xL + cA + w'4/2, y + h'2/2)-(xL + cA + w'4/2, y + h'2)
∧ dot (xL, m)
∧ when h'2 + rB/2 − h/2 ≤ 1e-7 : dot (xR, m)
∧ when h'2 + rB/2 − h/2 > 1e-7 : dot (xR, y + h'2 + rB/2)
∨ child opp(P1) (xL, y + h'2 + rB, cB, rA)
∨ child opp(P3) (xL, y + h'2, w'3, rB)
∨ child P4 (xL + w'3, y + h'2, w'4, rB) side=toggle(S1)
∨ child P0 (xL + cB, y + h'2 + rB, cA, rA) side=toggle(S0)
∨ child opp(P2) (xL + cB, y, cA, h'2)
∨ when h'2 + rB/2 − h/2 ≤ 1e-7 : wire (xL, y + h'2 + rB/2)-(xL, y + h − rA/2)
∨ when h'2 + rB/2 − h/2 > 1e-7 : wire (xL, y + h − rA/2)-(xL, m)
∨ wire (xR, y + h'2/2)-(xR, y + h − rA/2)
∨ wire (xL + cB, y + h'2/2)-(xL + w'3 + w'4/2, y + h'2/2)-(xL + w'3 + w'4/2, y + h'2)
∨ wire (xL + w'3 + w'4, y + h'2 + rB/2)-(xL + cB + cA/2, y + h'2 + rB/2)-(xL + cB + cA/2, y + h'2 + rB)
∨ when h'2 + rB/2 − h/2 ≤ 1e-7 : dot (xL, m)
∨ when h'2 + rB/2 − h/2 > 1e-7 : dot (xL, y + h'2 + rB/2)
∨ dot (xR, m)
connect L P0.L P2.L | P0.R P1.L | P0.S P4.L | R P1.R P3.R | P2.R P4.S | P3.L P4.R

pair 61 ы 6
box max(W1 + W0, W3) + max(W2, W5 + W4) + 0.5 ; max(H0, H1, H2) + H3 + max(H5, H4)
name cA = max(w'3, w'0 + w'1)
name cB = max(w'2, w'4 + w'5)
name rA = max(h'0, h'1, h'2)
name rB = max(h'4, h'5)
stubs first
∧ child P1 (xL, y + h'3 + rB, w'1, rA)
∧ child P0 (xL + w'1, y + h'3 + rB, w'0, rA) side=S0
∧ child P2 (xL + cA, y + h'3 + rB, cB, rA)
∧ child P5 (xL + cA, y + h'3, w'5, rB) side=S1
∧ child P3 (xL, y, cA, h'3)
∧ child P4 (xL + cA + w'5, y + h'3, w'4, rB)
∧ wire (xL, y + h'3/2)-(xL, y + h − rA/2)
∧ when h'3 + rB/2 − h/2 ≤ 1e-7 : wire (xR, y + h'3 + rB/2)-(xR, y + h − rA/2)
∧ when h'3 + rB/2 − h/2 > 1e-7 : wire (xR, y + h − rA/2)-(xR, m)
∧ when w'0 + w'1 − cA < −1e-7 : wire (xL + w'0 + w'1, y + h − rA/2)-(xL + cA, y + h − rA/2)
∧ wire (xL + cA, y + h'3 + rB/2)-(xL + w'1 + w'0/2, y + h'3 + rB/2)-(xL + w'1 + w'0/2, y + h'3 + rB)
∧ wire (xL + cA, y + h'3/2)-(xL + cA + w'5/2, y + h'3/2)-(xL + cA + w'5/2, y + h'3)
∧ when w'4 + w'5 − cB < −1e-7 : wire (xL + cA + w'5 + w'4, y + h'3 + rB/2)-(xR, y + h'3 + rB/2)
∧ dot (xL, m)
∧ when h'3 + rB/2 − h/2 ≤ 1e-7 : dot (xR, m)
∧ when h'3 + rB/2 − h/2 > 1e-7 : dot (xR, y + h'3 + rB/2)
∨ child opp(P2) (xL, y + h'3 + rB, cB, rA)
∨ child opp(P4) (xL, y + h'3, w'4, rB)
∨ child P5 (xL + w'4, y + h'3, w'5, rB) side=toggle(S1)
∨ child opp(P3) (xL + cB, y, cA, h'3)
∨ child P0 (xL + cB, y + h'3 + rB, w'0, rA) side=toggle(S0)
∨ child opp(P1) (xL + cB + w'0, y + h'3 + rB, w'1, rA)
∨ when h'3 + rB/2 − h/2 ≤ 1e-7 : wire (xL, y + h'3 + rB/2)-(xL, y + h − rA/2)
∨ when h'3 + rB/2 − h/2 > 1e-7 : wire (xL, y + h − rA/2)-(xL, m)
∨ wire (xR, y + h'3/2)-(xR, y + h − rA/2)
∨ wire (xL + cB, y + h'3/2)-(xL + w'4 + w'5/2, y + h'3/2)-(xL + w'4 + w'5/2, y + h'3)
∨ wire (xL + w'4 + w'5, y + h'3 + rB/2)-(xL + cB + w'0/2, y + h'3 + rB/2)-(xL + cB + w'0/2, y + h'3 + rB)
∨ when w'0 + w'1 − cA < −1e-7 : wire (xL + cB + w'0 + w'1, y + h − rA/2)-(xR, y + h − rA/2)
∨ when h'3 + rB/2 − h/2 ≤ 1e-7 : dot (xL, m)
∨ when h'3 + rB/2 − h/2 > 1e-7 : dot (xL, y + h'3 + rB/2)
∨ dot (xR, m)
connect P0.L P1.R | P0.R P2.L | P0.S P5.L | L P1.L P3.L | R P2.R P4.R | P3.R P5.S | P4.L P5.R

pair 62 ь 3
box W0 + W1 + W2 + 0.5 ; H0 + max(H1, H2) + 0.125
name rA = max(h'1, h'2)
stubs first
∧ child P0 (xL, y + uh/8 + rA, w'0, h'0) side=S0
∧ child P1 (xL + w'0, y + uh/8, w'1, rA)
∧ child P2 (xL + w'0 + w'1, y + uh/8, w'2, rA) side=S1
∧ wire (xL, y + uh/8)-(xL, y + h − h'0/2)
∧ wire (xR, y + uh/8 + rA/2)-(xR, y + h − h'0/2)-(xL + w'0, y + h − h'0/2)
∧ wire (xL + w'0, y + uh/8 + rA/2)-(xL + w'0/2, y + uh/8 + rA/2)-(xL + w'0/2, y + uh/8 + rA)
∧ wire (xL, y + uh/8)-(xR − w'2/2, y + uh/8)
∧ dot (xL, m)
∧ dot (xR, m)
∨ mirror P2, P1, P0
connect L P0.L P2.S | R P0.R P2.R | P0.S P1.L | P1.R P2.L

pair 63 э 4
box W2 + W0 + W1 + W3 + 0.5 ; max(H2, H0) + max(H1, H3) + 0.125
name rA = max(h'0, h'2)
name rB = max(h'1, h'3)
stubs first
∧ child P2 (xL, y + uh/8 + rB, w'2, rA)
∧ child P0 (xL + w'2, y + uh/8 + rB, w'0, rA) side=S0
∧ child P1 (xL + w'0 + w'2, y + uh/8, w'1, rB)
∧ child P3 (xL + w'2 + w'0 + w'1, y + uh/8, w'3, rB) side=S1
∧ wire (xL, y + uh/8)-(xL, y + h − rA/2)
∧ wire (xR, y + uh/8 + rB/2)-(xR, y + h − rA/2)-(xL + w'2 + w'0, y + h − rA/2)
∧ wire (xL + w'2 + w'0, y + uh/8 + rB/2)-(xL + w'2 + w'0/2, y + uh/8 + rB/2)-(xL + w'2 + w'0/2, y + uh/8 + rB)
∧ wire (xL, y + uh/8)-(xR − w'3/2, y + uh/8)
∧ dot (xL, m)
∧ dot (xR, m)
∨ mirror P3, P1, P0, P2
connect P0.L P2.R | R P0.R P3.R | P0.S P1.L | P1.R P3.L | L P2.L P3.S

pair 64 ю 4
box W0 + max(W2, W3 + W1) + 0.5 ; max(H2, H0) + max(H1, H3) + 0.125
name cA = max(w'2, w'1 + w'3)
name rA = max(h'0, h'2)
name rB = max(h'1, h'3)
stubs first
∧ child P0 (xL, y + uh/8 + rB, w'0, rA) side=S0
∧ child P2 (xL + w'0, y + uh/8 + rB, cA, rA)
∧ child P1 (xL + w'0, y + uh/8, w'1, rB)
∧ child P3 (xL + w'0 + w'1, y + uh/8, w'3, rB) side=S1
∧ wire (xL, y + uh/8)-(xL, y + h − rA/2)
∧ wire (xR, y + uh/8 + rB/2)-(xR, y + h − rA/2)
∧ wire (xL + w'0, y + uh/8 + rB/2)-(xL + w'0/2, y + uh/8 + rB/2)-(xL + w'0/2, y + uh/8 + rB)
∧ when w'1 + w'3 − cA < −1e-7 : wire (xL + w'0 + w'1 + w'3, y + uh/8 + rB/2)-(xR, y + uh/8 + rB/2)
∧ wire (xL, y + uh/8)-(xL + w'0 + w'1 + w'3/2, y + uh/8)
∧ dot (xL, m)
∧ dot (xR, m)
∨ child opp(P2) (xL, y + uh/8 + rB, cA, rA)
∨ child P3 (xL, y + uh/8, w'3, rB) side=toggle(S1)
∨ child opp(P1) (xL + w'3, y + uh/8, w'1, rB)
∨ child P0 (xL + cA, y + uh/8 + rB, w'0, rA) side=toggle(S0)
∨ wire (xL, y + uh/8 + rB/2)-(xL, y + h − rA/2)
∨ wire (xR, y + uh/8)-(xR, y + h − rA/2)
∨ wire (xL + w'3 + w'1, y + uh/8 + rB/2)-(xL + cA + w'0/2, y + uh/8 + rB/2)
∨ wire (xR − w'0/2, y + uh/8 + rB/2)-(xR − w'0/2, y + uh/8 + rB)
∨ wire (xL + w'3/2, y + uh/8)-(xR, y + uh/8)
∨ dot (xL, m)
∨ dot (xR, m)
connect L P0.L P3.S | P0.R P2.L | P0.S P1.L | P1.R P3.L | R P2.R P3.R

pair 65 я 4
box max(W2, W0) + W1 + W3 + 0.5 ; H2 + H0 + max(H1, H3)
name cA = max(w'0, w'2)
name rA = max(h'1, h'3)
stubs first
∧ child P0 (xL, y + h'2 + rA, cA, h'0) side=S0
∧ child P1 (xL + cA, y + h'2, w'1, rA)
∧ child P3 (xL + cA + w'1, y + h'2, w'3, rA) side=S1
∧ child P2 (xL, y, cA, h'2)
∧ wire (xL, y + h'2/2)-(xL, y + h − h'0/2)
∧ when h'2 + rA/2 − h/2 ≤ 1e-7 : wire (xR, y + h'2 + rA/2)-(xR, y + h − h'0/2)
∧ when h'2 + rA/2 − h/2 > 1e-7 : wire (xR, y + h − h'0/2)-(xR, m)
∧ wire (xL + cA, y + h − h'0/2)-(xR, y + h − h'0/2)
∧ wire (xL + cA, y + h'2 + rA/2)-(xL + cA/2, y + h'2 + rA/2)-(xL + cA/2, y + h'2 + rA)
∧ wire (xL + cA, y + h'2/2)-(xL + cA + w'1 + w'3/2, y + h'2/2)-(xL + cA + w'1 + w'3/2, y + h'2)
∧ dot (xL, m)
∧ when h'2 + rA/2 − h/2 ≤ 1e-7 : dot (xR, m)
∧ when h'2 + rA/2 − h/2 > 1e-7 : dot (xR, y + h'2 + rA/2)
∨ mirror P3, P1, P0, P2
connect L P0.L P2.L | R P0.R P3.R | P0.S P1.L | P1.R P3.L | P2.R P3.S

pair 66 ㄅ 4
box W0 + W3 + W1 + W2 + 0.5 ; H0 + max(H1, H3, H2) + 0.125
name rA = max(h'1, h'2, h'3)
stubs first
∧ child P0 (xL, y + uh/8 + rA, w'0, h'0) side=S0
∧ child P1 (xL + w'0, y + uh/8, w'1, rA)
∧ child P3 (xL + w'0 + w'1, y + uh/8, w'3, rA) side=S1
∧ child P2 (xL + w'0 + w'1 + w'3, y + uh/8, w'2, rA)
∧ wire (xL, y + uh/8)-(xL, y + h − h'0/2)
∧ wire (xR, y + uh/8 + rA/2)-(xR, y + h − h'0/2)-(xL + w'0, y + h − h'0/2)
∧ wire (xL + w'0, y + uh/8 + rA/2)-(xL + w'0/2, y + uh/8 + rA/2)-(xL + w'0/2, y + uh/8 + rA)
∧ wire (xL, y + uh/8)-(xL + w'0 + w'1 + w'3/2, y + uh/8)
∧ dot (xL, m)
∧ dot (xR, m)
∨ mirror P2, P3, P1, P0
connect L P0.L P3.S | R P0.R P2.R | P0.S P1.L | P1.R P3.L | P2.L P3.R

pair 67 ㄉ 5
box W2 + W0 + max(W3, W1 + W4) + 0.5 ; max(H2, H0, H3) + max(H4, H1) + 0.125
name cA = max(w'3, w'1 + w'4)
name rA = max(h'0, h'2, h'3)
name rB = max(h'1, h'4)
stubs first
∧ child P2 (xL, y + uh/8 + rB, w'2, rA)
∧ child P0 (xL + w'2, y + uh/8 + rB, w'0, rA) side=S0
∧ child P3 (xL + w'0 + w'2, y + uh/8 + rB, cA, rA)
∧ child P1 (xL + w'2 + w'0, y + uh/8, w'1, rB)
∧ child P4 (xL + w'1 + w'0 + w'2, y + uh/8, w'4, rB) side=S1
∧ wire (xL, y + uh/8)-(xL, y + h − rA/2)
∧ wire (xR, y + uh/8 + rB/2)-(xR, y + h − rA/2)
∧ wire (xL + w'2 + w'0, y + uh/8 + rB/2)-(xL + w'2 + w'0/2, y + uh/8 + rB/2)-(xL + w'2 + w'0/2, y + uh/8 + rB)
∧ when w'1 + w'4 − cA < −1e-7 : wire (xL + w'0 + w'1 + w'2 + w'4, y + uh/8 + rB/2)-(xR, y + uh/8 + rB/2)
∧ wire (xL, y + uh/8)-(xL + w'0 + w'1 + w'2 + w'4/2, y + uh/8)
∧ dot (xL, m)
∧ dot (xR, m)
∨ child opp(P3) (xL, y + uh/8 + rB, cA, rA)
∨ child P4 (xL, y + uh/8, w'4, rB) side=toggle(S1)
∨ child opp(P1) (xL + w'4, y + uh/8, w'1, rB)
∨ child P0 (xL + cA, y + uh/8 + rB, w'0, rA) side=toggle(S0)
∨ child opp(P2) (xL + cA + w'0, y + uh/8 + rB, w'2, rA)
∨ wire (xL, y + uh/8 + rB/2)-(xL, y + h − rA/2)
∨ wire (xL + w'4/2, y + uh/8)-(xR, y + uh/8)-(xR, y + h − rA/2)
∨ wire (xL + w'4 + w'1, y + uh/8 + rB/2)-(xL + cA + w'0/2, y + uh/8 + rB/2)-(xL + cA + w'0/2, y + uh/8 + rB)
∨ dot (xL, m)
∨ dot (xR, m)
connect P0.L P2.R | P0.R P3.L | P0.S P1.L | P1.R P4.L | L P2.L P4.S | R P3.R P4.R

pair 68 ˇ 5
box max(W3, W2 + W0) + W1 + W4 + 0.5 ; max(H2, H0) + H3 + max(H1, H4)
name cA = max(w'3, w'0 + w'2)
name rA = max(h'0, h'2)
name rB = max(h'1, h'4)
stubs first
∧ child P2 (xL, y + h'3 + rB, w'2, rA)
∧ child P0 (xL + w'2, y + h'3 + rB, w'0, rA) side=S0
∧ child P1 (xL + cA, y + h'3, w'1, rB)
∧ child P4 (xL + cA + w'1, y + h'3, w'4, rB) side=S1
∧ child P3 (xL, y, cA, h'3)
∧ wire (xL, y + h'3/2)-(xL, y + h − rA/2)
∧ when h'3 + rB/2 − h/2 ≤ 1e-7 : wire (xR, y + h'3 + rB/2)-(xR, y + h − rA/2)
∧ when h'3 + rB/2 − h/2 > 1e-7 : wire (xR, y + h − rA/2)-(xR, m)
∧ wire (xL + w'2 + w'0, y + h − rA/2)-(xR, y + h − rA/2)
∧ wire (xL + cA, y + h'3 + rB/2)-(xL + w'2 + w'0/2, y + h'3 + rB/2)-(xL + w'2 + w'0/2, y + h'3 + rB)
∧ wire (xL + cA, y + h'3/2)-(xL + cA + w'1 + w'4/2, y + h'3/2)-(xL + cA + w'1 + w'4/2, y + h'3)
∧ dot (xL, m)
∧ when h'3 + rB/2 − h/2 ≤ 1e-7 : dot (xR, m)
∧ when h'3 + rB/2 − h/2 > 1e-7 : dot (xR, y + h'3 + rB/2)
∨ child P4 (xL, y + h'3, w'4, rB) side=toggle(S1)
∨ child opp(P1) (xL + w'4, y + h'3, w'1, rB)
∨ child opp(P3) (xL + w'4 + w'1, y, cA, h'3)
∨ child P0 (xL + w'4 + w'1, y + h'3 + rB, w'0, rA) side=toggle(S0)
∨ child opp(P2) (xL + w'4 + w'1 + w'0, y + h'3 + rB, w'2, rA)
∨ when h'3 + rB/2 − h/2 ≤ 1e-7 : wire (xL, y + h'3 + rB/2)-(xL, y + h − rA/2)
∨ when h'3 + rB/2 − h/2 > 1e-7 : wire (xL, y + h − rA/2)-(xL, m)
∨ wire (xR, y + h'3/2)-(xR, y + h − rA/2)
∨ wire (xL + w'4 + w'1, y + h'3/2)-(xL + w'4/2, y + h'3/2)-(xL + w'4/2, y + h'3)
∨ wire (xL + w'4 + w'1, y + h'3 + rB/2)-(xL + w'4 + w'1 + w'0/2, y + h'3 + rB/2)-(xL + w'4 + w'1 + w'0/2, y + h'3 + rB)
∨ when w'0 + w'2 − cA < −1e-7 : wire (xL + w'4 + w'1 + w'0 + w'2, y + h − rA/2)-(xR, y + h − rA/2)
∨ wire (xL, y + h − rA/2)-(xL + w'4 + w'1, y + h − rA/2)
∨ when h'3 + rB/2 − h/2 ≤ 1e-7 : dot (xL, m)
∨ when h'3 + rB/2 − h/2 > 1e-7 : dot (xL, y + h'3 + rB/2)
∨ dot (xR, m)
connect P0.L P2.R | R P0.R P4.R | P0.S P1.L | P1.R P4.L | L P2.L P3.L | P3.R P4.S

pair 69 ˋ 5
box W2 + W0 + W1 + W4 + W3 + 0.5 ; max(H2, H0) + max(H1, H4, H3) + 0.125
name rA = max(h'0, h'2)
name rB = max(h'1, h'3, h'4)
stubs first
∧ child P2 (xL, y + uh/8 + rB, w'2, rA)
∧ child P0 (xL + w'2, y + uh/8 + rB, w'0, rA) side=S0
∧ child P1 (xL + w'0 + w'2, y + uh/8, w'1, rB)
∧ child P4 (xL + w'0 + w'2 + w'1, y + uh/8, w'4, rB) side=S1
∧ child P3 (xL + w'0 + w'2 + w'1 + w'4, y + uh/8, w'3, rB)
∧ wire (xL, y + uh/8)-(xL, y + h − rA/2)
∧ wire (xR, y + uh/8 + rB/2)-(xR, y + h − rA/2)-(xL + w'0 + w'2, y + h − rA/2)
∧ wire (xL + w'2 + w'0, y + uh/8 + rB/2)-(xL + w'2 + w'0/2, y + uh/8 + rB/2)-(xL + w'2 + w'0/2, y + uh/8 + rB)
∧ wire (xL, y + uh/8)-(xL + w'0 + w'2 + w'1 + w'4/2, y + uh/8)
∧ dot (xL, m)
∧ dot (xR, m)
∨ mirror P3, P4, P1, P0, P2
connect P0.L P2.R | R P0.R P3.R | P0.S P1.L | P1.R P4.L | L P2.L P4.S | P3.L P4.R

pair 70 ㄓ 5
box max(W0, W3) + max(W2, W1 + W4) + 0.5 ; max(H2, H0) + H3 + max(H1, H4)
name cA = max(w'0, w'3)
name cB = max(w'2, w'1 + w'4)
name rA = max(h'0, h'2)
name rB = max(h'1, h'4)
stubs first
∧ child P0 (xL, y + h'3 + rB, cA, rA) side=S0
∧ child P2 (xL + cA, y + h'3 + rB, cB, rA)
∧ child P1 (xL + cA, y + h'3, w'1, rB)
∧ child P4 (xL + cA + w'1, y + h'3, w'4, rB) side=S1
∧ child P3 (xL, y, cA, h'3)
∧ wire (xL, y + h'3/2)-(xL, y + h − rA/2)
∧ when h'3 + rB/2 − h/2 ≤ 1e-7 : wire (xR, y + h'3 + rB/2)-(xR, y + h − rA/2)
∧ when h'3 + rB/2 − h/2 > 1e-7 : wire (xR, y + h − rA/2)-(xR, m)
∧ wire (xL + cA, y + h'3 + rB/2)-(xL + cA/2, y + h'3 + rB/2)-(xL + cA/2, y + h'3 + rB)
∧ when cB − (w'1 + w'4) > 1e-7 : wire (xL + cA + w'1 + w'4, y + h'3 + rB/2)-(xR, y + h'3 + rB/2)
∧ wire (xL + cA, y + h'3/2)-(xL + cA + w'1 + w'4/2, y + h'3/2)-(xL + cA + w'1 + w'4/2, y + h'3)
∧ dot (xL, m)
∧ when h'3 + rB/2 − h/2 ≤ 1e-7 : dot (xR, m)
∧ when h'3 + rB/2 − h/2 > 1e-7 : dot (xR, y + h'3 + rB/2)
∨ child opp(P2) (xL, y + h'3 + rB, cB, rA)
∨ child P4 (xL, y + h'3, w'4, rB) side=toggle(S1)
∨ child opp(P1) (xL + w'4, y + h'3, w'1, rB)
∨ child P0 (xL + cB, y + h'3 + rB, cA, rA) side=toggle(S0)
∨ child opp(P3) (xL + cB, y, cA, h'3)
∨ when h'3 + rB/2 − h/2 ≤ 1e-7 : wire (xL, y + h'3 + rB/2)-(xL, y + h − rA/2)
∨ when h'3 + rB/2 − h/2 > 1e-7 : wire (xL, y + h − rA/2)-(xL, m)
∨ wire (xR, y + h'3/2)-(xR, y + h − rA/2)
∨ wire (xL + cB, y + h'3/2)-(xL + w'4/2, y + h'3/2)-(xL + w'4/2, y + h'3)
∨ wire (xL + w'4 + w'1, y + h'3 + rB/2)-(xL + cB + cA/2, y + h'3 + rB/2)-(xL + cB + cA/2, y + h'3 + rB)
∨ when h'3 + rB/2 − h/2 ≤ 1e-7 : dot (xL, m)
∨ when h'3 + rB/2 − h/2 > 1e-7 : dot (xL, y + h'3 + rB/2)
∨ dot (xR, m)
connect L P0.L P3.L | P0.R P2.L | P0.S P1.L | P1.R P4.L | R P2.R P4.R | P3.R P4.S

pair 71 ˊ 5
box W0 + max(W2, W1 + W4 + W3) + 0.5 ; max(H0, H2) + max(H4, H1, H3) + 0.125
name cA = max(w'2, w'1 + w'3 + w'4)
name rA = max(h'0, h'2)
name rB = max(h'1, h'3, h'4)
stubs first
∧ child P0 (xL, y + uh/8 + rB, w'0, rA) side=S0
∧ child P2 (xL + w'0, y + uh/8 + rB, cA, rA)
∧ child P1 (xL + w'0, y + uh/8, w'1, rB)
∧ child P4 (xL + w'0 + w'1, y + uh/8, w'4, rB) side=S1
∧ child P3 (xL + w'0 + w'1 + w'4, y + uh/8, w'3, rB)
∧ wire (xL, y + uh/8)-(xL, y + h − rA/2)
∧ wire (xR, y + uh/8 + rB/2)-(xR, y + h − rA/2)
∧ wire (xL + w'0, y + uh/8 + rB/2)-(xL + w'0/2, y + uh/8 + rB/2)-(xL + w'0/2, y + uh/8 + rB)
∧ when cA − (w'1 + w'3 + w'4) > 1e-7 : wire (xL + w'0 + w'1 + w'3 + w'4, y + uh/8 + rB/2)-(xR, y + uh/8 + rB/2)
∧ wire (xL, y + uh/8)-(xL + w'0 + w'1 + w'4/2, y + uh/8)
∧ dot (xL, m)
∧ dot (xR, m)
∨ child opp(P3) (xL, y + uh/8, w'3, rB)
∨ child P4 (xL + w'3, y + uh/8, w'4, rB) side=toggle(S1)
∨ child opp(P1) (xL + w'3 + w'4, y + uh/8, w'1, rB)
∨ child opp(P2) (xL, y + uh/8 + rB, cA, rA)
∨ child P0 (xL + cA, y + uh/8 + rB, w'0, rA) side=toggle(S0)
∨ wire (xL, y + uh/8 + rB/2)-(xL, y + h − rA/2)
∨ wire (xL + w'3 + w'4/2, y + uh/8)-(xR, y + uh/8)-(xR, y + h − rA/2)
∨ wire (xL + w'3 + w'4 + w'1, y + uh/8 + rB/2)-(xL + cA + w'0/2, y + uh/8 + rB/2)-(xL + cA + w'0/2, y + uh/8 + rB)
∨ dot (xL, m)
∨ dot (xR, m)
connect L P0.L P4.S | P0.R P2.L | P0.S P1.L | P1.R P4.L | R P2.R P3.R | P3.L P4.R

pair 72 ˙ 5
box max(W0, W2) + W1 + W4 + W3 + 0.5 ; H0 + H2 + max(H4, H1, H3)
name cA = max(w'0, w'2)
name rA = max(h'1, h'3, h'4)
stubs first
∧ child P0 (xL, y + h'2 + rA, cA, h'0) side=S0
∧ child P1 (xL + cA, y + h'2, w'1, rA)
∧ child P4 (xL + cA + w'1, y + h'2, w'4, rA) side=S1
∧ child P3 (xL + cA + w'1 + w'4, y + h'2, w'3, rA)
∧ child P2 (xL, y, cA, h'2)
∧ wire (xL, y + h'2/2)-(xL, y + h − h'0/2)
∧ when h'2 + rA/2 − h/2 ≤ 1e-7 : wire (xR, y + h'2 + rA/2)-(xR, y + h − h'0/2)
∧ when h'2 + rA/2 − h/2 > 1e-7 : wire (xR, y + h − h'0/2)-(xR, m)
∧ wire (xL + cA, y + h − h'0/2)-(xR, y + h − h'0/2)
∧ wire (xL + cA, y + h'2 + rA/2)-(xL + cA/2, y + h'2 + rA/2)-(xL + cA/2, y + h'2 + rA)
∧ wire (xL + cA, y + h'2/2)-(xL + cA + w'1 + w'4/2, y + h'2/2)-(xL + cA + w'1 + w'4/2, y + h'2)
∧ dot (xL, m)
∧ when h'2 + rA/2 − h/2 ≤ 1e-7 : dot (xR, m)
∧ when h'2 + rA/2 − h/2 > 1e-7 : dot (xR, y + h'2 + rA/2)
∨ mirror P3, P4, P1, P0, P2
connect L P0.L P2.L | R P0.R P3.R | P0.S P1.L | P1.R P4.L | P2.R P4.S | P3.L P4.R

pair 73 ㄚ 6
box max(W2 + W0, W4) + max(W3, W5 + W1) + 0.5 ; max(H0, H2, H3) + H4 + max(H5, H1)
name cA = max(w'4, w'0 + w'2)
name cB = max(w'3, w'1 + w'5)
name rA = max(h'0, h'2, h'3)
name rB = max(h'1, h'5)
stubs first
∧ child P2 (xL, y + h'4 + rB, w'2, rA)
∧ child P0 (xL + w'2, y + h'4 + rB, w'0, rA) side=S0
∧ child P3 (xL + cA, y + h'4 + rB, cB, rA)
∧ child P1 (xL + cA, y + h'4, w'1, rB)
∧ child P5 (xL + cA + w'1, y + h'4, w'5, rB) side=S1
∧ child P4 (xL, y, cA, h'4)
∧ wire (xL, y + h'4/2)-(xL, y + h − rA/2)
∧ when h'4 + rB/2 − h/2 ≤ 1e-7 : wire (xR, y + h'4 + rB/2)-(xR, y + h − rA/2)
∧ when h'4 + rB/2 − h/2 > 1e-7 : wire (xR, y + h − rA/2)-(xR, m)
∧ when w'0 + w'2 − cA < −1e-7 : wire (xL + w'0 + w'2, y + h − rA/2)-(xL + cA, y + h − rA/2)
∧ wire (xL + cA, y + h'4 + rB/2)-(xL + w'2 + w'0/2, y + h'4 + rB/2)-(xL + w'2 + w'0/2, y + h'4 + rB)
∧ when w'1 + w'5 − cB < −1e-7 : wire (xL + cA + w'1 + w'5, y + h'4 + rB/2)-(xR, y + h'4 + rB/2)
∧ wire (xL + cA, y + h'4/2)-(xL + cA + w'1 + w'5/2, y + h'4/2)-(xL + cA + w'1 + w'5/2, y + h'4)
∧ dot (xL, m)
∧ when h'4 + rB/2 − h/2 ≤ 1e-7 : dot (xR, m)
∧ when h'4 + rB/2 − h/2 > 1e-7 : dot (xR, y + h'4 + rB/2)
∨ child opp(P3) (xL, y + h'4 + rB, cB, rA)
∨ child P5 (xL, y + h'4, w'5, rB) side=toggle(S1)
∨ child opp(P1) (xL + w'5, y + h'4, w'1, rB)
∨ child opp(P4) (xL + cB, y, cA, h'4)
∨ child P0 (xL + cB, y + h'4 + rB, w'0, rA) side=toggle(S0)
∨ child opp(P2) (xL + cB + w'0, y + h'4 + rB, w'2, rA)
∨ when h'4 + rB/2 − h/2 ≤ 1e-7 : wire (xL, y + h'4 + rB/2)-(xL, y + h − rA/2)
∨ when h'4 + rB/2 − h/2 > 1e-7 : wire (xL, y + h − rA/2)-(xL, m)
∨ wire (xR, y + h'4/2)-(xR, y + h − rA/2)
∨ wire (xL + cB, y + h'4/2)-(xL + w'5/2, y + h'4/2)-(xL + w'5/2, y + h'4)
∨ wire (xL + w'5 + w'1, y + h'4 + rB/2)-(xL + cB + w'0/2, y + h'4 + rB/2)-(xL + cB + w'0/2, y + h'4 + rB)
∨ when w'0 + w'2 − cA < −1e-7 : wire (xL + cB + w'0 + w'2, y + h − rA/2)-(xR, y + h − rA/2)
∨ when h'4 + rB/2 − h/2 ≤ 1e-7 : dot (xL, m)
∨ when h'4 + rB/2 − h/2 > 1e-7 : dot (xL, y + h'4 + rB/2)
∨ dot (xR, m)
connect P0.L P2.R | P0.R P3.L | P0.S P1.L | P1.R P5.L | L P2.L P4.L | R P3.R P5.R | P4.R P5.S

pair 74 ㄞ 6
box W2 + W0 + max(W3, W1 + W5 + W4) + 0.5 ; max(H0, H2, H3) + max(H5, H1, H4) + 0.125
name cA = max(w'3, w'1 + w'4 + w'5)
name rA = max(h'0, h'2, h'3)
name rB = max(h'1, h'4, h'5)
stubs first
∧ child P2 (xL, y + uh/8 + rB, w'2, rA)
∧ child P0 (xL + w'2, y + uh/8 + rB, w'0, rA) side=S0
∧ child P3 (xL + w'0 + w'2, y + uh/8 + rB, cA, rA)
∧ child P1 (xL + w'0 + w'2, y + uh/8, w'1, rB)
∧ child P5 (xL + w'0 + w'2 + w'1, y + uh/8, w'5, rB) side=S1
∧ child P4 (xL + w'0 + w'2 + w'1 + w'5, y + uh/8, w'4, rB)
∧ wire (xL, y + uh/8)-(xL, y + h − rA/2)
∧ wire (xR, y + uh/8 + rB/2)-(xR, y + h − rA/2)
∧ wire (xL + w'2 + w'0, y + uh/8 + rB/2)-(xL + w'2 + w'0/2, y + uh/8 + rB/2)-(xL + w'2 + w'0/2, y + uh/8 + rB)
∧ when cA − (w'1 + w'4 + w'5) > 1e-7 : wire (xL + w'0 + w'2 + w'1 + w'5 + w'4, y + uh/8 + rB/2)-(xR, y + uh/8 + rB/2)
∧ wire (xL, y + uh/8)-(xL + w'0 + w'2 + w'1 + w'5/2, y + uh/8)
∧ dot (xL, m)
∧ dot (xR, m)
∨ child opp(P3) (xL, y + uh/8 + rB, cA, rA)
∨ child opp(P4) (xL, y + uh/8, w'4, rB)
∨ child P5 (xL + w'4, y + uh/8, w'5, rB) side=toggle(S1)
∨ child opp(P1) (xL + w'4 + w'5, y + uh/8, w'1, rB)
∨ child P0 (xL + cA, y + uh/8 + rB, w'0, rA) side=toggle(S0)
∨ child opp(P2) (xL + cA + w'0, y + uh/8 + rB, w'2, rA)
∨ wire (xL, y + uh/8 + rB/2)-(xL, y + h − rA/2)
∨ wire (xL + w'4 + w'5/2, y + uh/8)-(xR, y + uh/8)-(xR, y + h − rA/2)
∨ wire (xL + w'5 + w'4 + w'1, y + uh/8 + rB/2)-(xL + cA + w'0/2, y + uh/8 + rB/2)-(xL + cA + w'0/2, y + uh/8 + rB)
∨ dot (xL, m)
∨ dot (xR, m)
connect P0.L P2.R | P0.R P3.L | P0.S P1.L | P1.R P5.L | L P2.L P5.S | R P3.R P4.R | P4.L P5.R

pair 75 ㄢ 6
box max(W2 + W0, W3) + W1 + W5 + W4 + 0.5 ; max(H0, H2) + H3 + max(H5, H1, H4)
name cA = max(w'3, w'0 + w'2)
name rA = max(h'0, h'2)
name rB = max(h'1, h'4, h'5)
stubs first
∧ child P2 (xL, y + h'3 + rB, w'2, rA)
∧ child P0 (xL + w'2, y + h'3 + rB, w'0, rA) side=S0
∧ child P1 (xL + cA, y + h'3, w'1, rB)
∧ child P5 (xL + cA + w'1, y + h'3, w'5, rB) side=S1
∧ child P4 (xL + cA + w'1 + w'5, y + h'3, w'4, rB)
∧ child P3 (xL, y, cA, h'3)
∧ wire (xL, y + h'3/2)-(xL, y + h − rA/2)
∧ when h'3 + rB/2 − h/2 ≤ 1e-7 : wire (xR, y + h'3 + rB/2)-(xR, y + h − rA/2)
∧ when h'3 + rB/2 − h/2 > 1e-7 : wire (xR, y + h − rA/2)-(xR, m)
∧ wire (xL + w'0 + w'2, y + h − rA/2)-(xR, y + h − rA/2)
∧ wire (xL + cA, y + h'3 + rB/2)-(xL + w'2 + w'0/2, y + h'3 + rB/2)-(xL + w'2 + w'0/2, y + h'3 + rB)
∧ wire (xL + cA, y + h'3/2)-(xL + cA + w'1 + w'5/2, y + h'3/2)-(xL + cA + w'1 + w'5/2, y + h'3)
∧ dot (xL, m)
∧ when h'3 + rB/2 − h/2 ≤ 1e-7 : dot (xR, m)
∧ when h'3 + rB/2 − h/2 > 1e-7 : dot (xR, y + h'3 + rB/2)
∨ child opp(P4) (xL, y + h'3, w'4, rB)
∨ child P5 (xL + w'4, y + h'3, w'5, rB) side=toggle(S1)
∨ child opp(P1) (xL + w'4 + w'5, y + h'3, w'1, rB)
∨ child opp(P3) (xL + w'4 + w'5 + w'1, y, cA, h'3)
∨ child P0 (xL + w'4 + w'5 + w'1, y + h'3 + rB, w'0, rA) side=toggle(S0)
∨ child opp(P2) (xL + w'4 + w'5 + w'1 + w'0, y + h'3 + rB, w'2, rA)
∨ when h'3 + rB/2 − h/2 ≤ 1e-7 : wire (xL, y + h'3 + rB/2)-(xL, y + h − rA/2)
∨ when h'3 + rB/2 − h/2 > 1e-7 : wire (xL, y + h − rA/2)-(xL, m)
∨ wire (xR, y + h'3/2)-(xR, y + h − rA/2)
∨ wire (xL + w'4 + w'5 + w'1, y + h'3/2)-(xL + w'4 + w'5/2, y + h'3/2)-(xL + w'4 + w'5/2, y + h'3)
∨ wire (xL + w'4 + w'5 + w'1, y + h'3 + rB/2)-(xL + w'4 + w'5 + w'1 + w'0/2, y + h'3 + rB/2)-(xL + w'4 + w'5 + w'1 + w'0/2, y + h'3 + rB)
∨ when w'0 + w'2 − cA < −1e-7 : wire (xL + w'4 + w'5 + w'1 + w'0 + w'2, y + h − rA/2)-(xR, y + h − rA/2)
∨ wire (xL, y + h − rA/2)-(xL + w'4 + w'5 + w'1, y + h − rA/2)
∨ when h'3 + rB/2 − h/2 ≤ 1e-7 : dot (xL, m)
∨ when h'3 + rB/2 − h/2 > 1e-7 : dot (xL, y + h'3 + rB/2)
∨ dot (xR, m)
connect P0.L P2.R | R P0.R P4.R | P0.S P1.L | P1.R P5.L | L P2.L P3.L | P3.R P5.S | P4.L P5.R

pair 76 ㄦ 6
box max(W0, W3) + max(W2, W1 + W5 + W4) + 0.5 ; max(H0, H2) + H3 + max(H5, H1, H4)
name cA = max(w'0, w'3)
name cB = max(w'2, w'1 + w'4 + w'5)
name rA = max(h'0, h'2)
name rB = max(h'1, h'5, h'4)
stubs first
∧ child P0 (xL, y + h'3 + rB, cA, rA) side=S0
∧ child P2 (xL + cA, y + h'3 + rB, cB, rA)
∧ child P1 (xL + cA, y + h'3, w'1, rB)
∧ child P5 (xL + cA + w'1, y + h'3, w'5, rB) side=S1
∧ child P4 (xL + cA + w'1 + w'5, y + h'3, w'4, rB)
∧ child P3 (xL, y, cA, h'3)
∧ wire (xL, y + h'3/2)-(xL, y + h − rA/2)
∧ when h'3 + rB/2 − h/2 ≤ 1e-7 : wire (xR, y + h'3 + rB/2)-(xR, y + h − rA/2)
∧ when h'3 + rB/2 − h/2 > 1e-7 : wire (xR, y + h − rA/2)-(xR, m)
∧ wire (xL + cA, y + h'3 + rB/2)-(xL + cA/2, y + h'3 + rB/2)-(xL + cA/2, y + h'3 + rB)
∧ when cB − (w'1 + w'4 + w'5) > 1e-7 : wire (xL + cA + w'1 + w'5 + w'4, y + h'3 + rB/2)-(xR, y + h'3 + rB/2)
∧ wire (xL + cA, y + h'3/2)-(xL + cA + w'1 + w'5/2, y + h'3/2)-(xL + cA + w'1 + w'5/2, y + h'3)
∧ dot (xL, m)
∧ when h'3 + rB/2 − h/2 ≤ 1e-7 : dot (xR, m)
∧ when h'3 + rB/2 − h/2 > 1e-7 : dot (xR, y + h'3 + rB/2)
∨ child opp(P2) (xL, y + h'3 + rB, cB, rA)
∨ child opp(P4) (xL, y + h'3, w'4, rB)
∨ child P5 (xL + w'4, y + h'3, w'5, rB) side=toggle(S1)
∨ child opp(P1) (xL + w'4 + w'5, y + h'3, w'1, rB)
∨ child P0 (xL + cB, y + h'3 + rB, cA, rA) side=toggle(S0)
∨ child opp(P3) (xL + cB, y, cA, h'3)
∨ when h'3 + rB/2 − h/2 ≤ 1e-7 : wire (xL, y + h'3 + rB/2)-(xL, y + h − rA/2)
∨ when h'3 + rB/2 − h/2 > 1e-7 : wire (xL, y + h − rA/2)-(xL, m)
∨ wire (xR, y + h'3/2)-(xR, y + h − rA/2)
∨ wire (xL + cB, y + h'3/2)-(xL + w'4 + w'5/2, y + h'3/2)-(xL + w'4 + w'5/2, y + h'3)
∨ wire (xL + w'4 + w'5 + w'1, y + h'3 + rB/2)-(xL + cB + cA/2, y + h'3 + rB/2)-(xL + cB + cA/2, y + h'3 + rB)
∨ when h'3 + rB/2 − h/2 ≤ 1e-7 : dot (xL, m)
∨ when h'3 + rB/2 − h/2 > 1e-7 : dot (xL, y + h'3 + rB/2)
∨ dot (xR, m)
connect L P0.L P3.L | P0.R P2.L | P0.S P1.L | P1.R P5.L | R P2.R P4.R | P3.R P5.S | P4.L P5.R

pair 77 ㄆ 7
box max(W2 + W0, W4) + max(W3, W1 + W6 + W5) + 0.5 ; max(H0, H2, H3) + H4 + max(H6, H1, H5)
name cA = max(w'4, w'0 + w'2)
name cB = max(w'3, w'1 + w'5 + w'6)
name rA = max(h'0, h'2, h'3)
name rB = max(h'1, h'5, h'6)
stubs first
∧ child P2 (xL, y + h'4 + rB, w'2, rA)
∧ child P0 (xL + w'2, y + h'4 + rB, w'0, rA) side=S0
∧ child P3 (xL + cA, y + h'4 + rB, cB, rA)
∧ child P1 (xL + cA, y + h'4, w'1, rB)
∧ child P6 (xL + cA + w'1, y + h'4, w'6, rB) side=S1
∧ child P4 (xL, y, cA, h'4)
∧ child P5 (xL + cA + w'1 + w'6, y + h'4, w'5, rB)
∧ wire (xL, y + h'4/2)-(xL, y + h − rA/2)
∧ when h'4 + rB/2 − h/2 ≤ 1e-7 : wire (xR, y + h'4 + rB/2)-(xR, y + h − rA/2)
∧ when h'4 + rB/2 − h/2 > 1e-7 : wire (xR, y + h − rA/2)-(xR, m)
∧ when w'0 + w'2 − cA < −1e-7 : wire (xL + w'0 + w'2, y + h − rA/2)-(xL + cA, y + h − rA/2)
∧ wire (xL + cA, y + h'4 + rB/2)-(xL + w'2 + w'0/2, y + h'4 + rB/2)-(xL + w'2 + w'0/2, y + h'4 + rB)
∧ wire (xL + cA, y + h'4/2)-(xL + cA + w'1 + w'6/2, y + h'4/2)-(xL + cA + w'1 + w'6/2, y + h'4)
∧ when w'5 + w'6 + w'1 − cB < −1e-7 : wire (xL + cA + w'1 + w'6 + w'5, y + h'4 + rB/2)-(xR, y + h'4 + rB/2)
∧ dot (xL, m)
∧ when h'4 + rB/2 − h/2 ≤ 1e-7 : dot (xR, m)
∧ when h'4 + rB/2 − h/2 > 1e-7 : dot (xR, y + h'4 + rB/2)
∨ child opp(P3) (xL, y + h'4 + rB, cB, rA)
∨ child opp(P5) (xL, y + h'4, w'5, rB)
∨ child P6 (xL + w'5, y + h'4, w'6, rB) side=toggle(S1)
∨ child opp(P1) (xL + w'5 + w'6, y + h'4, w'1, rB)
∨ child opp(P4) (xL + cB, y, cA, h'4)
∨ child P0 (xL + cB, y + h'4 + rB, w'0, rA) side=toggle(S0)
∨ child opp(P2) (xL + cB + w'0, y + h'4 + rB, w'2, rA)
∨ when h'4 + rB/2 − h/2 ≤ 1e-7 : wire (xL, y + h'4 + rB/2)-(xL, y + h − rA/2)
∨ when h'4 + rB/2 − h/2 > 1e-7 : wire (xL, y + h − rA/2)-(xL, m)
∨ wire (xR, y + h'4/2)-(xR, y + h − rA/2)
∨ wire (xL + cB, y + h'4/2)-(xL + w'5 + w'6/2, y + h'4/2)-(xL + w'5 + w'6/2, y + h'4)
∨ wire (xL + w'5 + w'6 + w'1, y + h'4 + rB/2)-(xL + cB + w'0/2, y + h'4 + rB/2)-(xL + cB + w'0/2, y + h'4 + rB)
∨ when w'0 + w'2 − cA < −1e-7 : wire (xL + cB + w'0 + w'2, y + h − rA/2)-(xR, y + h − rA/2)
∨ when h'4 + rB/2 − h/2 ≤ 1e-7 : dot (xL, m)
∨ when h'4 + rB/2 − h/2 > 1e-7 : dot (xL, y + h'4 + rB/2)
∨ dot (xR, m)
connect P0.L P2.R | P0.R P3.L | P0.S P1.L | P1.R P6.L | L P2.L P4.L | R P3.R P5.R | P4.R P6.S | P5.L P6.R

pair 78 ㄊ 2
box W0 + W1 + 0.5 ; max(H0, H1) + 0.25
name rA = max(h'0, h'1)
∧ child P0 (xL, y + uh/8, w'0, rA) sliderDown=1 side=S0
∧ child P1 (xL + w'0, y + uh/8, w'1, rA) side=S1
∧ wire (x, m)-(xL, m)
∧ wire (x + w, m)-(xR, m)
∧ wire (xL, y + uh/8)-(xL, m)
∧ wire (xR, y + uh/8 + rA)-(xR, m)
∧ wire (xL, y + uh/8)-(xL + w'0 + w'1/2, y + uh/8)
∧ wire (xL + w'0/2, y + uh/8 + rA)-(xR, y + uh/8 + rA)
∧ dot (xL, m)
∧ dot (xR, m)
∨ mirror P1, P0
connect R P0.S P1.R | L P0.L P1.S | P0.R P1.L

pair 88 ㄑ 3
box W0 + W1 + W2 + 0.5 ; max(H0, H1, H2) + 0.25
name rA = max(h'1, h'0, h'2)
∧ stubs
∧ child P0 (xL + w'1 + w'2, y + uh/8, w'0, rA) side=S0
∧ child P1 (xL + w'2, y + uh/8, w'1, rA)
∧ child P2 (xL, y + uh/8, w'2, rA) sliderDown=1 side=S1
∧ wire (xL, y + uh/8 + rA/2)-(xL, y + uh/8)-(xL + w'2 + w'1 + w'0/2, y + uh/8)
∧ wire (xR, y + uh/8 + rA/2)-(xR, y + h − uh/8)-(xL + w'2/2, y + h − uh/8)
∧ dot (xL, m)
∧ dot (xR, m)
∨ stubs
∨ child P2 (xL + w'1 + w'0, y + uh/8, w'2, rA) side=toggle(S1)
∨ child opp(P1) (xL + w'0, y + uh/8, w'1, rA)
∨ child P0 (xL, y + uh/8, w'0, rA) sliderDown=1 side=toggle(S0)
∨ wire (xL, y + uh/8 + rA/2)-(xL, y + uh/8)-(xL + w'0 + w'1 + w'2/2, y + uh/8)
∨ wire (xR, y + uh/8 + rA/2)-(xR, y + h − uh/8)-(xL + w'0/2, y + h − uh/8)
∨ dot (xL, m)
∨ dot (xR, m)
connect L P0.S P2.L | R P0.R P2.S | P0.L P1.R | P1.L P2.R

pair 107 ω 3
box max(W0, W1) + W2 + 0.75 ; H0 + max(H1, H2) + 0.25
name rA = max(h'1, h'2)
name cA = max(w'0, w'1)
∧ stubs
∧ child P0 (x + uw/2, y + uh/8, cA, h'0) side=S0
∧ child P1 (x + uw/2, y + uh/8 + h'0, cA, rA)
∧ child P2 (x + uw/2 + cA, y + uh/8 + h'0, w'2, rA) sliderDown=1 side=S1
∧ wire (x + uw/2 + cA/2, y + uh/8)-(xL, y + uh/8)-(xL, y + h − uh/8)-(xR − w'2/2, y + h − uh/8)
∧ wire (x + uw/2 + cA, y + uh/8 + h'0/2)-(xR, y + uh/8 + h'0/2)-(xR, y + uh/8 + h'0 + rA/2)
∧ wire (x + uw/2, y + uh/8 + h'0/2)-(x + uw/2, y + uh/8 + h'0 + rA/2)
∧ dot (xL, m)
∧ dot (xR, m)
∨ stubs
∨ child P0 (x + x + w − (x + uw/2) − (cA), y + uh/8, cA, h'0) side=toggle(S0)
∨ child opp(P1) (x + x + w − (x + uw/2) − (cA), y + uh/8 + h'0, cA, rA)
∨ child P2 (x + x + w − (x + uw/2 + cA) − (w'2), y + uh/8 + h'0, w'2, rA) sliderDown=1 side=toggle(S1)
∨ wire (x + x + w − (x + uw/2 + cA/2), y + uh/8)-(x + x + w − (xL), y + uh/8)-(x + x + w − (xL), y + h − uh/8)-(x + x + w − (xR − w'2/2), y + h − uh/8)
∨ wire (x + x + w − (x + uw/2 + cA), y + uh/8 + h'0/2)-(x + x + w − (xR), y + uh/8 + h'0/2)-(x + x + w − (xR), y + uh/8 + h'0 + rA/2)
∨ wire (x + x + w − (x + uw/2), y + uh/8 + h'0/2)-(x + x + w − (x + uw/2), y + uh/8 + h'0 + rA/2)
∨ dot (x + x + w − (xL), m)
∨ dot (x + x + w − (xR), m)
connect L P0.S P2.S | R P0.R P2.R | P0.L P1.L | P1.R P2.L

)TEMPLATES";

}  // namespace quendral
