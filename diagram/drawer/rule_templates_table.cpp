#include "diagram/drawer/rule_templates.h"

namespace quendral {

// The layouts of the three-terminal rule kinds, in the drawer's order. P0 is
// the three-terminal part; the other parts are two-terminal. The table is
// maintained by hand.
const char* const kRuleTemplateTable = R"TEMPLATES(
template 0 α 2
box W0 + W1 + 0.75 ; max(H0, H1) + 0.25
∧ child P0 (x + uw/2, y + uh/8, w'0, h − uh/4) side=tag
∧ child P1 (x + w'0 + uw/2, y + uh/8, w'1, h − uh/4)
∧ wire (x, m)-(x + uw/4, m)-(x + uw/4, y + uh/16)-(x + w'0/2 + uw/2, y + uh/16)-(x + w'0/2 + uw/2, y + uh/8)
∧ wire (x + uw/2, m)-(x + uw/2, y + h − uh/16)-(x + w − uw/4, y + h − uh/16)-(x + w − uw/4, m)-(x + w, m)
∧ dot (x + w − uw/4, m)
∨ mirror P1, P0
∨ wire 1 as (x + w, m)-(x + w − uw/4, m)-(x + w − uw/4, y + uh/16)-(⌊x + w'1 + uw/4⌋ + w'0/2, y + uh/16)-(⌊x + w'1 + uw/4⌋ + w'0/2, y + uh/8)

template 1 ε 2
box W0 + W1 + 0.5 ; H0 + H1
∧ child P0 (x + uw/4, y + h'1, w'0, h'0) side=tag
∧ child P1 (x + w'0 + uw/4, y, w'1, h'1)
∧ wire (x, m)-(x + uw/4, m)-(x + uw/4, y + h'0/2 + h'1)
∧ wire (x + w − uw/4, m)-(x + w, m)
∧ wire (x + w'0 + uw/4, y + h'1/2)-(x + w'0/2 + uw/4, y + h'1/2)-(x + w'0/2 + uw/4, y + h'1)
∧ wire (x + w'0 + w'1 + uw/4, y + h'1/2)-(x + w'0 + w'1 + uw/4, y + h'0/2 + h'1)-(x + w'0 + uw/4, y + h'0/2 + h'1)
∧ dot (x + w − uw/4, m)
∨ mirror P1, P0

template 2 γ 2
box W0 + W1 + 0.25 ; max(H0, H1) + 0.25
∧ child P0 (x, y + uh/8, w'0, h − uh/4) side=tag
∧ child P1 (x + w'0, y + uh/8, w'1, h − uh/4)
∧ wire (x + w'0 + w'1, m)-(x + w'0 + w'1, y + uh/16)-(x + w'0/2, y + uh/16)-(x + w'0/2, y + uh/8)
∧ wire (x + w − uw/4, m)-(x + w, m)
∧ dot (x + w'0 + w'1, m)
∨ mirror P1, P0

template 3 ζ 3
box W0 + max(W1, W2) + 0.5 ; H2 + max(H0, H1)
∧ child P0 (x + uw/4, y + h'2, w'0, max(h'0, h'1)) side=tag
∧ child P2 (x + w'0 + uw/4, y, max(w'1, w'2), h'2)
∧ child P1 (x + w'0 + uw/4, y + h'2, max(w'1, w'2), max(h'0, h'1))
∧ wire (x, m)-(x + uw/4, m)-(x + uw/4, y + h'2 + max(h'0, h'1)/2)
∧ wire (⌊x + uw/4⌋ + w'0, y + h'2/2)-(⌊x + uw/4⌋ + w'0/2, y + h'2/2)-(⌊x + uw/4⌋ + w'0/2, y + h'2)
∧ wire (x + w − uw/4, y + h'2/2)-(x + w − uw/4, y + h'2 + max(h'0, h'1)/2)
∧ wire (x + w − uw/4, m)-(x + w, m)
∧ dot (x + w − uw/4, m)
∨ mirror P2, P1, P0
∨ wire 2 as (x + max(w'1, w'2) + uw/4, y + h'2/2)-(⌊x + max(w'1, w'2) + uw/4⌋ + w'0/2, y + h'2/2)-(⌊x + max(w'1, w'2) + uw/4⌋ + w'0/2, y + h'2)

template 4 β 3
box W0 + W1 + W2 + 0.75 ; max(H0, H1, H2) + 0.25
∧ child P1 (x + uw/2, y + uh/8, w'1, h − uh/4)
∧ child P0 (x + w'1 + uw/2, y + uh/8, w'0, h − uh/4) side=tag
∧ child P2 (x + w'0 + w'1 + uw/2, y + uh/8, w'2, h − uh/4)
∧ wire (x, m)-(x + uw/4, m)-(x + uw/4, y + uh/16)-(⌊x + w'1 + uw/2⌋ + w'0/2, y + uh/16)-(⌊x + w'1 + uw/2⌋ + w'0/2, y + uh/8)
∧ wire (x + uw/2, m)-(x + uw/2, y + h − uh/16)-(x + w − uw/4, y + h − uh/16)-(x + w − uw/4, m)-(x + w, m)
∧ dot (x + w − uw/4, m)
∨ mirror P2, P0, P1
∨ wire 1 as (x + w, m)-(x + w − uw/4, m)-(x + w − uw/4, y + uh/16)-(⌊x + w'2 + uw/4⌋ + w'0/2, y + uh/16)-(⌊x + w'2 + uw/4⌋ + w'0/2, y + uh/8)

template 5 ☆ 3
box W0 + W1 + W2 + 0.5 ; H0 + max(H1, H2)
∧ child P1 (x + uw/4, y, w'1, max(h'1, h'2))
∧ child P0 (x + w'1 + uw/4, y + max(h'1, h'2), w'0, h'0) side=tag
∧ child P2 (x + w'0 + w'1 + uw/4, y, w'2, max(h'1, h'2))
∧ wire (x, m)-(x + uw/4, m)
∧ wire (x + w, m)-(x + w − uw/4, m)
∧ wire (x + uw/4, y + max(h'1, h'2)/2)-(x + uw/4, y + h'0/2 + max(h'1, h'2))-(x + w'1 + uw/4, y + h'0/2 + max(h'1, h'2))
∧ wire (x + w − uw/4, y + max(h'1, h'2)/2)-(x + w − uw/4, y + h'0/2 + max(h'1, h'2))-(x + w − w'2 − uw/4, y + h'0/2 + max(h'1, h'2))
∧ wire (x + w'1 + uw/4, y + max(h'1, h'2)/2)-(x + w'0 + w'1 + uw/4, y + max(h'1, h'2)/2)
∧ wire (x + w'0/2 + w'1 + uw/4, y + max(h'1, h'2)/2)-(x + w'0/2 + w'1 + uw/4, y + max(h'1, h'2))
∧ dot (x + uw/4, m)
∧ dot (x + w − uw/4, m)
∧ dot (x + w'0/2 + w'1 + uw/4, y + max(h'1, h'2)/2)
∨ mirror P2, P0, P1

template 6 △ 4
box W0 + W3 + max(W1, W2) + 0.5 ; max(H0, H1) + max(H2, H3)
∧ child P2 (x + uw/4, y, max(w'1, w'2), max(h'2, h'3))
∧ child P1 (x + uw/4, y + max(h'2, h'3), max(w'1, w'2), max(h'0, h'1))
∧ child P0 (x + max(w'1, w'2) + uw/4, y + max(h'2, h'3), w'0, max(h'0, h'1)) side=tag
∧ child P3 (x + w'0 + max(w'1, w'2) + uw/4, y, w'3, max(h'2, h'3))
∧ wire (x, m)-(x + uw/4, m)
∧ wire (x + w, m)-(x + w − uw/4, m)
∧ wire (x + uw/4, y + max(h'2, h'3)/2)-(x + uw/4, y + max(h'0, h'1)/2 + max(h'2, h'3))
∧ wire (x + w − uw/4, y + max(h'2, h'3)/2)-(x + w − uw/4, y + max(h'0, h'1)/2 + max(h'2, h'3))-(x + w − w'3 − uw/4, y + max(h'0, h'1)/2 + max(h'2, h'3))
∧ wire (x + max(w'1, w'2) + uw/4, y + max(h'2, h'3)/2)-(x + w'0 + max(w'1, w'2) + uw/4, y + max(h'2, h'3)/2)
∧ wire (x + w'0/2 + max(w'1, w'2) + uw/4, y + max(h'2, h'3)/2)-(x + w'0/2 + max(w'1, w'2) + uw/4, y + max(h'2, h'3))
∧ dot (x + uw/4, m)
∧ dot (x + w − uw/4, m)
∧ dot (x + w'0/2 + max(w'1, w'2) + uw/4, y + max(h'2, h'3)/2)
∨ mirror P3, P0, P2, P1

template 7 ◇ 5
box W0 + max(W1, W3) + max(W2, W4) + 0.5 ; max(H0, H1, H2) + max(H3, H4)
∧ child P3 (x + uw/4, y, max(w'1, w'3), max(h'3, h'4))
∧ child P1 (x + uw/4, y + max(h'3, h'4), max(w'1, w'3), max(h'0, h'1, h'2))
∧ child P0 (x + max(w'1, w'3) + uw/4, y + max(h'3, h'4), w'0, max(h'0, h'1, h'2)) side=tag
∧ child P4 (x + w'0 + max(w'1, w'3) + uw/4, y, max(w'2, w'4), max(h'3, h'4))
∧ child P2 (x + w'0 + max(w'1, w'3) + uw/4, y + max(h'3, h'4), max(w'2, w'4), max(h'0, h'1, h'2))
∧ wire (x, m)-(x + uw/4, m)
∧ wire (x + w, m)-(x + w − uw/4, m)
∧ wire (x + uw/4, y + max(h'3, h'4)/2)-(x + uw/4, y + max(h'0, h'1, h'2)/2 + max(h'3, h'4))
∧ wire (x + w − uw/4, y + max(h'3, h'4)/2)-(x + w − uw/4, y + max(h'0, h'1, h'2)/2 + max(h'3, h'4))
∧ wire (x + max(w'1, w'3) + uw/4, y + max(h'3, h'4)/2)-(x + w'0 + max(w'1, w'3) + uw/4, y + max(h'3, h'4)/2)
∧ wire (x + w'0/2 + max(w'1, w'3) + uw/4, y + max(h'3, h'4)/2)-(x + w'0/2 + max(w'1, w'3) + uw/4, y + max(h'3, h'4))
∧ dot (x + uw/4, m)
∧ dot (x + w − uw/4, m)
∧ dot (x + w'0/2 + max(w'1, w'3) + uw/4, y + max(h'3, h'4)/2)
∨ mirror P4, P2, P0, P3, P1

template 8 ★ 4
box W0 + W1 + W2 + W3 + 0.5 ; H0 + H1 + max(H2, H3)
∧ child P2 (x + uw/4, y, w'2, max(h'2, h'3))
∧ child P1 (x + w'2 + uw/4, y + max(h'2, h'3), w'1, h'1)
∧ child P0 (x + w'1 + w'2 + uw/4, y + h'1 + max(h'2, h'3), w'0, h'0) side=tag
∧ child P3 (x + w'0 + w'1 + w'2 + uw/4, y, w'3, max(h'2, h'3))
∧ wire (x, m)-(x + uw/4, m)
∧ wire (x + w, m)-(x + w − uw/4, m)
∧ wire (x + uw/4, y + max(h'2, h'3)/2)-(x + uw/4, y + h'0/2 + h'1 + max(h'2, h'3))-(x + w'1 + w'2 + uw/4, y + h'0/2 + h'1 + max(h'2, h'3))
∧ wire (x + w − uw/4, y + max(h'2, h'3)/2)-(x + w − uw/4, y + h'0/2 + h'1 + max(h'2, h'3))-(x + w − w'3 − uw/4, y + h'0/2 + h'1 + max(h'2, h'3))
∧ wire (x + w'2 + uw/4, y + h'1/2 + max(h'2, h'3))-(x + w'2 + uw/4, y + max(h'2, h'3)/2)-(x + w'0 + w'1 + w'2 + uw/4, y + max(h'2, h'3)/2)
∧ wire (x + w'1 + w'2 + uw/4, y + h'1/2 + max(h'2, h'3))-(x + w'0/2 + w'1 + w'2 + uw/4, y + h'1/2 + max(h'2, h'3))-(x + w'0/2 + w'1 + w'2 + uw/4, y + h'1 + max(h'2, h'3))
∧ dot (x + uw/4, m)
∧ dot (x + w − uw/4, m)
∧ dot (x + w'2 + uw/4, y + max(h'2, h'3)/2)
∨ child opp(P3) (x + uw/4, y, w'3, max(h'2, h'3))
∨ child P1 (x + w'3 + uw/4, y + max(h'2, h'3), w'1, h'1)
∨ child P0 (x + w'1 + w'3 + uw/4, y + h'1 + max(h'2, h'3), w'0, h'0) side=toggle(tag)
∨ child opp(P2) (x + w'0 + w'1 + w'3 + uw/4, y, w'2, max(h'2, h'3))
∨ wire (x, m)-(x + uw/4, m)
∨ wire (x + w, m)-(x + w − uw/4, m)
∨ wire (x + uw/4, y + max(h'2, h'3)/2)-(x + uw/4, y + h'0/2 + h'1 + max(h'2, h'3))-(x + w'1 + w'3 + uw/4, y + h'0/2 + h'1 + max(h'2, h'3))
∨ wire (x + w − uw/4, y + max(h'2, h'3)/2)-(x + w − uw/4, y + h'0/2 + h'1 + max(h'2, h'3))-(x + w − w'2 − uw/4, y + h'0/2 + h'1 + max(h'2, h'3))
∨ wire (x + w'3 + uw/4, y + h'1/2 + max(h'2, h'3))-(x + w'3 + uw/4, y + max(h'2, h'3)/2)-(x + w'0 + w'1 + w'3 + uw/4, y + max(h'2, h'3)/2)
∨ wire (x + w'1 + w'3 + uw/4, y + h'1/2 + max(h'2, h'3))-(x + w'0/2 + w'1 + w'3 + uw/4, y + h'1/2 + max(h'2, h'3))-(x + w'0/2 + w'1 + w'3 + uw/4, y + h'1 + max(h'2, h'3))
∨ dot (x + uw/4, m)
∨ dot (x + w − uw/4, m)
∨ dot (x + w'3 + uw/4, y + max(h'2, h'3)/2)

template 9 ▲ 5
box W0 + W1 + W4 + max(W2, W3) + 0.5 ; H1 + max(H0, H2) + max(H3, H4)
∧ child P3 (x + uw/4, y, max(w'2, w'3), max(h'3, h'4))
∧ child P2 (x + uw/4, y + h'1 + max(h'3, h'4), max(w'2, w'3), max(h'0, h'2))
∧ child P1 (x + max(w'2, w'3) + uw/4, y + max(h'3, h'4), w'1, h'1)
∧ child P0 (x + w'1 + max(w'2, w'3) + uw/4, y + h'1 + max(h'3, h'4), w'0, max(h'0, h'2)) side=tag
∧ child P4 (x + w'0 + w'1 + max(w'2, w'3) + uw/4, y, w'4, max(h'3, h'4))
∧ wire (x, m)-(x + uw/4, m)
∧ wire (x + w, m)-(x + w − uw/4, m)
∧ wire (x + uw/4, y + max(h'3, h'4)/2)-(x + uw/4, y + h'1 + max(h'0, h'2)/2 + max(h'3, h'4))
∧ wire (x + w − uw/4, y + max(h'3, h'4)/2)-(x + w − uw/4, y + h'1 + max(h'0, h'2)/2 + max(h'3, h'4))-(x + w − w'4 − uw/4, y + h'1 + max(h'0, h'2)/2 + max(h'3, h'4))
∧ wire (x + max(w'2, w'3) + uw/4, y + h'1/2 + max(h'3, h'4))-(x + max(w'2, w'3) + uw/4, y + max(h'3, h'4)/2)-(x + w'0 + w'1 + max(w'2, w'3) + uw/4, y + max(h'3, h'4)/2)
∧ wire (x + w'1 + max(w'2, w'3) + uw/4, y + h'1/2 + max(h'3, h'4))-(x + w'0/2 + w'1 + max(w'2, w'3) + uw/4, y + h'1/2 + max(h'3, h'4))-(x + w'0/2 + w'1 + max(w'2, w'3) + uw/4, y + h'1 + max(h'3, h'4))
∧ wire (x + max(w'2, w'3) + uw/4, y + h'1 + max(h'0, h'2)/2 + max(h'3, h'4))-(x + w'1 + max(w'2, w'3) + uw/4, y + h'1 + max(h'0, h'2)/2 + max(h'3, h'4))
∧ dot (x + uw/4, m)
∧ dot (x + w − uw/4, m)
∧ dot (x + max(w'2, w'3) + uw/4, y + max(h'3, h'4)/2)
∨ child opp(P4) (x + uw/4, y, w'4, max(h'3, h'4))
∨ child P1 (x + w'4 + uw/4, y + max(h'3, h'4), w'1, h'1)
∨ child P0 (x + w'1 + w'4 + uw/4, y + h'1 + max(h'3, h'4), w'0, max(h'0, h'2)) side=toggle(tag)
∨ child opp(P3) (x + w'0 + w'1 + w'4 + uw/4, y, max(w'2, w'3), max(h'3, h'4))
∨ child opp(P2) (x + w'0 + w'1 + w'4 + uw/4, y + h'1 + max(h'3, h'4), max(w'2, w'3), max(h'0, h'2))
∨ wire (x, m)-(x + uw/4, m)
∨ wire (x + w, m)-(x + w − uw/4, m)
∨ wire (x + uw/4, y + max(h'3, h'4)/2)-(x + uw/4, y + h'1 + max(h'0, h'2)/2 + max(h'3, h'4))-(x + w'1 + w'4 + uw/4, y + h'1 + max(h'0, h'2)/2 + max(h'3, h'4))
∨ wire (x + w − uw/4, y + max(h'3, h'4)/2)-(x + w − uw/4, y + h'1 + max(h'0, h'2)/2 + max(h'3, h'4))
∨ wire (x + w'4 + uw/4, y + h'1/2 + max(h'3, h'4))-(x + w'4 + uw/4, y + max(h'3, h'4)/2)-(x + w'0 + w'1 + w'4 + uw/4, y + max(h'3, h'4)/2)
∨ wire (x + w'1 + w'4 + uw/4, y + h'1/2 + max(h'3, h'4))-(x + w'0/2 + w'1 + w'4 + uw/4, y + h'1/2 + max(h'3, h'4))-(x + w'0/2 + w'1 + w'4 + uw/4, y + h'1 + max(h'3, h'4))
∨ dot (x + uw/4, m)
∨ dot (x + w − uw/4, m)
∨ dot (x + w'4 + uw/4, y + max(h'3, h'4)/2)

template 10 ◆ 6
box W0 + W1 + max(W2, W4) + max(W3, W5) + 0.5 ; H1 + max(H0, H2, H3) + max(H4, H5)
∧ child P4 (x + uw/4, y, max(w'2, w'4), max(h'4, h'5))
∧ child P2 (x + uw/4, y + h'1 + max(h'4, h'5), max(w'2, w'4), max(h'0, h'2, h'3))
∧ child P1 (x + max(w'2, w'4) + uw/4, y + max(h'4, h'5), w'1, h'1)
∧ child P0 (x + w'1 + max(w'2, w'4) + uw/4, y + h'1 + max(h'4, h'5), w'0, max(h'0, h'2, h'3)) side=tag
∧ child P5 (x + w'0 + w'1 + max(w'2, w'4) + uw/4, y, max(w'3, w'5), max(h'4, h'5))
∧ child P3 (x + w'0 + w'1 + max(w'2, w'4) + uw/4, y + h'1 + max(h'4, h'5), max(w'3, w'5), max(h'0, h'2, h'3))
∧ wire (x, m)-(x + uw/4, m)
∧ wire (x + w, m)-(x + w − uw/4, m)
∧ wire (x + uw/4, y + max(h'4, h'5)/2)-(x + uw/4, y + h'1 + max(h'0, h'2, h'3)/2 + max(h'4, h'5))
∧ wire (x + w − uw/4, y + max(h'4, h'5)/2)-(x + w − uw/4, y + h'1 + max(h'0, h'2, h'3)/2 + max(h'4, h'5))
∧ wire (x + max(w'2, w'4) + uw/4, y + h'1/2 + max(h'4, h'5))-(x + max(w'2, w'4) + uw/4, y + max(h'4, h'5)/2)-(x + w'0 + w'1 + max(w'2, w'4) + uw/4, y + max(h'4, h'5)/2)
∧ wire (x + w'1 + max(w'2, w'4) + uw/4, y + h'1/2 + max(h'4, h'5))-(x + w'0/2 + w'1 + max(w'2, w'4) + uw/4, y + h'1/2 + max(h'4, h'5))-(x + w'0/2 + w'1 + max(w'2, w'4) + uw/4, y + h'1 + max(h'4, h'5))
∧ wire (x + max(w'2, w'4) + uw/4, y + h'1 + max(h'0, h'2, h'3)/2 + max(h'4, h'5))-(x + w'1 + max(w'2, w'4) + uw/4, y + h'1 + max(h'0, h'2, h'3)/2 + max(h'4, h'5))
∧ dot (x + uw/4, m)
∧ dot (x + w − uw/4, m)
∧ dot (x + max(w'2, w'4) + uw/4, y + max(h'4, h'5)/2)
∨ child opp(P5) (x + uw/4, y, max(w'3, w'5), max(h'4, h'5))
∨ child opp(P3) (x + uw/4, y + h'1 + max(h'4, h'5), max(w'3, w'5), max(h'0, h'2, h'3))
∨ child P1 (x + max(w'3, w'5) + uw/4, y + max(h'4, h'5), w'1, h'1)
∨ child P0 (x + w'1 + max(w'3, w'5) + uw/4, y + h'1 + max(h'4, h'5), w'0, max(h'0, h'2, h'3)) side=toggle(tag)
∨ child opp(P4) (x + w'0 + w'1 + max(w'3, w'5) + uw/4, y, max(w'2, w'4), max(h'4, h'5))
∨ child opp(P2) (x + w'0 + w'1 + max(w'3, w'5) + uw/4, y + h'1 + max(h'4, h'5), max(w'2, w'4), max(h'0, h'2, h'3))
∨ wire (x, m)-(x + uw/4, m)
∨ wire (x + w, m)-(x + w − uw/4, m)
∨ wire (x + uw/4, y + max(h'4, h'5)/2)-(x + uw/4, y + h'1 + max(h'0, h'2, h'3)/2 + max(h'4, h'5))
∨ wire (x + w − uw/4, y + max(h'4, h'5)/2)-(x + w − uw/4, y + h'1 + max(h'0, h'2, h'3)/2 + max(h'4, h'5))
∨ wire (x + max(w'3, w'5) + uw/4, y + h'1/2 + max(h'4, h'5))-(x + max(w'3, w'5) + uw/4, y + max(h'4, h'5)/2)-(x + w'0 + w'1 + max(w'3, w'5) + uw/4, y + max(h'4, h'5)/2)
∨ wire (x + w'1 + max(w'3, w'5) + uw/4, y + h'1/2 + max(h'4, h'5))-(x + w'0/2 + w'1 + max(w'3, w'5) + uw/4, y + h'1/2 + max(h'4, h'5))-(x + w'0/2 + w'1 + max(w'3, w'5) + uw/4, y + h'1 + max(h'4, h'5))
∨ wire (x + max(w'3, w'5) + uw/4, y + h'1 + max(h'0, h'2, h'3)/2 + max(h'4, h'5))-(x + w'1 + max(w'3, w'5) + uw/4, y + h'1 + max(h'0, h'2, h'3)/2 + max(h'4, h'5))
∨ dot (x + uw/4, m)
∨ dot (x + w − uw/4, m)
∨ dot (x + max(w'3, w'5) + uw/4, y + max(h'4, h'5)/2)

template 11 ≮ 3
box W2 + max(W0, W1) + 0.5 ; H0 + max(H1, H2) + 0.125
∧ child P0 (x + uw/4, y + uh/8, max(w'0, w'1), h'0) sliderDown=0 side=tag
∧ child P1 (x + uw/4, y + h'0 + uh/8, max(w'0, w'1), max(h'1, h'2))
∧ child P2 (x + max(w'0, w'1) + uw/4, y + h'0 + uh/8, w'2, max(h'1, h'2))
∧ wire (x, m)-(x + uw/4, m)
∧ wire (x + w, m)-(x + w − uw/4, m)
∧ wire (x + uw/4, y + h'0/2 + uh/8)-(x + uw/4, y + h − max(h'1, h'2)/2)
∧ wire (x + max(w'0, w'1)/2 + uw/4, y + uh/8)-(x + w − uw/4, y + uh/8)-(x + w − uw/4, y + h − max(h'1, h'2)/2)
∧ wire (x + max(w'0, w'1) + uw/4, y + h'0/2 + uh/8)-(x + max(w'0, w'1) + uw/4, y + h − max(h'1, h'2)/2)
∧ dot (x + uw/4, m)
∧ dot (x + w − uw/4, m)
∧ dot (x + max(w'0, w'1) + uw/4, y + h − max(h'1, h'2)/2)
∨ mirror P2, P0, P1

template 12 ∪ 4
box W0 + W3 + max(W1, W2) + 0.5 ; max(H0, H1) + max(H2, H3) + 0.125
∧ child P2 (x + uw/4, y + max(h'0, h'1) + uh/8, max(w'1, w'2), max(h'2, h'3))
∧ child P1 (x + uw/4, y + uh/8, max(w'1, w'2), max(h'0, h'1))
∧ child P0 (x + max(w'1, w'2) + uw/4, y + uh/8, w'0, max(h'0, h'1)) sliderDown=0 side=tag
∧ child P3 (x + w'0 + max(w'1, w'2) + uw/4, y + max(h'0, h'1) + uh/8, w'3, max(h'2, h'3))
∧ wire (x, m)-(x + uw/4, m)
∧ wire (x + w, m)-(x + w − uw/4, m)
∧ wire (x + uw/4, y + max(h'0, h'1)/2 + uh/8)-(x + uw/4, y + h − max(h'2, h'3)/2)
∧ wire (x + w'0/2 + max(w'1, w'2) + uw/4, y + uh/8)-(x + w − uw/4, y + uh/8)-(x + w − uw/4, y + h − max(h'2, h'3)/2)
∧ wire (x + max(w'1, w'2) + uw/4, y + h − max(h'2, h'3)/2)-(x + w'0 + max(w'1, w'2) + uw/4, y + h − max(h'2, h'3)/2)
∧ wire (x + w'0 + max(w'1, w'2) + uw/4, y + max(h'0, h'1)/2 + uh/8)-(x + w'0 + max(w'1, w'2) + uw/4, y + h − max(h'2, h'3)/2)
∧ dot (x + uw/4, m)
∧ dot (x + w − uw/4, m)
∧ dot (x + w'0 + max(w'1, w'2) + uw/4, y + h − max(h'2, h'3)/2)
∨ mirror P3, P0, P2, P1

template 13 ∝ 4
box max(W0, W2) + max(W1, W3) + 0.5 ; H0 + H1 + max(H2, H3)
∧ child P2 (x + uw/4, y + h'0 + h'1, max(w'0, w'2), max(h'2, h'3))
∧ child P0 (x + uw/4, y + h'1, max(w'0, w'2), h'0) sliderDown=0 side=tag
∧ child P3 (x + max(w'0, w'2) + uw/4, y + h'0 + h'1, max(w'1, w'3), max(h'2, h'3))
∧ child P1 (x + max(w'0, w'2) + uw/4, y, max(w'1, w'3), h'1)
∧ wire (x, m)-(x + uw/4, m)
∧ wire (x + w, m)-(x + w − uw/4, m)
∧ wire (x + w − uw/4, y + h'1/2)-(x + w − uw/4, y + h − max(h'2, h'3)/2)
∧ wire (x + max(w'0, w'2)/2 + uw/4, y + h'1)-(x + max(w'0, w'2)/2 + uw/4, y + h'1/2)-(x + max(w'0, w'2) + uw/4, y + h'1/2)
∧ wire (x + max(w'0, w'2) + uw/4, y + h'0/2 + h'1)-(x + max(w'0, w'2) + uw/4, y + h − max(h'2, h'3)/2)
∧ dot (x + w − uw/4, m)
∧ dot (x + max(w'0, w'2) + uw/4, y + h − max(h'2, h'3)/2)
∧ dots
∧ when h'0/2 + h'1 − h/2 > 1e-7 : wire (x + uw/4, m)-(x + uw/4, y + h − max(h'2, h'3)/2)
∧ when h'0/2 + h'1 − h/2 > 1e-7 : dot (x + uw/4, y + h'0/2 + h'1)
∧ dots
∧ when h'0/2 + h'1 − h/2 ≤ 1e-7 : wire (x + uw/4, y + h'0/2 + h'1)-(x + uw/4, y + h − max(h'2, h'3)/2)
∧ when h'0/2 + h'1 − h/2 ≤ 1e-7 : dot (x + uw/4, m)
∧ dots
∨ mirror P3, P1, P0, P2

template 14 ≌ 5
box W0 + max(W1, W3) + max(W2, W4) + 0.5 ; H2 + max(H0, H1) + max(H3, H4)
∧ child P3 (x + uw/4, y + h'2 + max(h'0, h'1), max(w'1, w'3), max(h'3, h'4))
∧ child P1 (x + uw/4, y + h'2, max(w'1, w'3), max(h'0, h'1))
∧ child P0 (x + max(w'1, w'3) + uw/4, y + h'2, w'0, max(h'0, h'1)) sliderDown=0 side=tag
∧ child P4 (x + w'0 + max(w'1, w'3) + uw/4, y + h'2 + max(h'0, h'1), max(w'2, w'4), max(h'3, h'4))
∧ child P2 (x + w'0 + max(w'1, w'3) + uw/4, y, max(w'2, w'4), h'2)
∧ wire (x, m)-(x + uw/4, m)
∧ wire (x + w, m)-(x + w − uw/4, m)
∧ wire (x + w − uw/4, y + h'2/2)-(x + w − uw/4, y + h − max(h'3, h'4)/2)
∧ wire (x + max(w'1, w'3) + uw/4, y + h − max(h'3, h'4)/2)-(x + w'0 + max(w'1, w'3) + uw/4, y + h − max(h'3, h'4)/2)-(x + w'0 + max(w'1, w'3) + uw/4, y + h'2 + max(h'0, h'1)/2)
∧ wire (x + w'0/2 + max(w'1, w'3) + uw/4, y + h'2)-(x + w'0/2 + max(w'1, w'3) + uw/4, y + h'2/2)-(x + w'0 + max(w'1, w'3) + uw/4, y + h'2/2)
∧ dot (x + w − uw/4, m)
∧ dot (x + w'0 + max(w'1, w'3) + uw/4, y + h − max(h'3, h'4)/2)
∧ dots
∧ when h'2 + max(h'0, h'1)/2 − h/2 > 1e-7 : wire (x + uw/4, m)-(x + uw/4, y + h − max(h'3, h'4)/2)
∧ when h'2 + max(h'0, h'1)/2 − h/2 > 1e-7 : dot (x + uw/4, y + h'2 + max(h'0, h'1)/2)
∧ dots
∧ when h'2 + max(h'0, h'1)/2 − h/2 ≤ 1e-7 : wire (x + uw/4, y + h'2 + max(h'0, h'1)/2)-(x + uw/4, y + h − max(h'3, h'4)/2)
∧ when h'2 + max(h'0, h'1)/2 − h/2 ≤ 1e-7 : dot (x + uw/4, m)
∧ dots
∨ mirror P4, P2, P0, P3, P1

template 15 ≯ 4
box W2 + W3 + max(W0, W1) + 0.5 ; H0 + H1 + max(H2, H3) + 0.125
∧ child P2 (x + uw/4, y + h'0 + h'1 + uh/8, w'2, max(h'2, h'3))
∧ child P1 (x + w'2 + uw/4, y + h'0 + uh/8, max(w'0, w'1), h'1)
∧ child P0 (x + w'2 + uw/4, y + uh/8, max(w'0, w'1), h'0) sliderDown=0 side=tag
∧ child P3 (x + w'2 + max(w'0, w'1) + uw/4, y + h'0 + h'1 + uh/8, w'3, max(h'2, h'3))
∧ wire (x, m)-(x + uw/4, m)
∧ wire (x + w, m)-(x + w − uw/4, m)
∧ wire (x + w'2 + uw/4, y + h'0/2 + uh/8)-(x + uw/4, y + h'0/2 + uh/8)-(x + uw/4, y + h − max(h'2, h'3)/2)
∧ wire (x + w − w'3 − max(w'0, w'1)/2 − uw/4, y + uh/8)-(x + w − uw/4, y + uh/8)-(x + w − uw/4, y + h − max(h'2, h'3)/2)
∧ wire (x + w'2 + max(w'0, w'1) + uw/4, y + h'0/2 + uh/8)-(x + w'2 + max(w'0, w'1) + uw/4, y + h'0 + h'1/2 + uh/8)
∧ wire (x + w'2 + uw/4, y + h'0 + h'1/2 + uh/8)-(x + w'2 + uw/4, y + h − max(h'2, h'3)/2)-(x + w'2 + max(w'0, w'1) + uw/4, y + h − max(h'2, h'3)/2)
∧ dot (x + uw/4, m)
∧ dot (x + w − uw/4, m)
∧ dot (x + w'2 + uw/4, y + h − max(h'2, h'3)/2)
∨ mirror P3, P1, P0, P2

template 16 ∩ 5
box W4 + max(W0, W1) + max(W2, W3) + 0.5 ; H1 + max(H0, H2) + max(H3, H4) + 0.125
∧ child P3 (x + uw/4, y + h'1 + max(h'0, h'2) + uh/8, max(w'2, w'3), max(h'3, h'4))
∧ child P2 (x + uw/4, y + uh/8, max(w'2, w'3), max(h'0, h'2))
∧ child P1 (x + max(w'2, w'3) + uw/4, y + max(h'0, h'2) + uh/8, max(w'0, w'1), h'1)
∧ child P0 (x + max(w'2, w'3) + uw/4, y + uh/8, max(w'0, w'1), max(h'0, h'2)) sliderDown=0 side=tag
∧ child P4 (x + max(w'0, w'1) + max(w'2, w'3) + uw/4, y + h'1 + max(h'0, h'2) + uh/8, w'4, max(h'3, h'4))
∧ wire (x, m)-(x + uw/4, m)
∧ wire (x + w, m)-(x + w − uw/4, m)
∧ wire (x + uw/4, y + max(h'0, h'2)/2 + uh/8)-(x + uw/4, y + h − max(h'3, h'4)/2)
∧ wire (x + max(w'0, w'1)/2 + max(w'2, w'3) + uw/4, y + uh/8)-(x + w − uw/4, y + uh/8)-(x + w − uw/4, y + h − max(h'3, h'4)/2)
∧ wire (x + max(w'2, w'3) + uw/4, y + h'1/2 + max(h'0, h'2) + uh/8)-(x + max(w'2, w'3) + uw/4, y + h − max(h'3, h'4)/2)-(x + max(w'0, w'1) + max(w'2, w'3) + uw/4, y + h − max(h'3, h'4)/2)
∧ wire (x + max(w'0, w'1) + max(w'2, w'3) + uw/4, y + max(h'0, h'2)/2 + uh/8)-(x + max(w'0, w'1) + max(w'2, w'3) + uw/4, y + h'1/2 + max(h'0, h'2) + uh/8)
∧ dot (x + uw/4, m)
∧ dot (x + w − uw/4, m)
∧ dot (x + max(w'2, w'3) + uw/4, y + h − max(h'3, h'4)/2)
∨ mirror P4, P1, P0, P3, P2

template 17 ∞ 5
box W3 + max(W0, W1) + max(W2, W4) + 0.5 ; H0 + H1 + H2 + max(H3, H4)
∧ child P3 (x + uw/4, y + h'0 + h'1 + h'2, w'3, max(h'3, h'4))
∧ child P1 (x + w'3 + uw/4, y + h'0 + h'2, max(w'0, w'1), h'1)
∧ child P0 (x + w'3 + uw/4, y + h'2, max(w'0, w'1), h'0) sliderDown=0 side=tag
∧ child P4 (x + w'3 + max(w'0, w'1) + uw/4, y + h'0 + h'1 + h'2, max(w'2, w'4), max(h'3, h'4))
∧ child P2 (x + w'3 + max(w'0, w'1) + uw/4, y, max(w'2, w'4), h'2)
∧ wire (x, m)-(x + uw/4, m)
∧ wire (x + w, m)-(x + w − uw/4, m)
∧ wire (x + w − uw/4, y + h'2/2)-(x + w − uw/4, y + h − max(h'3, h'4)/2)
∧ wire (x + w'3 + uw/4, y + h'0 + h'1/2 + h'2)-(x + w'3 + uw/4, y + h − max(h'3, h'4)/2)-(x + w'3 + max(w'0, w'1) + uw/4, y + h − max(h'3, h'4)/2)
∧ wire (x + uw/4, y + h'0/2 + h'2)-(x + w'3 + uw/4, y + h'0/2 + h'2)
∧ wire (x + w'3 + max(w'0, w'1) + uw/4, y + h'2/2)-(x + w'3 + max(w'0, w'1)/2 + uw/4, y + h'2/2)-(x + w'3 + max(w'0, w'1)/2 + uw/4, y + h'2)
∧ wire (x + w'3 + max(w'0, w'1) + uw/4, y + h'0/2 + h'2)-(x + w'3 + max(w'0, w'1) + uw/4, y + h'0 + h'1/2 + h'2)
∧ dot (x + w − uw/4, m)
∧ dot (x + w'3 + uw/4, y + h − max(h'3, h'4)/2)
∧ dots
∧ when h'0/2 + h'2 − h/2 > 1e-7 : wire (x + uw/4, m)-(x + uw/4, y + h − max(h'3, h'4)/2)
∧ when h'0/2 + h'2 − h/2 > 1e-7 : dot (x + uw/4, y + h'0/2 + h'2)
∧ dots
∧ when h'0/2 + h'2 − h/2 ≤ 1e-7 : wire (x + uw/4, y + h'0/2 + h'2)-(x + uw/4, y + h − max(h'3, h'4)/2)
∧ when h'0/2 + h'2 − h/2 ≤ 1e-7 : dot (x + uw/4, m)
∧ dots
∨ mirror P4, P2, P1, P0, P3

template 18 ∽ 6
box max(W0, W1) + max(W2, W4) + max(W3, W5) + 0.5 ; H1 + H3 + max(H0, H2) + max(H4, H5)
∧ child P4 (x + uw/4, y + h'1 + h'3 + max(h'0, h'2), max(w'2, w'4), max(h'4, h'5))
∧ child P2 (x + uw/4, y + h'3, max(w'2, w'4), max(h'0, h'2))
∧ child P1 (x + max(w'2, w'4) + uw/4, y + h'3 + max(h'0, h'2), max(w'0, w'1), h'1)
∧ child P0 (x + max(w'2, w'4) + uw/4, y + h'3, max(w'0, w'1), max(h'0, h'2)) sliderDown=0 side=tag
∧ child P5 (x + max(w'0, w'1) + max(w'2, w'4) + uw/4, y + h'1 + h'3 + max(h'0, h'2), max(w'3, w'5), max(h'4, h'5))
∧ child P3 (x + max(w'0, w'1) + max(w'2, w'4) + uw/4, y, max(w'3, w'5), h'3)
∧ wire (x, m)-(x + uw/4, m)
∧ wire (x + w, m)-(x + w − uw/4, m)
∧ wire (x + w − uw/4, y + h'3/2)-(x + w − uw/4, y + h − max(h'4, h'5)/2)
∧ wire (x + max(w'2, w'4) + uw/4, y + h'1/2 + h'3 + max(h'0, h'2))-(x + max(w'2, w'4) + uw/4, y + h − max(h'4, h'5)/2)-(x + max(w'0, w'1) + max(w'2, w'4) + uw/4, y + h − max(h'4, h'5)/2)
∧ wire (x + max(w'0, w'1)/2 + max(w'2, w'4) + uw/4, y + h'3)-(x + max(w'0, w'1)/2 + max(w'2, w'4) + uw/4, y + h'3/2)-(x + max(w'0, w'1) + max(w'2, w'4) + uw/4, y + h'3/2)
∧ wire (x + max(w'0, w'1) + max(w'2, w'4) + uw/4, y + h'3 + max(h'0, h'2)/2)-(x + max(w'0, w'1) + max(w'2, w'4) + uw/4, y + h'1/2 + h'3 + max(h'0, h'2))
∧ dot (x + w − uw/4, m)
∧ dot (x + max(w'2, w'4) + uw/4, y + h − max(h'4, h'5)/2)
∧ dots
∧ when h'3 + max(h'0, h'2)/2 − h/2 > 1e-7 : wire (x + uw/4, m)-(x + uw/4, y + h − max(h'4, h'5)/2)
∧ when h'3 + max(h'0, h'2)/2 − h/2 > 1e-7 : dot (x + uw/4, y + h'3 + max(h'0, h'2)/2)
∧ dots
∧ when h'3 + max(h'0, h'2)/2 − h/2 ≤ 1e-7 : wire (x + uw/4, y + h'3 + max(h'0, h'2)/2)-(x + uw/4, y + h − max(h'4, h'5)/2)
∧ when h'3 + max(h'0, h'2)/2 − h/2 ≤ 1e-7 : dot (x + uw/4, m)
∧ dots
∨ mirror P5, P3, P1, P0, P4, P2

)TEMPLATES";

}  // namespace quendral
