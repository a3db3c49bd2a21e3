#include "diagram/drawer/rule_templates.h"

namespace quendral {

// The layouts of the pair kinds made by the blocks of two-terminal parts
// between two three-terminal ones, in the drawer's order (rule_templates.h
// describes the lines). P0 and the last part are the three-terminal members;
// S0 and S1 are the halves of the pair tag, their sides. These layouts set
// the pen width themselves ("pen 0"). The table is maintained by hand.
const char* const kPairBlockTemplateTable = R"TEMPLATES(
pair 79 ㄍ 3
pen 0
box W1 + W0 + W2 + 0.5 ; max(H1, H0, H2) + 0.25
name rA = max(h'0, h'1, h'2)
∧ stubs
∧ child P1 (xL, y + uh/8, w'1, rA)
∧ child P0 (xL + w'1, y + uh/8, w'0, rA) sliderDown=1 side=S0
∧ child P2 (xL + w'1 + w'0, y + uh/8, w'2, rA) side=S1
∧ wire (xL, y + uh/8)-(xL, m)
∧ wire (xR, m)-(xR, y + uh/8 + rA)
∧ wire (xL, y + uh/8)-(xL + w'1 + w'0 + w'2/2, y + uh/8)
∧ wire (xL + w'1 + w'0/2, y + uh/8 + rA)-(xR, y + uh/8 + rA)
∧ dot (xL, m)
∧ dot (xR, m)
∨ mirror P2, P0, P1
connect R P0.S P2.R | P0.L P1.R | P0.R P2.L | L P1.L P2.S

pair 80 ㄐ 3
pen 0
box W0 + max(W1, W2) + 0.5 ; max(H0, H2) + H1 + 0.125
name cA = max(w'1, w'2)
name rA = max(h'0, h'2)
∧ stubs
∧ child P0 (xL, y + uh/8, w'0, rA) sliderDown=1 side=S0
∧ child P2 (xL + w'0, y + uh/8, cA, rA) side=S1
∧ child P1 (xL + w'0, y + uh/8 + rA, cA, h'1)
∧ wire (xL, y + uh/8)-(xL, m)
∧ wire (xR, y + uh/8 + rA + h'1/2)-(xR, y + uh/8 + rA/2)
∧ wire (xL, y + uh/8)-(xL + w'0 + cA/2, y + uh/8)
∧ wire (xL + w'0/2, y + uh/8 + rA)-(xL + w'0/2, y + uh/8 + rA + h'1/2)-(xL + w'0, y + uh/8 + rA + h'1/2)
∧ dot (xL, y + uh/8 + rA/2)
∧ dot (xR, m)
∨ mirror P2, P1, P0
connect P0.S P1.L | L P0.L P2.S | P0.R P2.L | R P1.R P2.R

pair 81 ㄔ 4
pen 0
box W1 + W0 + max(W2, W3) + 0.5 ; max(H1, H0, H3) + H2 + 0.125
name cA = max(w'2, w'3)
name rA = max(h'0, h'1, h'3)
∧ stubs
∧ child P1 (xL, y + uh/8, w'1, rA)
∧ child P0 (xL + w'1, y + uh/8, w'0, rA) sliderDown=1 side=S0
∧ child P3 (xL + w'1 + w'0, y + uh/8, cA, rA) side=S1
∧ child P2 (xL + w'1 + w'0, y + uh/8 + rA, cA, h'2)
∧ wire (xL, y + uh/8)-(xL, m)
∧ wire (xR, y + uh/8 + rA/2)-(xR, y + uh/8 + rA + h'2/2)
∧ wire (xL, y + uh/8)-(xL + w'1 + w'0 + cA/2, y + uh/8)
∧ wire (xL + w'1 + w'0/2, y + uh/8 + rA)-(xL + w'1 + w'0/2, y + uh/8 + rA + h'2/2)-(xL + w'1 + w'0, y + uh/8 + rA + h'2/2)
∧ dot (xL, y + uh/8 + rA/2)
∧ dot (xR, m)
∨ mirror P3, P2, P0, P1
connect P0.S P2.L | P0.L P1.R | P0.R P3.L | L P1.L P3.S | R P2.R P3.R

pair 82 ㄗ 4
pen 0
box max(W1 + W0, W2) + W3 + 0.5 ; max(H1, H0, H3) + H2 + 0.125
name cA = max(w'2, w'0 + w'1)
name rA = max(h'0, h'1, h'3)
∧ stubs
∧ child P2 (xL, y, cA, h'2)
∧ child P1 (xL, y + h'2, w'1, rA)
∧ child P0 (xL + w'1, y + h'2, w'0, rA) sliderDown=1 side=S0
∧ child P3 (xL + cA, y + h'2, w'3, rA) side=S1
∧ when cA − (w'0 + w'1) > 1e-7 : wire (xL + w'1 + w'0, y + h'2 + rA/2)-(xL + cA, y + h'2 + rA/2)
∧ wire (xL, y + h'2/2)-(xL, y + h'2 + rA/2)
∧ wire (xR, m)-(xR, y + h'2 + rA)
∧ wire (xL + cA, y + h'2/2)-(xL + cA + w'3/2, y + h'2/2)-(xL + cA + w'3/2, y + h'2)
∧ wire (xL + w'1 + w'0/2, y + h'2 + rA)-(xR, y + h'2 + rA)
∧ dot (xL, m)
∧ dot (xR, y + h'2 + rA/2)
∨ stubs
∨ child P3 (xL, y + h'2, w'3, rA) side=toggle(S1)
∨ child P0 (xL + w'3, y + h'2, w'0, rA) sliderDown=1 side=toggle(S0)
∨ child opp(P1) (xL + w'3 + w'0, y + h'2, w'1, rA)
∨ child opp(P2) (xL + w'3, y, cA, h'2)
∨ when w'0 + w'1 − cA < −1e-7 : wire (xL + w'3 + w'0 + w'1, y + h'2 + rA/2)-(xR, y + h'2 + rA/2)
∨ wire (xL, m)-(xL, y + h'2 + rA)
∨ wire (xR, y + h'2/2)-(xR, y + h'2 + rA/2)
∨ wire (xL + w'3/2, y + h'2)-(xL + w'3/2, y + h'2/2)-(xL + w'3, y + h'2/2)
∨ wire (xL, y + h'2 + rA)-(xL + w'3 + w'0/2, y + h'2 + rA)
∨ dot (xL, y + h'2 + rA/2)
∨ dot (xR, m)
connect R P0.S P3.R | P0.L P1.R | P0.R P3.L | L P1.L P2.L | P2.R P3.S

pair 83 ㄧ 4
pen 0
box W1 + W0 + W3 + W2 + 0.5 ; max(H1, H0, H3, H2) + 0.25
name rA = max(h'0, h'1, h'2, h'3)
∧ stubs
∧ child P1 (xL, y + uh/8, w'1, rA)
∧ child P0 (xL + w'1, y + uh/8, w'0, rA) sliderDown=1 side=S0
∧ child P3 (xL + w'1 + w'0, y + uh/8, w'3, rA) side=S1
∧ child P2 (xL + w'1 + w'0 + w'3, y + uh/8, w'2, rA)
∧ wire (xL, y + uh/8)-(xL, m)
∧ wire (xR, m)-(xR, y + uh/8 + rA)
∧ wire (xL, y + uh/8)-(xL + w'1 + w'0 + w'3/2, y + uh/8)
∧ wire (xL + w'1 + w'0/2, y + uh/8 + rA)-(xR, y + uh/8 + rA)
∧ dot (xL, m)
∧ dot (xR, m)
∨ mirror P2, P3, P0, P1
connect R P0.S P2.R | P0.L P1.R | P0.R P3.L | L P1.L P3.S | P2.L P3.R

pair 84 ㄛ 4
pen 0
box max(W1, W3) + max(W2, W0) + 0.5 ; max(H0, H3) + H1 + H2
name cA = max(w'0, w'2)
name cB = max(w'1, w'3)
name rA = max(h'0, h'3)
∧ stubs
∧ child P2 (xL, y, cA, h'2)
∧ child P0 (xL, y + h'2, cA, rA) sliderDown=1 side=S0
∧ child P3 (xL + cA, y + h'2, cB, rA) side=S1
∧ child P1 (xL + cA, y + h'2 + rA, cB, h'1)
∧ when h'2 + rA/2 − h/2 < −1e-7 : wire (xL, y + h'2/2)-(xL, m)
∧ when h'2 + rA/2 − h/2 < −1e-7 : wire (xR, y + h'2 + rA + h'1/2)-(xR, y + h'2 + rA/2)
∧ when h'2 + rA/2 − h/2 ≥ −1e-7 : wire (xL, y + h'2/2)-(xL, y + h'2 + rA/2)
∧ when h'2 + rA/2 − h/2 ≥ −1e-7 : wire (xR, y + h'2 + rA + h'1/2)-(xR, m)
∧ wire (xL + cA, y + h'2/2)-(xL + cA + cB/2, y + h'2/2)-(xL + cA + cB/2, y + h'2)
∧ wire (xL + cA/2, y + h'2 + rA)-(xL + cA/2, y + h'2 + rA + h'1/2)-(xL + cA, y + h'2 + rA + h'1/2)
∧ when h'2 + rA/2 − h/2 < −1e-7 : dot (xL, y + h'2 + rA/2)
∧ when h'2 + rA/2 − h/2 < −1e-7 : dot (xR, m)
∧ when h'2 + rA/2 − h/2 ≥ −1e-7 : dot (xL, m)
∧ when h'2 + rA/2 − h/2 ≥ −1e-7 : dot (xR, y + h'2 + rA/2)
∨ mirror P3, P1, P2, P0
connect P0.S P1.L | L P0.L P2.L | P0.R P3.L | R P1.R P3.R | P2.R P3.S

pair 85 ㄣ 5
pen 0
box max(W2, W4) + max(W3, W0 + W1) + 0.5 ; max(H1, H0, H4) + H2 + H3
name cA = max(w'3, w'0 + w'1)
name cB = max(w'2, w'4)
name rA = max(h'0, h'1, h'4)
∧ stubs
∧ child P3 (xL, y, cA, h'3)
∧ child P1 (xL, y + h'3, w'1, rA)
∧ child P0 (xL + w'1, y + h'3, w'0, rA) sliderDown=1 side=S0
∧ child P4 (xL + cA, y + h'3, cB, rA) side=S1
∧ child P2 (xL + cA, y + h'3 + rA, cB, h'2)
∧ when w'1 + w'0 − cA < −1e-7 : wire (xL + w'1 + w'0, y + h'3 + rA/2)-(xL + cA, y + h'3 + rA/2)
∧ when h'3 + rA/2 − h/2 < −1e-7 : wire (xL, y + h'3/2)-(xL, m)
∧ when h'3 + rA/2 − h/2 < −1e-7 : wire (xR, y + h'3 + rA + h'2/2)-(xR, y + h'3 + rA/2)
∧ when h'3 + rA/2 − h/2 ≥ −1e-7 : wire (xL, y + h'3/2)-(xL, y + h'3 + rA/2)
∧ when h'3 + rA/2 − h/2 ≥ −1e-7 : wire (xR, y + h'3 + rA + h'2/2)-(xR, m)
∧ wire (xL + cA, y + h'3/2)-(xL + cA + cB/2, y + h'3/2)-(xL + cA + cB/2, y + h'3)
∧ wire (xL + w'1 + w'0/2, y + h'3 + rA)-(xL + w'1 + w'0/2, y + h'3 + rA + h'2/2)-(xL + cA, y + h'3 + rA + h'2/2)
∧ when h'3 + rA/2 − h/2 < −1e-7 : dot (xL, y + h'3 + rA/2)
∧ when h'3 + rA/2 − h/2 < −1e-7 : dot (xR, m)
∧ when h'3 + rA/2 − h/2 ≥ −1e-7 : dot (xL, m)
∧ when h'3 + rA/2 − h/2 ≥ −1e-7 : dot (xR, y + h'3 + rA/2)
∨ stubs
∨ child P4 (xL, y + h'3, cB, rA) side=toggle(S1)
∨ child opp(P2) (xL, y + h'3 + rA, cB, h'2)
∨ child opp(P3) (xL + cB, y, cA, h'3)
∨ child P0 (xL + cB, y + h'3, w'0, rA) sliderDown=1 side=toggle(S0)
∨ child opp(P1) (xL + cB + w'0, y + h'3, w'1, rA)
∨ when cA − (w'0 + w'1) > 1e-7 : wire (xL + cB + w'0 + w'1, y + h'3 + rA/2)-(xR, y + h'3 + rA/2)
∨ when h'3 + rA/2 − h/2 < −1e-7 : wire (xR, y + h'3/2)-(xR, m)
∨ when h'3 + rA/2 − h/2 < −1e-7 : wire (xL, y + h'3 + rA + h'2/2)-(xL, y + h'3 + rA/2)
∨ when h'3 + rA/2 − h/2 ≥ −1e-7 : wire (xR, y + h'3/2)-(xR, y + h'3 + rA/2)
∨ when h'3 + rA/2 − h/2 ≥ −1e-7 : wire (xL, y + h'3 + rA + h'2/2)-(xL, m)
∨ wire (xL + cB, y + h'3 + rA + h'2/2)-(xL + cB + w'0/2, y + h'3 + rA + h'2/2)-(xL + cB + w'0/2, y + h'3 + rA)
∨ wire (xL + cB, y + h'3/2)-(xL + cB/2, y + h'3/2)-(xL + cB/2, y + h'3)
∨ when h'3 + rA/2 − h/2 < −1e-7 : dot (xR, y + h'3 + rA/2)
∨ when h'3 + rA/2 − h/2 < −1e-7 : dot (xL, m)
∨ when h'3 + rA/2 − h/2 ≥ −1e-7 : dot (xR, m)
∨ when h'3 + rA/2 − h/2 ≥ −1e-7 : dot (xL, y + h'3 + rA/2)
connect P0.S P2.L | P0.L P1.R | P0.R P4.L | L P1.L P3.L | R P2.R P4.R | P3.R P4.S

pair 86 ㄇ 5
pen 0
box W1 + W0 + max(W2, W4 + W3) + 0.5 ; max(H1, H0, H4, H3) + H2 + 0.125
name cA = max(w'2, w'4 + w'3)
name rA = max(h'0, h'1, h'3, h'4)
∧ stubs
∧ child P1 (xL, y + uh/8, w'1, rA)
∧ child P0 (xL + w'1, y + uh/8, w'0, rA) sliderDown=1 side=S0
∧ child P4 (xL + w'1 + w'0, y + uh/8, w'4, rA) side=S1
∧ child P3 (xL + w'1 + w'0 + w'4, y + uh/8, w'3, rA)
∧ child P2 (xL + w'1 + w'0, y + uh/8 + rA, cA, h'2)
∧ when w'3 + w'4 − cA < −1e-7 : wire (xL + w'1 + w'0 + w'4 + w'3, y + uh/8 + rA/2)-(xR, y + uh/8 + rA/2)
∧ wire (xL, y + uh/8)-(xL, m)
∧ wire (xR, y + uh/8 + rA/2)-(xR, y + uh/8 + rA + h'2/2)
∧ wire (xL, y + uh/8)-(xL + w'1 + w'0 + w'4/2, y + uh/8)
∧ wire (xL + w'1 + w'0/2, y + uh/8 + rA)-(xL + w'1 + w'0/2, y + uh/8 + rA + h'2/2)-(xL + w'1 + w'0, y + uh/8 + rA + h'2/2)
∧ dot (xL, y + uh/8 + rA/2)
∧ dot (xR, m)
∨ stubs
∨ child opp(P3) (xL, y + uh/8, w'3, rA)
∨ child P4 (xL + w'3, y + uh/8, w'4, rA) side=toggle(S1)
∨ child opp(P2) (xL, y + uh/8 + rA, cA, h'2)
∨ child P0 (xL + cA, y + uh/8, w'0, rA) sliderDown=1 side=toggle(S0)
∨ child opp(P1) (xL + cA + w'0, y + uh/8, w'1, rA)
∨ when w'3 + w'4 − cA < −1e-7 : wire (xL + w'3 + w'4, y + uh/8 + rA/2)-(xL + cA, y + uh/8 + rA/2)
∨ wire (xL, y + uh/8 + rA/2)-(xL, y + uh/8 + rA + h'2/2)
∨ wire (xR, y + uh/8)-(xR, m)
∨ wire (xL + cA + w'0/2, y + uh/8 + rA)-(xL + cA + w'0/2, y + uh/8 + rA + h'2/2)-(xL + cA, y + uh/8 + rA + h'2/2)
∨ wire (xL + w'3 + w'4/2, y + uh/8)-(xR, y + uh/8)
∨ dot (xL, m)
∨ dot (xR, y + uh/8 + rA/2)
connect P0.S P2.L | P0.L P1.R | P0.R P4.L | L P1.L P4.S | R P2.R P3.R | P3.L P4.R

pair 87 ㄋ 6
pen 0
box max(W2, W5 + W4) + max(W3, W0 + W1) + 0.5 ; max(H1, H0, H5, H4) + H2 + H3
name cA = max(w'3, w'0 + w'1)
name rA = max(h'0, h'1, h'4, h'5)
name cB = max(w'2, w'4 + w'5)
∧ test g1 : w'1 + w'0 − cA ≥ −1e-7
∧ test g2 : w'4 + w'5 − cB ≥ −1e-7
∧ test g3 : h'3 + rA/2 − h/2 ≥ −1e-7
∧ stubs
∧ child P3 (xL, y, cA, h'3)
∧ child P1 (xL, y + h'3, w'1, rA)
∧ child P0 (xL + w'1, y + h'3, w'0, rA) sliderDown=1 side=S0
∧ child P5 (xL + cA, y + h'3, w'5, rA) side=S1
∧ child P4 (xL + cA + w'5, y + h'3, w'4, rA)
∧ child P2 (xL + cA, y + h'3 + rA, cB, h'2)
∧ when not g1 : wire (xL + w'1 + w'0, y + h'3 + rA/2)-(xL + cA, y + h'3 + rA/2)
∧ when not g2 : wire (xL + cA + w'4 + w'5, y + h'3 + rA/2)-(xR, y + h'3 + rA/2)
∧ when not g3 : wire (xL, y + h'3/2)-(xL, m)
∧ when not g3 : wire (xR, y + h'3 + rA + h'2/2)-(xR, y + h'3 + rA/2)
∧ when g3 : wire (xL, y + h'3/2)-(xL, y + h'3 + rA/2)
∧ when g3 : wire (xR, y + h'3 + rA + h'2/2)-(xR, m)
∧ wire (xL + cA, y + h'3/2)-(xL + cA + w'5/2, y + h'3/2)-(xL + cA + w'5/2, y + h'3)
∧ wire (xL + w'1 + w'0/2, y + h'3 + rA)-(xL + w'1 + w'0/2, y + h'3 + rA + h'2/2)-(xL + cA, y + h'3 + rA + h'2/2)
∧ when not g3 : dot (xL, y + h'3 + rA/2)
∧ when not g3 : dot (xR, m)
∧ when g3 : dot (xL, m)
∧ when g3 : dot (xR, y + h'3 + rA/2)
∨ test g1 : w'4 + w'5 − cB ≥ −1e-7
∨ test g2 : cA − w'0 − w'1 ≤ 1e-7
∨ test g3 : h'3 + rA/2 − h/2 ≥ −1e-7
∨ stubs
∨ child opp(P4) (xL, y + h'3, w'4, rA)
∨ child P5 (xL + w'4, y + h'3, w'5, rA) side=toggle(S1)
∨ child opp(P2) (xL, y + h'3 + rA, cB, h'2)
∨ child opp(P3) (xL + cB, y, cA, h'3)
∨ child P0 (xL + cB, y + h'3, w'0, rA) sliderDown=1 side=toggle(S0)
∨ child opp(P1) (xL + cB + w'0, y + h'3, w'1, rA)
∨ when not g1 : wire (xL + w'4 + w'5, y + h'3 + rA/2)-(xL + cB, y + h'3 + rA/2)
∨ when not g2 : wire (xL + cB + w'0 + w'1, y + h'3 + rA/2)-(xR, y + h'3 + rA/2)
∨ when not g3 : wire (xR, y + h'3/2)-(xR, m)
∨ when not g3 : wire (xL, y + h'3 + rA + h'2/2)-(xL, y + h'3 + rA/2)
∨ when g3 : wire (xR, y + h'3/2)-(xR, y + h'3 + rA/2)
∨ when g3 : wire (xL, y + h'3 + rA + h'2/2)-(xL, m)
∨ wire (xL + cB, y + h'3 + rA + h'2/2)-(xL + cB + w'0/2, y + h'3 + rA + h'2/2)-(xL + cB + w'0/2, y + h'3 + rA)
∨ wire (xL + w'4 + w'5/2, y + h'3)-(xL + w'4 + w'5/2, y + h'3/2)-(xL + cB, y + h'3/2)
∨ when not g3 : dot (xR, y + h'3 + rA/2)
∨ when not g3 : dot (xL, m)
∨ when g3 : dot (xR, m)
∨ when g3 : dot (xL, y + h'3 + rA/2)
connect L P1.L P3.L | R P2.R P4.R | P0.L P1.R | P0.R P5.L | P0.S P2.L | P3.R P5.S | P4.L P5.R

pair 89 ㄕ 4
pen 0
box W2 + W0 + W1 + W3 + 0.5 ; max(H2, H0, H1, H3) + 0.25
name rA = max(h'0, h'1, h'2, h'3)
∧ stubs
∧ child P2 (xL, y + uh/8, w'2, rA)
∧ child P0 (xL + w'2, y + uh/8, w'0, rA) sliderDown=1 side=S0
∧ child P1 (xL + w'2 + w'0, y + uh/8, w'1, rA)
∧ child P3 (xL + w'2 + w'0 + w'1, y + uh/8, w'3, rA) side=S1
∧ wire (xL, m)-(xL, y + uh/8)-(xL + w'2 + w'0 + w'1 + w'3/2, y + uh/8)
∧ wire (xR, m)-(xR, y + uh/8 + rA)-(xL + w'2 + w'0/2, y + uh/8 + rA)
∧ dot (xL, m)
∧ dot (xR, m)
∨ mirror P3, P1, P0, P2
connect L P2.L P3.S | R P0.S P3.R | P0.L P2.R | P0.R P1.L | P1.R P3.L

pair 90 ㄘ 4
pen 0
box W0 + max(W2, W1 + W3) + 0.5 ; max(H0, H1, H3) + H2 + 0.125
name rA = max(h'0, h'1, h'3)
name cA = max(w'2, w'1 + w'3)
∧ test g1 : w'1 + w'3 − cA ≥ −1e-7
∧ stubs
∧ child P0 (xL, y + uh/8, w'0, rA) sliderDown=1 side=S0
∧ child P1 (xL + w'0, y + uh/8, w'1, rA)
∧ child P3 (xL + w'0 + w'1, y + uh/8, w'3, rA) side=S1
∧ child P2 (xL + w'0, y + uh/8 + rA, cA, h'2)
∧ when not g1 : wire (xL + w'0 + w'1 + w'3, y + uh/8 + rA/2)-(xR, y + uh/8 + rA/2)
∧ wire (xL, m)-(xL, y + uh/8)-(xL + w'0 + w'1 + w'3/2, y + uh/8)
∧ wire (xR, y + uh/8 + rA + h'2/2)-(xR, y + uh/8 + rA/2)
∧ wire (xL + w'0/2, y + uh/8 + rA)-(xL + w'0/2, y + uh/8 + rA + h'2/2)-(xL + w'0, y + uh/8 + rA + h'2/2)
∧ dot (xL, y + uh/8 + rA/2)
∧ dot (xR, m)
∨ test g1 : w'1 + w'3 − cA ≥ −1e-7
∨ stubs
∨ child P3 (xL, y + uh/8, w'3, rA) side=toggle(S1)
∨ child opp(P1) (xL + w'3, y + uh/8, w'1, rA)
∨ child opp(P2) (xL, y + uh/8 + rA, cA, h'2)
∨ child P0 (xL + cA, y + uh/8, w'0, rA) sliderDown=1 side=toggle(S0)
∨ when not g1 : wire (xL + w'3 + w'1, y + uh/8 + rA/2)-(xL + cA, y + uh/8 + rA/2)
∨ wire (xL, y + uh/8 + rA/2)-(xL, y + uh/8 + rA + h'2/2)
∨ wire (xL + w'3/2, y + uh/8)-(xR, y + uh/8)-(xR, m)
∨ wire (xL + cA, y + uh/8 + rA + h'2/2)-(xL + cA + w'0/2, y + uh/8 + rA + h'2/2)-(xL + cA + w'0/2, y + uh/8 + rA)
∨ dot (xL, m)
∨ dot (xR, y + uh/8 + rA/2)
connect L P0.L P3.S | R P2.R P3.R | P0.R P1.L | P0.S P2.L | P1.R P3.L

pair 91 ㄨ 5
pen 0
box W2 + W0 + max(W3, W1 + W4) + 0.5 ; max(H2, H0, H1, H4) + H3 + 0.125
name rA = max(h'0, h'1, h'2, h'4)
name cA = max(w'3, w'1 + w'4)
∧ test g1 : w'1 + w'4 − cA ≥ −1e-7
∧ stubs
∧ child P2 (xL, y + uh/8, w'2, rA)
∧ child P0 (xL + w'2, y + uh/8, w'0, rA) sliderDown=1 side=S0
∧ child P1 (xL + w'2 + w'0, y + uh/8, w'1, rA)
∧ child P4 (xL + w'2 + w'0 + w'1, y + uh/8, w'4, rA) side=S1
∧ child P3 (xL + w'2 + w'0, y + uh/8 + rA, cA, h'3)
∧ when not g1 : wire (xL + w'2 + w'0 + w'1 + w'4, y + uh/8 + rA/2)-(xR, y + uh/8 + rA/2)
∧ wire (xL, m)-(xL, y + uh/8)-(xL + w'2 + w'0 + w'1 + w'4/2, y + uh/8)
∧ wire (xR, y + uh/8 + rA/2)-(xR, y + uh/8 + rA + h'3/2)
∧ wire (xL + w'2 + w'0/2, y + uh/8 + rA)-(xL + w'2 + w'0/2, y + uh/8 + rA + h'3/2)-(xL + w'2 + w'0, y + uh/8 + rA + h'3/2)
∧ dot (xL, y + uh/8 + rA/2)
∧ dot (xR, m)
∨ test g1 : w'1 + w'4 − cA ≥ −1e-7
∨ stubs
∨ child P4 (xL, y + uh/8, w'4, rA) side=toggle(S1)
∨ child opp(P1) (xL + w'4, y + uh/8, w'1, rA)
∨ child opp(P3) (xL, y + uh/8 + rA, cA, h'3)
∨ child P0 (xL + cA, y + uh/8, w'0, rA) sliderDown=1 side=toggle(S0)
∨ child opp(P2) (xL + cA + w'0, y + uh/8, w'2, rA)
∨ when not g1 : wire (xL + w'4 + w'1, y + uh/8 + rA/2)-(xL + cA, y + uh/8 + rA/2)
∨ wire (xL, y + uh/8 + rA/2)-(xL, y + uh/8 + rA + h'3/2)
∨ wire (xL + w'4/2, y + uh/8)-(xR, y + uh/8)-(xR, m)
∨ wire (xL + cA + w'0/2, y + uh/8 + rA)-(xL + cA + w'0/2, y + uh/8 + rA + h'3/2)-(xL + cA, y + uh/8 + rA + h'3/2)
∨ dot (xL, m)
∨ dot (xR, y + uh/8 + rA/2)
connect L P2.L P4.S | R P3.R P4.R | P0.L P2.R | P0.R P1.L | P0.S P3.L | P1.R P4.L

pair 92 ㄜ 5
pen 0
box max(W2 + W0, W3) + W1 + W4 + 0.5 ; max(H2, H0, H1, H4) + H3 + 0.125
name cA = max(w'3, w'0 + w'2)
name rA = max(h'0, h'1, h'2, h'4)
∧ test g1 : cA − w'0 − w'2 ≤ 1e-7
∧ stubs
∧ child P3 (xL, y, cA, h'3)
∧ child P2 (xL, y + h'3, w'2, rA)
∧ child P0 (xL + w'2, y + h'3, w'0, rA) sliderDown=1 side=S0
∧ child P1 (xL + cA, y + h'3, w'1, rA)
∧ child P4 (xL + cA + w'1, y + h'3, w'4, rA) side=S1
∧ when not g1 : wire (xL + w'2 + w'0, y + h'3 + rA/2)-(xL + cA, y + h'3 + rA/2)
∧ wire (xL, y + h'3/2)-(xL, y + h'3 + rA/2)
∧ wire (xR, m)-(xR, y + h'3 + rA)-(xL + w'2 + w'0/2, y + h'3 + rA)
∧ wire (xL + cA, y + h'3/2)-(xL + cA + w'1 + w'4/2, y + h'3/2)-(xL + cA + w'1 + w'4/2, y + h'3)
∧ dot (xL, m)
∧ dot (xR, y + h'3 + rA/2)
∨ test g1 : w'0 + w'2 − cA ≥ −1e-7
∨ stubs
∨ child P4 (xL, y + h'3, w'4, rA) side=toggle(S1)
∨ child opp(P1) (xL + w'4, y + h'3, w'1, rA)
∨ child P0 (xL + w'4 + w'1, y + h'3, w'0, rA) sliderDown=1 side=toggle(S0)
∨ child opp(P2) (xL + w'4 + w'1 + w'0, y + h'3, w'2, rA)
∨ child opp(P3) (xL + w'4 + w'1, y, cA, h'3)
∨ when not g1 : wire (xL + w'4 + w'1 + w'0 + w'2, y + h'3 + rA/2)-(xR, y + h'3 + rA/2)
∨ wire (xL, m)-(xL, y + h'3 + rA)-(xL + w'4 + w'1 + w'0/2, y + h'3 + rA)
∨ wire (xR, y + h'3/2)-(xR, y + h'3 + rA/2)
∨ wire (xL + w'4 + w'1, y + h'3/2)-(xL + w'4/2, y + h'3/2)-(xL + w'4/2, y + h'3)
∨ dot (xL, y + h'3 + rA/2)
∨ dot (xR, m)
connect L P2.L P3.L | R P0.S P4.R | P0.L P2.R | P0.R P1.L | P1.R P4.L | P3.R P4.S

pair 93 ㄠ 5
pen 0
box W2 + W0 + W1 + W4 + W3 + 0.5 ; max(H2, H0, H1, H4, H3) + 0.25
name rA = max(h'0, h'1, h'2, h'3, h'4)
∧ stubs
∧ child P2 (xL, y + uh/8, w'2, rA)
∧ child P0 (xL + w'2, y + uh/8, w'0, rA) sliderDown=1 side=S0
∧ child P1 (xL + w'2 + w'0, y + uh/8, w'1, rA)
∧ child P4 (xL + w'2 + w'0 + w'1, y + uh/8, w'4, rA) side=S1
∧ child P3 (xL + w'2 + w'0 + w'1 + w'4, y + uh/8, w'3, rA)
∧ wire (xL, m)-(xL, y + uh/8)-(xL + w'2 + w'0 + w'1 + w'4/2, y + uh/8)
∧ wire (xR, m)-(xR, y + uh/8 + rA)-(xL + w'2 + w'0/2, y + uh/8 + rA)
∧ dot (xL, m)
∧ dot (xR, m)
∨ mirror P3, P4, P1, P0, P2
connect L P2.L P4.S | R P0.S P3.R | P0.L P2.R | P0.R P1.L | P1.R P4.L | P3.L P4.R

pair 94 ㄤ 5
pen 0
box max(W3, W0) + max(W2, W1 + W4) + 0.5 ; max(H0, H1, H4) + H2 + H3
name cA = max(w'0, w'3)
name rA = max(h'0, h'1, h'4)
name cB = max(w'2, w'1 + w'4)
∧ test g1 : w'1 + w'4 − cB ≥ −1e-7
∧ test g2 : h'3 + rA/2 − h/2 ≥ −1e-7
∧ stubs
∧ child P3 (xL, y, cA, h'3)
∧ child P0 (xL, y + h'3, cA, rA) sliderDown=1 side=S0
∧ child P1 (xL + cA, y + h'3, w'1, rA)
∧ child P4 (xL + cA + w'1, y + h'3, w'4, rA) side=S1
∧ child P2 (xL + cA, y + h'3 + rA, cB, h'2)
∧ when not g1 : wire (xL + cA + w'1 + w'4, y + h'3 + rA/2)-(xR, y + h'3 + rA/2)
∧ when not g2 : wire (xL, y + h'3/2)-(xL, m)
∧ when not g2 : wire (xR, y + h'3 + rA + h'2/2)-(xR, y + h'3 + rA/2)
∧ when g2 : wire (xL, y + h'3/2)-(xL, y + h'3 + rA/2)
∧ when g2 : wire (xR, y + h'3 + rA + h'2/2)-(xR, m)
∧ wire (xL + cA, y + h'3/2)-(xL + cA + w'1 + w'4/2, y + h'3/2)-(xL + cA + w'1 + w'4/2, y + h'3)
∧ wire (xL + cA/2, y + h'3 + rA)-(xL + cA/2, y + h'3 + rA + h'2/2)-(xL + cA, y + h'3 + rA + h'2/2)
∧ when not g2 : dot (xL, y + h'3 + rA/2)
∧ when not g2 : dot (xR, m)
∧ when g2 : dot (xL, m)
∧ when g2 : dot (xR, y + h'3 + rA/2)
∨ test g1 : w'4 + w'1 − cB ≥ −1e-7
∨ test g2 : h'3 + rA/2 − h/2 ≥ −1e-7
∨ stubs
∨ child P4 (xL, y + h'3, w'4, rA) side=toggle(S1)
∨ child opp(P1) (xL + w'4, y + h'3, w'1, rA)
∨ child opp(P2) (xL, y + h'3 + rA, cB, h'2)
∨ child opp(P3) (xL + cB, y, cA, h'3)
∨ child P0 (xL + cB, y + h'3, cA, rA) sliderDown=1 side=toggle(S0)
∨ when not g1 : wire (xL + w'4 + w'1, y + h'3 + rA/2)-(xL + cB, y + h'3 + rA/2)
∨ when not g2 : wire (xR, y + h'3/2)-(xR, m)
∨ when not g2 : wire (xL, y + h'3 + rA + h'2/2)-(xL, y + h'3 + rA/2)
∨ when g2 : wire (xR, y + h'3/2)-(xR, y + h'3 + rA/2)
∨ when g2 : wire (xL, y + h'3 + rA + h'2/2)-(xL, m)
∨ wire (xL + cB, y + h'3 + rA + h'2/2)-(xL + cB + cA/2, y + h'3 + rA + h'2/2)-(xL + cB + cA/2, y + h'3 + rA)
∨ wire (xL + w'4/2, y + h'3)-(xL + w'4/2, y + h'3/2)-(xL + cB, y + h'3/2)
∨ when not g2 : dot (xR, y + h'3 + rA/2)
∨ when not g2 : dot (xL, m)
∨ when g2 : dot (xR, m)
∨ when g2 : dot (xL, y + h'3 + rA/2)
connect L P0.L P3.L | R P2.R P4.R | P0.R P1.L | P0.S P2.L | P1.R P4.L | P3.R P4.S

pair 95 ㄈ 6
pen 0
box max(W4, W0 + W2) + max(W3, W1 + W5) + 0.5 ; max(H2, H0, H1, H5) + H3 + H4
name cA = max(w'4, w'0 + w'2)
name rA = max(h'0, h'1, h'2, h'5)
name cB = max(w'3, w'1 + w'5)
∧ test g1 : w'2 + w'0 − cA ≥ −1e-7
∧ test g2 : w'1 + w'5 − cB ≥ −1e-7
∧ test g3 : h'4 + rA/2 − h/2 ≥ −1e-7
∧ stubs
∧ child P4 (xL, y, cA, h'4)
∧ child P2 (xL, y + h'4, w'2, rA)
∧ child P0 (xL + w'2, y + h'4, w'0, rA) sliderDown=1 side=S0
∧ child P1 (xL + cA, y + h'4, w'1, rA)
∧ child P5 (xL + cA + w'1, y + h'4, w'5, rA) side=S1
∧ child P3 (xL + cA, y + h'4 + rA, cB, h'3)
∧ when not g1 : wire (xL + w'2 + w'0, y + h'4 + rA/2)-(xL + cA, y + h'4 + rA/2)
∧ when not g2 : wire (xL + cA + w'1 + w'5, y + h'4 + rA/2)-(xR, y + h'4 + rA/2)
∧ when not g3 : wire (xL, y + h'4/2)-(xL, m)
∧ when not g3 : wire (xR, y + h'4 + rA + h'3/2)-(xR, y + h'4 + rA/2)
∧ when g3 : wire (xL, y + h'4/2)-(xL, y + h'4 + rA/2)
∧ when g3 : wire (xR, y + h'4 + rA + h'3/2)-(xR, m)
∧ wire (xL + cA, y + h'4/2)-(xL + cA + w'1 + w'5/2, y + h'4/2)-(xL + cA + w'1 + w'5/2, y + h'4)
∧ wire (xL + w'2 + w'0/2, y + h'4 + rA)-(xL + w'2 + w'0/2, y + h'4 + rA + h'3/2)-(xL + cA, y + h'4 + rA + h'3/2)
∧ when not g3 : dot (xL, y + h'4 + rA/2)
∧ when not g3 : dot (xR, m)
∧ when g3 : dot (xL, m)
∧ when g3 : dot (xR, y + h'4 + rA/2)
∨ test g1 : w'1 + w'5 − cB ≥ −1e-7
∨ test g2 : cA − w'0 − w'2 ≤ 1e-7
∨ test g3 : h'4 + rA/2 − h/2 ≥ −1e-7
∨ stubs
∨ child P5 (xL, y + h'4, w'5, rA) side=toggle(S1)
∨ child opp(P1) (xL + w'5, y + h'4, w'1, rA)
∨ child opp(P3) (xL, y + h'4 + rA, cB, h'3)
∨ child opp(P4) (xL + cB, y, cA, h'4)
∨ child P0 (xL + cB, y + h'4, w'0, rA) sliderDown=1 side=toggle(S0)
∨ child opp(P2) (xL + cB + w'0, y + h'4, w'2, rA)
∨ when not g1 : wire (xL + w'5 + w'1, y + h'4 + rA/2)-(xL + cB, y + h'4 + rA/2)
∨ when not g2 : wire (xL + cB + w'0 + w'2, y + h'4 + rA/2)-(xR, y + h'4 + rA/2)
∨ when not g3 : wire (xR, y + h'4/2)-(xR, m)
∨ when not g3 : wire (xL, y + h'4 + rA + h'3/2)-(xL, y + h'4 + rA/2)
∨ when g3 : wire (xR, y + h'4/2)-(xR, y + h'4 + rA/2)
∨ when g3 : wire (xL, y + h'4 + rA + h'3/2)-(xL, m)
∨ wire (xL + cB, y + h'4 + rA + h'3/2)-(xL + cB + w'0/2, y + h'4 + rA + h'3/2)-(xL + cB + w'0/2, y + h'4 + rA)
∨ wire (xL + w'5/2, y + h'4)-(xL + w'5/2, y + h'4/2)-(xL + cB, y + h'4/2)
∨ when not g3 : dot (xR, y + h'4 + rA/2)
∨ when not g3 : dot (xL, m)
∨ when g3 : dot (xR, m)
∨ when g3 : dot (xL, y + h'4 + rA/2)
connect L P2.L P4.L | R P3.R P5.R | P0.L P2.R | P0.R P1.L | P0.S P3.L | P1.R P5.L | P4.R P5.S

pair 96 ㄌ 6
pen 0
box W0 + W2 + max(W3, W1 + W5 + W4) + 0.5 ; max(H2, H0, H1, H5, H4) + H3 + 0.125
name rA = max(h'0, h'1, h'2, h'4, h'5)
name cA = max(w'3, w'1 + w'5 + w'4)
∧ test g1 : w'1 + w'4 + w'5 − cA ≥ −1e-7
∧ stubs
∧ child P2 (xL, y + uh/8, w'2, rA)
∧ child P0 (xL + w'2, y + uh/8, w'0, rA) sliderDown=1 side=S0
∧ child P1 (xL + w'2 + w'0, y + uh/8, w'1, rA)
∧ child P5 (xL + w'2 + w'0 + w'1, y + uh/8, w'5, rA) side=S1
∧ child P4 (xL + w'2 + w'0 + w'1 + w'5, y + uh/8, w'4, rA)
∧ child P3 (xL + w'2 + w'0, y + uh/8 + rA, cA, h'3)
∧ when not g1 : wire (xL + w'2 + w'0 + w'1 + w'5 + w'4, y + uh/8 + rA/2)-(xR, y + uh/8 + rA/2)
∧ wire (xL, m)-(xL, y + uh/8)-(xL + w'2 + w'0 + w'1 + w'5/2, y + uh/8)
∧ wire (xR, y + uh/8 + rA/2)-(xR, y + uh/8 + rA + h'3/2)
∧ wire (xL + w'2 + w'0/2, y + uh/8 + rA)-(xL + w'2 + w'0/2, y + uh/8 + rA + h'3/2)-(xL + w'2 + w'0, y + uh/8 + rA + h'3/2)
∧ dot (xL, y + uh/8 + rA/2)
∧ dot (xR, m)
∨ test g1 : w'4 + w'5 + w'1 − cA ≥ −1e-7
∨ stubs
∨ child opp(P4) (xL, y + uh/8, w'4, rA)
∨ child P5 (xL + w'4, y + uh/8, w'5, rA) side=toggle(S1)
∨ child opp(P1) (xL + w'4 + w'5, y + uh/8, w'1, rA)
∨ child opp(P3) (xL, y + uh/8 + rA, cA, h'3)
∨ child P0 (xL + cA, y + uh/8, w'0, rA) sliderDown=1 side=toggle(S0)
∨ child opp(P2) (xL + cA + w'0, y + uh/8, w'2, rA)
∨ when not g1 : wire (xL + w'4 + w'5 + w'1, y + uh/8 + rA/2)-(xL + cA, y + uh/8 + rA/2)
∨ wire (xL, y + uh/8 + rA/2)-(xL, y + uh/8 + rA + h'3/2)
∨ wire (xL + w'4 + w'5/2, y + uh/8)-(xR, y + uh/8)-(xR, m)
∨ wire (xL + cA + w'0/2, y + uh/8 + rA)-(xL + cA + w'0/2, y + uh/8 + rA + h'3/2)-(xL + cA, y + uh/8 + rA + h'3/2)
∨ dot (xL, m)
∨ dot (xR, y + uh/8 + rA/2)
connect L P2.L P5.S | R P3.R P4.R | P0.L P2.R | P0.R P1.L | P0.S P3.L | P1.R P5.L | P4.L P5.R

pair 97 ㄏ 7
pen 0
box max(W4, W0 + W2) + max(W3, W1 + W6 + W5) + 0.5 ; max(H2, H0, H1, H6, H5) + H3 + H4
name cA = max(w'4, w'0 + w'2)
name rA = max(h'0, h'1, h'2, h'5, h'6)
name cB = max(w'3, w'1 + w'5 + w'6)
∧ test g1 : w'2 + w'0 − cA ≥ −1e-7
∧ test g2 : w'1 + w'5 + w'6 − cB ≥ −1e-7
∧ test g3 : h'4 + rA/2 − h/2 ≥ −1e-7
∧ stubs
∧ child P4 (xL, y, cA, h'4)
∧ child P2 (xL, y + h'4, w'2, rA)
∧ child P0 (xL + w'2, y + h'4, w'0, rA) sliderDown=1 side=S0
∧ child P1 (xL + cA, y + h'4, w'1, rA)
∧ child P6 (xL + cA + w'1, y + h'4, w'6, rA) side=S1
∧ child P5 (xL + cA + w'1 + w'6, y + h'4, w'5, rA)
∧ child P3 (xL + cA, y + h'4 + rA, cB, h'3)
∧ when not g1 : wire (xL + w'2 + w'0, y + h'4 + rA/2)-(xL + cA, y + h'4 + rA/2)
∧ when not g2 : wire (xL + cA + w'1 + w'5 + w'6, y + h'4 + rA/2)-(xR, y + h'4 + rA/2)
∧ when not g3 : wire (xL, y + h'4/2)-(xL, m)
∧ when not g3 : wire (xR, y + h'4 + rA + h'3/2)-(xR, y + h'4 + rA/2)
∧ when g3 : wire (xL, y + h'4/2)-(xL, y + h'4 + rA/2)
∧ when g3 : wire (xR, y + h'4 + rA + h'3/2)-(xR, m)
∧ wire (xL + cA, y + h'4/2)-(xL + cA + w'1 + w'6/2, y + h'4/2)-(xL + cA + w'1 + w'6/2, y + h'4)
∧ wire (xL + w'2 + w'0/2, y + h'4 + rA)-(xL + w'2 + w'0/2, y + h'4 + rA + h'3/2)-(xL + cA, y + h'4 + rA + h'3/2)
∧ when not g3 : dot (xL, y + h'4 + rA/2)
∧ when not g3 : dot (xR, m)
∧ when g3 : dot (xL, m)
∧ when g3 : dot (xR, y + h'4 + rA/2)
∨ test g1 : w'5 + w'6 + w'1 − cB ≥ −1e-7
∨ test g2 : cA − w'0 − w'2 ≤ 1e-7
∨ test g3 : h'4 + rA/2 − h/2 ≥ −1e-7
∨ stubs
∨ child opp(P5) (xL, y + h'4, w'5, rA)
∨ child P6 (xL + w'5, y + h'4, w'6, rA) side=toggle(S1)
∨ child opp(P1) (xL + w'5 + w'6, y + h'4, w'1, rA)
∨ child opp(P3) (xL, y + h'4 + rA, cB, h'3)
∨ child opp(P4) (xL + cB, y, cA, h'4)
∨ child P0 (xL + cB, y + h'4, w'0, rA) sliderDown=1 side=toggle(S0)
∨ child opp(P2) (xL + cB + w'0, y + h'4, w'2, rA)
∨ when not g1 : wire (xL + w'5 + w'6 + w'1, y + h'4 + rA/2)-(xL + cB, y + h'4 + rA/2)
∨ when not g2 : wire (xL + cB + w'0 + w'2, y + h'4 + rA/2)-(xR, y + h'4 + rA/2)
∨ when not g3 : wire (xR, y + h'4/2)-(xR, m)
∨ when not g3 : wire (xL, y + h'4 + rA + h'3/2)-(xL, y + h'4 + rA/2)
∨ when g3 : wire (xR, y + h'4/2)-(xR, y + h'4 + rA/2)
∨ when g3 : wire (xL, y + h'4 + rA + h'3/2)-(xL, m)
∨ wire (xL + cB, y + h'4 + rA + h'3/2)-(xL + cB + w'0/2, y + h'4 + rA + h'3/2)-(xL + cB + w'0/2, y + h'4 + rA)
∨ wire (xL + w'5 + w'6/2, y + h'4)-(xL + w'5 + w'6/2, y + h'4/2)-(xL + cB, y + h'4/2)
∨ when not g3 : dot (xR, y + h'4 + rA/2)
∨ when not g3 : dot (xL, m)
∨ when g3 : dot (xR, m)
∨ when g3 : dot (xL, y + h'4 + rA/2)
connect L P2.L P4.L | R P3.R P5.R | P0.L P2.R | P0.R P1.L | P0.S P3.L | P1.R P6.L | P4.R P6.S | P5.L P6.R

pair 98 ㄒ 3
pen 0
box W1 + max(W0, W2) + 0.5 ; H1 + H0 + H2 + 0.125
name cA = max(w'0, w'2)
∧ test g1 : h'1 + h'0/2 − h/2 ≤ 1e-7
∧ stubs
∧ child P1 (xL, y, w'1, h'1)
∧ child P0 (xL + w'1, y + h'1, cA, h'0) side=S0
∧ child P2 (xL + w'1, y + h'1 + h'0, cA, h'2) sliderDown=1 side=S1
∧ wire (xL, y + h'1/2)-(xL, y + h − uh/8)
∧ wire (xL + w'1, y + h'1/2)-(xL + w'1 + cA/2, y + h'1/2)-(xL + w'1 + cA/2, y + h'1)
∧ wire (xL + w'1, y + h'1 + h'0/2)-(xL + w'1, y + h'1 + h'0 + h'2/2)
∧ wire (xL, y + h'1 + h'0 + h'2)-(xL + w'1 + cA/2, y + h'1 + h'0 + h'2)
∧ when not g1 : wire (xR, m)-(xR, y + h'1 + h'0 + h'2/2)
∧ when g1 : wire (xR, y + h'1 + h'0/2)-(xR, y + h'1 + h'0 + h'2/2)
∧ dot (xL, m)
∧ when not g1 : dot (xR, y + h'1 + h'0/2)
∧ when g1 : dot (xR, m)
∨ mirror P0, P2, P1
connect L P1.L P2.S | R P0.R P2.R | P0.L P2.L | P0.S P1.R

pair 99 ㄖ 3
pen 0
box W1 + max(W0, W2) + 0.75 ; max(H1, H0) + H2 + 0.25
name rA = max(h'0, h'1)
name cA = max(w'0, w'2)
∧ stubs
∧ child P0 (x + uw/2, y + uh/8, cA, rA) side=S0
∧ child P1 (x + uw/2 + cA, y + uh/8, w'1, rA)
∧ child P2 (x + uw/2, y + uh/8 + rA, cA, h'2) sliderDown=1 side=S1
∧ wire (xL, y + h − uh/8)-(xL, y + uh/8)-(x + uw/2 + cA/2, y + uh/8)
∧ wire (xR, y + uh/8 + rA/2)-(xR, y + uh/8 + rA + h'2/2)-(x + uw/2 + cA, y + uh/8 + rA + h'2/2)
∧ wire (xL, y + uh/8 + rA + h'2)-(x + uw/2 + cA/2, y + uh/8 + rA + h'2)
∧ wire (x + uw/2, y + uh/8 + rA/2)-(x + uw/2, y + uh/8 + rA + h'2/2)
∧ dot (xL, m)
∧ dot (xR, m)
∨ mirror P1, P0, P2
connect L P0.S P2.S | R P1.R P2.R | P0.L P2.L | P0.R P1.L

pair 100 ㄙ 4
pen 0
box W1 + max(W0, W3) + W2 + 0.5 ; H1 + max(H0, H2) + H3 + 0.125
name rA = max(h'0, h'2)
name cA = max(w'0, w'3)
∧ test g1 : h'1 + rA/2 − h/2 ≤ 1e-7
∧ stubs
∧ child P1 (xL, y, w'1, h'1)
∧ child P0 (xL + w'1, y + h'1, cA, rA) side=S0
∧ child P2 (xL + w'1 + cA, y + h'1, w'2, rA)
∧ child P3 (xL + w'1, y + h'1 + rA, cA, h'3) sliderDown=1 side=S1
∧ wire (xL, y + h'1/2)-(xL, y + h − uh/8)
∧ wire (xL + w'1, y + h'1/2)-(xL + w'1 + cA/2, y + h'1/2)-(xL + w'1 + cA/2, y + h'1)
∧ wire (xL + w'1, y + h'1 + rA/2)-(xL + w'1, y + h'1 + rA + h'3/2)
∧ wire (xL, y + h'1 + rA + h'3)-(xL + w'1 + cA/2, y + h'1 + rA + h'3)
∧ wire (xL + w'1 + cA, y + h'1 + rA + h'3/2)-(xR, y + h'1 + rA + h'3/2)
∧ when not g1 : wire (xR, m)-(xR, y + h'1 + rA + h'3/2)
∧ when g1 : wire (xR, y + h'1 + rA/2)-(xR, y + h'1 + rA + h'3/2)
∧ dot (xL, m)
∧ when not g1 : dot (xR, y + h'1 + rA/2)
∧ when g1 : dot (xR, m)
∨ mirror P2, P0, P3, P1
connect L P1.L P3.S | R P2.R P3.R | P0.L P3.L | P0.R P2.L | P0.S P1.R

pair 101 ㄩ 4
pen 0
box max(W1, W2) + max(W0, W3) + 0.5 ; H1 + H0 + H3 + H2
name cA = max(w'1, w'2)
name cB = max(w'0, w'3)
∧ name d1 = h'1 + h'0/2 − h/2
∧ name d2 = h'1 + h'0 + h'3/2 − h/2
∧ stubs
∧ child P1 (xL, y, cA, h'1)
∧ child P2 (xL, y + h'1 + h'0 + h'3, cA, h'2)
∧ child P0 (xL + cA, y + h'1, cB, h'0) side=S0
∧ child P3 (xL + cA, y + h'1 + h'0, cB, h'3) sliderDown=1 side=S1
∧ wire (xL, y + h'1/2)-(xL, y + h − h'2/2)
∧ wire (xL + cA, y + h'1/2)-(xL + cA + cB/2, y + h'1/2)-(xL + cA + cB/2, y + h'1)
∧ wire (xL + cA, y + h'1 + h'0/2)-(xL + cA, y + h'1 + h'0 + h'3/2)
∧ wire (xL + cA, y + h'1 + h'0 + h'3 + h'2/2)-(xL + cA + cB/2, y + h'1 + h'0 + h'3 + h'2/2)-(xL + cA + cB/2, y + h'1 + h'0 + h'3)
∧ when d1 < −1e-7 and d2 > 1e-7 : wire (xR, y + h'1 + h'0/2)-(xR, y + h'1 + h'0 + h'3/2)
∧ otherwise when d1 ≥ −1e-7 : wire (xR, m)-(xR, y + h'1 + h'0 + h'3/2)
∧ otherwise : wire (xR, y + h'1 + h'0/2)-(xR, m)
∧ dot (xL, m)
∧ when d1 > 1e-7 : dot (xR, y + h'1 + h'0/2)
∧ otherwise when d2 < −1e-7 : dot (xR, y + h'1 + h'0 + h'3/2)
∧ otherwise : dot (xR, m)
∨ mirror P0, P3, P1, P2
connect L P1.L P2.L | R P0.R P3.R | P0.L P3.L | P0.S P1.R | P2.R P3.S

pair 102 ㄝ 4
pen 0
box W1 + max(W0, W3) + W2 + 0.5 ; H1 + H0 + max(H3, H2) + 0.125
name rA = max(h'2, h'3)
name cA = max(w'0, w'3)
∧ test g1 : h'1 + h'0/2 − h/2 ≤ 1e-7
∧ stubs
∧ child P1 (xL, y, w'1, h'1)
∧ child P0 (xL + w'1, y + h'1, cA, h'0) side=S0
∧ child P3 (xL + w'1, y + h'1 + h'0, cA, rA) sliderDown=1 side=S1
∧ child P2 (xL + w'1 + cA, y + h'1 + h'0, w'2, rA)
∧ wire (xL, y + h'1/2)-(xL, y + h − uh/8)
∧ wire (xL + w'1, y + h'1/2)-(xL + w'1 + cA/2, y + h'1/2)-(xL + w'1 + cA/2, y + h'1)
∧ wire (xL + w'1 + cA, y + h'1 + h'0/2)-(xR, y + h'1 + h'0/2)
∧ wire (xL + w'1, y + h'1 + h'0/2)-(xL + w'1, y + h'1 + h'0 + rA/2)
∧ wire (xL, y + h'1 + h'0 + rA)-(xL + w'1 + cA/2, y + h'1 + h'0 + rA)
∧ when not g1 : wire (xR, m)-(xR, y + h'1 + h'0 + rA/2)
∧ when g1 : wire (xR, y + h'1 + h'0/2)-(xR, y + h'1 + h'0 + rA/2)
∧ dot (xL, m)
∧ when not g1 : dot (xR, y + h'1 + h'0/2)
∧ when g1 : dot (xR, m)
∨ mirror P2, P3, P0, P1
connect L P1.L P3.S | R P0.R P2.R | P0.L P3.L | P0.S P1.R | P2.L P3.R

pair 103 ㄡ 4
pen 0
box max(W1, W2) + max(W0, W3) + 0.75 ; max(H1, H0) + max(H2, H3) + 0.25
name rA = max(h'0, h'1)
name rB = max(h'2, h'3)
name cA = max(w'0, w'3)
name cB = max(w'1, w'2)
∧ stubs
∧ child P0 (x + uw/2, y + uh/8, cA, rA) side=S0
∧ child P1 (x + uw/2 + cA, y + uh/8, cB, rA)
∧ child P3 (x + uw/2, y + uh/8 + rA, cA, rB) sliderDown=1 side=S1
∧ child P2 (x + uw/2 + cA, y + uh/8 + rA, cB, rB)
∧ wire (xL, y + h − uh/8)-(xL, y + uh/8)-(x + uw/2 + cA/2, y + uh/8)
∧ wire (xR, y + uh/8 + rA/2)-(xR, y + uh/8 + rA + rB/2)
∧ wire (xL, y + uh/8 + rA + rB)-(x + uw/2 + cA/2, y + uh/8 + rA + rB)
∧ wire (x + uw/2, y + uh/8 + rA/2)-(x + uw/2, y + uh/8 + rA + rB/2)
∧ dot (xL, m)
∧ dot (xR, m)
∨ mirror P1, P2, P0, P3
connect L P0.S P3.S | R P1.R P2.R | P0.L P3.L | P0.R P1.L | P2.L P3.R

pair 104 ㄥ 5
pen 0
box max(W1, W3) + max(W0, W4) + W2 + 0.5 ; H1 + max(H0, H2) + H4 + H3
name rA = max(h'0, h'2)
name cA = max(w'1, w'3)
name cB = max(w'0, w'4)
∧ name d1 = h'1 + rA/2 − h/2
∧ name d2 = h'1 + rA + h'4/2 − h/2
∧ stubs
∧ child P1 (xL, y, cA, h'1)
∧ child P3 (xL, y + h'1 + rA + h'4, cA, h'3)
∧ child P0 (xL + cA, y + h'1, cB, rA) side=S0
∧ child P2 (xL + cA + cB, y + h'1, w'2, rA)
∧ child P4 (xL + cA, y + h'1 + rA, cB, h'4) sliderDown=1 side=S1
∧ wire (xL, y + h'1/2)-(xL, y + h − h'3/2)
∧ wire (xL + cA, y + h'1/2)-(xL + cA + cB/2, y + h'1/2)-(xL + cA + cB/2, y + h'1)
∧ wire (xL + cA, y + h'1 + rA/2)-(xL + cA, y + h'1 + rA + h'4/2)
∧ wire (xL + cA, y + h'1 + rA + h'4 + h'3/2)-(xL + cA + cB/2, y + h'1 + rA + h'4 + h'3/2)-(xL + cA + cB/2, y + h'1 + rA + h'4)
∧ wire (xL + cA + cB, y + h'1 + rA + h'4/2)-(xR, y + h'1 + rA + h'4/2)
∧ when d1 < −1e-7 and d2 > 1e-7 : wire (xR, y + h'1 + rA/2)-(xR, y + h'1 + rA + h'4/2)
∧ otherwise when d1 ≥ −1e-7 : wire (xR, m)-(xR, y + h'1 + rA + h'4/2)
∧ otherwise : wire (xR, y + h'1 + rA/2)-(xR, m)
∧ dot (xL, m)
∧ when d1 > 1e-7 : dot (xR, y + h'1 + rA/2)
∧ otherwise when d2 < −1e-7 : dot (xR, y + h'1 + rA + h'4/2)
∧ otherwise : dot (xR, m)
∨ mirror P2, P0, P4, P1, P3
connect L P1.L P3.L | R P2.R P4.R | P0.L P4.L | P0.R P2.L | P0.S P1.R | P3.R P4.S

pair 105 φ 5
pen 0
box W1 + max(W0, W4) + max(W2, W3) + 0.5 ; H1 + max(H0, H2) + max(H4, H3) + 0.125
name rA = max(h'0, h'2)
name rB = max(h'3, h'4)
name cA = max(w'0, w'4)
name cB = max(w'2, w'3)
∧ test g1 : h'1 + rA/2 − h/2 ≤ 1e-7
∧ stubs
∧ child P1 (xL, y, w'1, h'1)
∧ child P0 (xL + w'1, y + h'1, cA, rA) side=S0
∧ child P2 (xL + w'1 + cA, y + h'1, cB, rA)
∧ child P4 (xL + w'1, y + h'1 + rA, cA, rB) sliderDown=1 side=S1
∧ child P3 (xL + w'1 + cA, y + h'1 + rA, cB, rB)
∧ wire (xL, y + h'1/2)-(xL, y + h − uh/8)
∧ wire (xL + w'1, y + h'1/2)-(xL + w'1 + cA/2, y + h'1/2)-(xL + w'1 + cA/2, y + h'1)
∧ wire (xL + w'1, y + h'1 + rA/2)-(xL + w'1, y + h'1 + rA + rB/2)
∧ wire (xL, y + h'1 + rA + rB)-(xL + w'1 + cA/2, y + h'1 + rA + rB)
∧ when not g1 : wire (xR, m)-(xR, y + h'1 + rA + rB/2)
∧ when g1 : wire (xR, y + h'1 + rA/2)-(xR, y + h'1 + rA + rB/2)
∧ dot (xL, m)
∧ when not g1 : dot (xR, y + h'1 + rA/2)
∧ when g1 : dot (xR, m)
∨ mirror P2, P3, P0, P4, P1
connect L P1.L P4.S | R P2.R P3.R | P0.L P4.L | P0.R P2.L | P0.S P1.R | P3.L P4.R

pair 106 ψ 6
pen 0
box max(W1, W3) + max(W0, W5) + max(W2, W4) + 0.5 ; H1 + max(H0, H2) + max(H5, H4) + H3
name rA = max(h'0, h'2)
name rB = max(h'4, h'5)
name cA = max(w'1, w'3)
name cB = max(w'0, w'5)
name cC = max(w'2, w'4)
∧ name d1 = h'1 + rA/2 − h/2
∧ name d2 = h'1 + rA + rB/2 − h/2
∧ stubs
∧ child P1 (xL, y, cA, h'1)
∧ child P3 (xL, y + h'1 + rA + rB, cA, h'3)
∧ child P0 (xL + cA, y + h'1, cB, rA) side=S0
∧ child P2 (xL + cA + cB, y + h'1, cC, rA)
∧ child P5 (xL + cA, y + h'1 + rA, cB, rB) sliderDown=1 side=S1
∧ child P4 (xL + cA + cB, y + h'1 + rA, cC, rB)
∧ wire (xL, y + h'1/2)-(xL, y + h − h'3/2)
∧ wire (xL + cA, y + h'1/2)-(xL + cA + cB/2, y + h'1/2)-(xL + cA + cB/2, y + h'1)
∧ wire (xL + cA, y + h'1 + rA/2)-(xL + cA, y + h'1 + rA + rB/2)
∧ wire (xL + cA, y + h'1 + rA + rB + h'3/2)-(xL + cA + cB/2, y + h'1 + rA + rB + h'3/2)-(xL + cA + cB/2, y + h'1 + rA + rB)
∧ when d1 < −1e-7 and d2 > 1e-7 : wire (xR, y + h'1 + rA/2)-(xR, y + h'1 + rA + rB/2)
∧ otherwise when d1 ≥ −1e-7 : wire (xR, m)-(xR, y + h'1 + rA + rB/2)
∧ otherwise : wire (xR, y + h'1 + rA/2)-(xR, m)
∧ dot (xL, m)
∧ when d1 > 1e-7 : dot (xR, y + h'1 + rA/2)
∧ otherwise when d2 < −1e-7 : dot (xR, y + h'1 + rA + rB/2)
∧ otherwise : dot (xR, m)
∨ mirror P2, P4, P0, P5, P1, P3
connect L P1.L P3.L | R P2.R P4.R | P0.L P5.L | P0.R P2.L | P0.S P1.R | P3.R P5.S | P4.L P5.R

pair 108 └ 4
pen 0
box W2 + W1 + max(W0, W3) + 0.5 ; H2 + H0 + max(H1, H3) + 0.125
name rA = max(h'1, h'3)
name cA = max(w'0, w'3)
∧ test g1 : h'2 + h'0/2 − h/2 ≤ 1e-7
∧ stubs
∧ child P2 (xL, y, w'2, h'2)
∧ child P1 (xL + w'2, y + h'2 + h'0, w'1, rA)
∧ child P0 (xL + w'2 + w'1, y + h'2, cA, h'0) side=S0
∧ child P3 (xL + w'2 + w'1, y + h'2 + h'0, cA, rA) sliderDown=1 side=S1
∧ wire (xL, y + h'2/2)-(xL, y + h − uh/8)
∧ wire (xL + w'2 + w'1, y + h'2 + h'0/2)-(xL + w'2, y + h'2 + h'0/2)-(xL + w'2, y + h'2 + h'0 + rA/2)
∧ wire (xL + w'2, y + h'2/2)-(xL + w'2 + w'1 + cA/2, y + h'2/2)-(xL + w'2 + w'1 + cA/2, y + h'2)
∧ wire (xL, y + h'2 + h'0 + rA)-(xL + w'2 + w'1 + cA/2, y + h'2 + h'0 + rA)
∧ when not g1 : wire (xR, m)-(xR, y + h'2 + h'0 + rA/2)
∧ when g1 : wire (xR, y + h'2 + h'0/2)-(xR, y + h'2 + h'0 + rA/2)
∧ dot (xL, m)
∧ when not g1 : dot (xR, y + h'2 + h'0/2)
∧ when g1 : dot (xR, m)
∨ mirror P0, P3, P1, P2
connect L P2.L P3.S | R P0.R P3.R | P0.L P1.L | P0.S P2.R | P1.R P3.L

pair 109 ┌ 4
pen 0
box W2 + W1 + max(W0, W3) + 0.75 ; max(H2, H0) + max(H1, H3) + 0.25
name rA = max(h'0, h'2)
name rB = max(h'1, h'3)
name cA = max(w'0, w'3)
∧ stubs
∧ child P1 (x + uw/2, y + uh/8 + rA, w'1, rB)
∧ child P0 (x + uw/2 + w'1, y + uh/8, cA, rA) side=S0
∧ child P2 (x + uw/2 + w'1 + cA, y + uh/8, w'2, rA)
∧ child P3 (x + uw/2 + w'1, y + uh/8 + rA, cA, rB) sliderDown=1 side=S1
∧ wire (xL, y + h − uh/8)-(xL, y + uh/8)-(x + uw/2 + w'1 + cA/2, y + uh/8)
∧ wire (xR, y + uh/8 + rA/2)-(xR, y + uh/8 + rA + rB/2)-(x + uw/2 + w'1 + cA, y + uh/8 + rA + rB/2)
∧ wire (x + uw/2 + w'1, y + uh/8 + rA/2)-(x + uw/2, y + uh/8 + rA/2)-(x + uw/2, y + uh/8 + rA + rB/2)
∧ wire (xL, y + uh/8 + rA + rB)-(x + uw/2 + w'1 + cA/2, y + uh/8 + rA + rB)
∧ dot (xL, m)
∧ dot (xR, m)
∨ mirror P2, P0, P3, P1
connect L P0.S P3.S | R P2.R P3.R | P0.L P1.L | P0.R P2.L | P1.R P3.L

pair 110 ┕ 5
pen 0
box W2 + W1 + max(W0, W4) + W3 + 0.5 ; H2 + max(H0, H3) + max(H4, H1) + 0.125
name rA = max(h'0, h'3)
name rB = max(h'1, h'4)
name cA = max(w'0, w'4)
∧ test g1 : h'2 + rA/2 − h/2 ≤ 1e-7
∧ stubs
∧ child P2 (xL, y, w'2, h'2)
∧ child P1 (xL + w'2, y + h'2 + rA, w'1, rB)
∧ child P0 (xL + w'2 + w'1, y + h'2, cA, rA) side=S0
∧ child P3 (xL + w'2 + w'1 + cA, y + h'2, w'3, rA)
∧ child P4 (xL + w'2 + w'1, y + h'2 + rA, cA, rB) sliderDown=1 side=S1
∧ wire (xL, y + h'2/2)-(xL, y + h − uh/8)
∧ wire (xL + w'2 + w'1, y + h'2 + rA/2)-(xL + w'2, y + h'2 + rA/2)-(xL + w'2, y + h'2 + rA + rB/2)
∧ wire (xL + w'2, y + h'2/2)-(xL + w'2 + w'1 + cA/2, y + h'2/2)-(xL + w'2 + w'1 + cA/2, y + h'2)
∧ wire (xL, y + h'2 + rA + rB)-(xL + w'2 + w'1 + cA/2, y + h'2 + rA + rB)
∧ wire (xL + w'2 + w'1 + cA, y + h'2 + rA + rB/2)-(xR, y + h'2 + rA + rB/2)
∧ when not g1 : wire (xR, m)-(xR, y + h'2 + rA + rB/2)
∧ when g1 : wire (xR, y + h'2 + rA/2)-(xR, y + h'2 + rA + rB/2)
∧ dot (xL, m)
∧ when not g1 : dot (xR, y + h'2 + rA/2)
∧ when g1 : dot (xR, m)
∨ mirror P3, P0, P4, P1, P2
connect L P2.L P4.S | R P3.R P4.R | P0.L P1.L | P0.R P3.L | P0.S P2.R | P1.R P4.L

pair 111 ┍ 5
pen 0
box max(W2, W3) + W1 + max(W0, W4) + 0.5 ; H2 + H0 + max(H4, H1) + H3
name rA = max(h'1, h'4)
name cA = max(w'2, w'3)
name cB = max(w'0, w'4)
∧ name d1 = h'2 + h'0/2 − h/2
∧ name d2 = h'2 + h'0 + rA/2 − h/2
∧ stubs
∧ child P2 (xL, y, cA, h'2)
∧ child P3 (xL, y + h'2 + h'0 + rA, cA, h'3)
∧ child P1 (xL + cA, y + h'2 + h'0, w'1, rA)
∧ child P0 (xL + cA + w'1, y + h'2, cB, h'0) side=S0
∧ child P4 (xL + cA + w'1, y + h'2 + h'0, cB, rA) sliderDown=1 side=S1
∧ wire (xL, y + h'2/2)-(xL, y + h − h'3/2)
∧ wire (xL + cA + w'1, y + h'2 + h'0/2)-(xL + cA, y + h'2 + h'0/2)-(xL + cA, y + h'2 + h'0 + rA/2)
∧ wire (xL + cA, y + h'2/2)-(xL + cA + w'1 + cB/2, y + h'2/2)-(xL + cA + w'1 + cB/2, y + h'2)
∧ wire (xL + cA, y + h'2 + h'0 + rA + h'3/2)-(xL + cA + w'1 + cB/2, y + h'2 + h'0 + rA + h'3/2)-(xL + cA + w'1 + cB/2, y + h'2 + h'0 + rA)
∧ when d1 < −1e-7 and d2 > 1e-7 : wire (xR, y + h'2 + h'0/2)-(xR, y + h'2 + h'0 + rA/2)
∧ otherwise when d1 ≥ −1e-7 : wire (xR, m)-(xR, y + h'2 + h'0 + rA/2)
∧ otherwise : wire (xR, y + h'2 + h'0/2)-(xR, m)
∧ dot (xL, m)
∧ when d1 > 1e-7 : dot (xR, y + h'2 + h'0/2)
∧ otherwise when d2 < −1e-7 : dot (xR, y + h'2 + h'0 + rA/2)
∧ otherwise : dot (xR, m)
∨ mirror P0, P4, P1, P2, P3
connect L P2.L P3.L | R P0.R P4.R | P0.L P1.L | P0.S P2.R | P1.R P4.L | P3.R P4.S

pair 112 ┖ 5
pen 0
box W2 + W1 + max(W0, W4) + W3 + 0.5 ; H2 + H0 + max(H4, H3, H1) + 0.125
name rA = max(h'1, h'3, h'4)
name cA = max(w'0, w'4)
∧ test g1 : h'2 + h'0/2 − h/2 ≤ 1e-7
∧ stubs
∧ child P2 (xL, y, w'2, h'2)
∧ child P1 (xL + w'2, y + h'2 + h'0, w'1, rA)
∧ child P0 (xL + w'2 + w'1, y + h'2, cA, h'0) side=S0
∧ child P4 (xL + w'2 + w'1, y + h'2 + h'0, cA, rA) sliderDown=1 side=S1
∧ child P3 (xL + w'2 + w'1 + cA, y + h'2 + h'0, w'3, rA)
∧ wire (xL, y + h'2/2)-(xL, y + h − uh/8)
∧ wire (xL + w'2 + w'1, y + h'2 + h'0/2)-(xL + w'2, y + h'2 + h'0/2)-(xL + w'2, y + h'2 + h'0 + rA/2)
∧ wire (xL + w'2, y + h'2/2)-(xL + w'2 + w'1 + cA/2, y + h'2/2)-(xL + w'2 + w'1 + cA/2, y + h'2)
∧ wire (xL + w'2 + w'1 + cA, y + h'2 + h'0/2)-(xR, y + h'2 + h'0/2)
∧ wire (xL, y + h'2 + h'0 + rA)-(xL + w'2 + w'1 + cA/2, y + h'2 + h'0 + rA)
∧ when not g1 : wire (xR, m)-(xR, y + h'2 + h'0 + rA/2)
∧ when g1 : wire (xR, y + h'2 + h'0/2)-(xR, y + h'2 + h'0 + rA/2)
∧ dot (xL, m)
∧ when not g1 : dot (xR, y + h'2 + h'0/2)
∧ when g1 : dot (xR, m)
∨ mirror P3, P4, P1, P0, P2
connect L P2.L P4.S | R P0.R P3.R | P0.L P1.L | P0.S P2.R | P1.R P4.L | P3.L P4.R

pair 113 ┎ 5
pen 0
box W1 + max(W2, W3) + max(W0, W4) + 0.75 ; max(H2, H0) + max(H1, H3, H4) + 0.25
name rA = max(h'0, h'2)
name rB = max(h'1, h'3, h'4)
name cA = max(w'0, w'4)
name cB = max(w'2, w'3)
∧ stubs
∧ child P0 (x + uw/2 + w'1, y + uh/8, cA, rA) side=S0
∧ child P2 (x + uw/2 + w'1 + cA, y + uh/8, cB, rA)
∧ child P1 (x + uw/2, y + uh/8 + rA, w'1, rB)
∧ child P4 (x + uw/2 + w'1, y + uh/8 + rA, cA, rB) sliderDown=1 side=S1
∧ child P3 (x + uw/2 + w'1 + cA, y + uh/8 + rA, cB, rB)
∧ wire (xL, y + h − uh/8)-(xL, y + uh/8)-(x + uw/2 + w'1 + cA/2, y + uh/8)
∧ wire (xR, y + uh/8 + rA/2)-(xR, y + uh/8 + rA + rB/2)
∧ wire (x + uw/2 + w'1, y + uh/8 + rA/2)-(x + uw/2, y + uh/8 + rA/2)-(x + uw/2, y + uh/8 + rA + rB/2)
∧ wire (xL, y + uh/8 + rA + rB)-(x + uw/2 + w'1 + cA/2, y + uh/8 + rA + rB)
∧ dot (xL, m)
∧ dot (xR, m)
∨ mirror P2, P3, P0, P4, P1
connect L P0.S P4.S | R P2.R P3.R | P0.L P1.L | P0.R P2.L | P1.R P4.L | P3.L P4.R

pair 114 ┗ 6
pen 0
box max(W2, W4) + max(W0, W5) + W3 + W1 + 0.5 ; H2 + max(H0, H3) + max(H5, H1) + H4
name rA = max(h'0, h'3)
name rB = max(h'1, h'5)
name cA = max(w'2, w'4)
name cB = max(w'0, w'5)
∧ name d1 = h'2 + rA/2 − h/2
∧ name d2 = h'2 + rA + rB/2 − h/2
∧ stubs
∧ child P2 (xL, y, cA, h'2)
∧ child P4 (xL, y + h'2 + rA + rB, cA, h'4)
∧ child P0 (xL + cA + w'1, y + h'2, cB, rA) side=S0
∧ child P3 (xL + cA + w'1 + cB, y + h'2, w'3, rA)
∧ child P1 (xL + cA, y + h'2 + rA, w'1, rB)
∧ child P5 (xL + cA + w'1, y + h'2 + rA, cB, rB) sliderDown=1 side=S1
∧ wire (xL, y + h'2/2)-(xL, y + h − h'4/2)
∧ wire (xL + cA + w'1, y + h'2 + rA/2)-(xL + cA, y + h'2 + rA/2)-(xL + cA, y + h'2 + rA + rB/2)
∧ wire (xL + cA, y + h'2/2)-(xL + cA + w'1 + cB/2, y + h'2/2)-(xL + cA + w'1 + cB/2, y + h'2)
∧ wire (xL + cA, y + h'2 + rA + rB + h'4/2)-(xL + cA + w'1 + cB/2, y + h'2 + rA + rB + h'4/2)-(xL + cA + w'1 + cB/2, y + h'2 + rA + rB)
∧ wire (xL + cA + w'1 + cB, y + h'2 + rA + rB/2)-(xR, y + h'2 + rA + rB/2)
∧ when d1 < −1e-7 and d2 > 1e-7 : wire (xR, y + h'2 + rA/2)-(xR, y + h'2 + rA + rB/2)
∧ otherwise when d1 ≥ −1e-7 : wire (xR, m)-(xR, y + h'2 + rA + rB/2)
∧ otherwise : wire (xR, y + h'2 + rA/2)-(xR, m)
∧ dot (xL, m)
∧ when d1 > 1e-7 : dot (xR, y + h'2 + rA/2)
∧ otherwise when d2 < −1e-7 : dot (xR, y + h'2 + rA + rB/2)
∧ otherwise : dot (xR, m)
∨ mirror P3, P0, P5, P1, P2, P4
connect L P2.L P4.L | R P3.R P5.R | P0.L P1.L | P0.R P3.L | P0.S P2.R | P1.R P5.L | P4.R P5.S

pair 115 ┏ 6
pen 0
box W2 + max(W0, W5) + max(W3, W4) + W1 + 0.5 ; H2 + max(H0, H3) + max(H5, H4, H1) + 0.125
name rA = max(h'0, h'3)
name rB = max(h'1, h'4, h'5)
name cA = max(w'0, w'5)
name cB = max(w'3, w'4)
∧ test g1 : h'2 + rA/2 − h/2 ≤ 1e-7
∧ stubs
∧ child P2 (xL, y, w'2, h'2)
∧ child P0 (xL + w'2 + w'1, y + h'2, cA, rA) side=S0
∧ child P3 (xL + w'2 + w'1 + cA, y + h'2, cB, rA)
∧ child P1 (xL + w'2, y + h'2 + rA, w'1, rB)
∧ child P5 (xL + w'2 + w'1, y + h'2 + rA, cA, rB) sliderDown=1 side=S1
∧ child P4 (xL + w'2 + w'1 + cA, y + h'2 + rA, cB, rB)
∧ wire (xL, y + h'2/2)-(xL, y + h − uh/8)
∧ wire (xL + w'2 + w'1, y + h'2 + rA/2)-(xL + w'2, y + h'2 + rA/2)-(xL + w'2, y + h'2 + rA + rB/2)
∧ wire (xL + w'2, y + h'2/2)-(xL + w'2 + w'1 + cA/2, y + h'2/2)-(xL + w'2 + w'1 + cA/2, y + h'2)
∧ wire (xL, y + h'2 + rA + rB)-(xL + w'2 + w'1 + cA/2, y + h'2 + rA + rB)
∧ when not g1 : wire (xR, m)-(xR, y + h'2 + rA + rB/2)
∧ when g1 : wire (xR, y + h'2 + rA/2)-(xR, y + h'2 + rA + rB/2)
∧ dot (xL, m)
∧ when not g1 : dot (xR, y + h'2 + rA/2)
∧ when g1 : dot (xR, m)
∨ mirror P3, P4, P0, P5, P1, P2
connect L P2.L P5.S | R P3.R P4.R | P0.L P1.L | P0.R P3.L | P0.S P2.R | P1.R P5.L | P4.L P5.R

pair 116 ┘ 7
pen 0
box max(W2, W4) + max(W0, W6) + max(W3, W5) + W1 + 0.5 ; H2 + max(H0, H3) + max(H6, H5, H1) + H4
name rA = max(h'0, h'3)
name rB = max(h'1, h'5, h'6)
name cA = max(w'2, w'4)
name cB = max(w'0, w'6)
name cC = max(w'3, w'5)
∧ name d1 = h'2 + rA/2 − h/2
∧ name d2 = h'2 + rA + rB/2 − h/2
∧ stubs
∧ child P2 (xL, y, cA, h'2)
∧ child P4 (xL, y + h'2 + rA + rB, cA, h'4)
∧ child P0 (xL + cA + w'1, y + h'2, cB, rA) side=S0
∧ child P3 (xL + cA + w'1 + cB, y + h'2, cC, rA)
∧ child P1 (xL + cA, y + h'2 + rA, w'1, rB)
∧ child P6 (xL + cA + w'1, y + h'2 + rA, cB, rB) sliderDown=1 side=S1
∧ child P5 (xL + cA + w'1 + cB, y + h'2 + rA, cC, rB)
∧ wire (xL, y + h'2/2)-(xL, y + h − h'4/2)
∧ wire (xL + cA + w'1, y + h'2 + rA/2)-(xL + cA, y + h'2 + rA/2)-(xL + cA, y + h'2 + rA + rB/2)
∧ wire (xL + cA, y + h'2/2)-(xL + cA + w'1 + cB/2, y + h'2/2)-(xL + cA + w'1 + cB/2, y + h'2)
∧ wire (xL + cA, y + h'2 + rA + rB + h'4/2)-(xL + cA + w'1 + cB/2, y + h'2 + rA + rB + h'4/2)-(xL + cA + w'1 + cB/2, y + h'2 + rA + rB)
∧ when d1 < −1e-7 and d2 > 1e-7 : wire (xR, y + h'2 + rA/2)-(xR, y + h'2 + rA + rB/2)
∧ otherwise when d1 ≥ −1e-7 : wire (xR, m)-(xR, y + h'2 + rA + rB/2)
∧ otherwise : wire (xR, y + h'2 + rA/2)-(xR, m)
∧ dot (xL, m)
∧ when d1 > 1e-7 : dot (xR, y + h'2 + rA/2)
∧ otherwise when d2 < −1e-7 : dot (xR, y + h'2 + rA + rB/2)
∧ otherwise : dot (xR, m)
∨ mirror P3, P5, P0, P6, P1, P2, P4
connect L P2.L P4.L | R P3.R P5.R | P0.L P1.L | P0.R P3.L | P0.S P2.R | P1.R P6.L | P4.R P6.S | P5.L P6.R

pair 117 ┐ 3
pen 0
box max(W0, W2, W1) + 1 ; H0 + H2 + H1 + 0.25
name cA = max(w'0, w'1, w'2)
∧ stubs
∧ child P0 (x + uw/2, y + uh/8, cA, h'0) side=S0
∧ child P1 (x + uw/2, y + uh/8 + h'0, cA, h'1)
∧ child P2 (x + uw/2, y + uh/8 + h'0 + h'1, cA, h'2) sliderDown=1 side=S1
∧ wire (xL, m)-(xL, y + uh/8)-(x + uw/2 + cA/2, y + uh/8)
∧ wire (xR, m)-(xR, y + h − uh/8)-(x + uw/2 + cA/2, y + h − uh/8)
∧ wire (x + uw/2, y + uh/8 + h'0/2)-(x + uw/2, y + uh/8 + h'0 + h'1 + h'2/2)
∧ wire (x + w − uw/2, y + uh/8 + h'0/2)-(x + w − uw/2, y + uh/8 + h'0 + h'1 + h'2/2)
∧ dot (x + uw/2, y + uh/8 + h'0 + h'1/2)
∧ dot (x + w − uw/2, y + uh/8 + h'0 + h'1/2)
∨ stubs
∨ child P0 (x + uw/2, y + uh/8, cA, h'0) side=S0
∨ child P1 (x + uw/2, y + uh/8 + h'0, cA, h'1)
∨ child P2 (x + uw/2, y + uh/8 + h'0 + h'1, cA, h'2) sliderDown=1 side=S1
∨ wire (xL, m)-(xL, y + h − uh/8)-(x + uw/2 + cA/2, y + h − uh/8)
∨ wire (xR, m)-(xR, y + uh/8)-(x + uw/2 + cA/2, y + uh/8)
∨ wire (x + uw/2, y + uh/8 + h'0/2)-(x + uw/2, y + uh/8 + h'0 + h'1 + h'2/2)
∨ wire (x + w − uw/2, y + uh/8 + h'0/2)-(x + w − uw/2, y + uh/8 + h'0 + h'1 + h'2/2)
∨ dot (x + uw/2, y + uh/8 + h'0 + h'1/2)
∨ dot (x + w − uw/2, y + uh/8 + h'0 + h'1/2)
connect L P0.S | R P2.S | P0.L P1.L P2.L | P0.R P1.R P2.R

pair 118 ┙ 4
pen 0
box W2 + max(W0, W3, W1) + 1 ; max(H2, H0) + H3 + H1 + 0.25
name cA = max(w'0, w'1, w'3)
name rA = max(h'0, h'2)
∧ stubs
∧ child P2 (x + uw/2, y + uh/8, w'2, rA)
∧ child P0 (x + uw/2 + w'2, y + uh/8, cA, rA) side=S0
∧ child P1 (x + uw/2 + w'2, y + uh/8 + rA, cA, h'1)
∧ child P3 (x + uw/2 + w'2, y + uh/8 + rA + h'1, cA, h'3) sliderDown=1 side=S1
∧ wire (xL, m)-(xL, y + uh/8)-(x + uw/2 + w'2 + cA/2, y + uh/8)
∧ wire (xR, m)-(xR, y + h − uh/8)-(x + uw/2 + w'2 + cA/2, y + h − uh/8)
∧ wire (x + uw/2, y + uh/8 + rA/2)-(x + uw/2, y + uh/8 + rA + h'1 + h'3/2)-(x + uw/2 + w'2, y + uh/8 + rA + h'1 + h'3/2)
∧ wire (x + w − uw/2, y + uh/8 + rA/2)-(x + w − uw/2, y + uh/8 + rA + h'1 + h'3/2)
∧ wire (x + uw/2, y + uh/8 + rA + h'1/2)-(x + uw/2 + w'2, y + uh/8 + rA + h'1/2)
∧ dot (x + uw/2, y + uh/8 + rA + h'1/2)
∧ dot (x + w − uw/2, y + uh/8 + rA + h'1/2)
∨ stubs
∨ child P2 (x + uw/2, y + uh/8, w'2, rA)
∨ child P0 (x + uw/2 + w'2, y + uh/8, cA, rA) side=S0
∨ child P1 (x + uw/2 + w'2, y + uh/8 + rA, cA, h'1)
∨ child P3 (x + uw/2 + w'2, y + uh/8 + rA + h'1, cA, h'3) sliderDown=1 side=S1
∨ wire (xL, m)-(xL, y + h − uh/8)-(x + uw/2 + w'2 + cA/2, y + h − uh/8)
∨ wire (xR, m)-(xR, y + uh/8)-(x + uw/2 + w'2 + cA/2, y + uh/8)
∨ wire (x + uw/2, y + uh/8 + rA/2)-(x + uw/2, y + uh/8 + rA + h'1 + h'3/2)-(x + uw/2 + w'2, y + uh/8 + rA + h'1 + h'3/2)
∨ wire (x + w − uw/2, y + uh/8 + rA/2)-(x + w − uw/2, y + uh/8 + rA + h'1 + h'3/2)
∨ wire (x + uw/2, y + uh/8 + rA + h'1/2)-(x + uw/2 + w'2, y + uh/8 + rA + h'1/2)
∨ dot (x + uw/2, y + uh/8 + rA + h'1/2)
∨ dot (x + w − uw/2, y + uh/8 + rA + h'1/2)
connect L P0.S | R P3.S | P0.L P2.R | P0.R P1.R P3.R | P1.L P2.L P3.L

pair 119 ┑ 5
pen 0
box W2 + max(W0, W4, W1) + W3 + 1 ; max(H2, H3, H0) + H4 + H1 + 0.25
name cA = max(w'0, w'1, w'4)
name rA = max(h'0, h'2, h'3)
∧ stubs
∧ child P2 (x + uw/2, y + uh/8, w'2, rA)
∧ child P0 (x + uw/2 + w'2, y + uh/8, cA, rA) side=S0
∧ child P3 (x + uw/2 + w'2 + cA, y + uh/8, w'3, rA)
∧ child P1 (x + uw/2 + w'2, y + uh/8 + rA, cA, h'1)
∧ child P4 (x + uw/2 + w'2, y + uh/8 + rA + h'1, cA, h'4) sliderDown=1 side=S1
∧ wire (xL, m)-(xL, y + uh/8)-(x + uw/2 + w'2 + cA/2, y + uh/8)
∧ wire (xR, m)-(xR, y + h − uh/8)-(x + uw/2 + w'2 + cA/2, y + h − uh/8)
∧ wire (x + uw/2, y + uh/8 + rA/2)-(x + uw/2, y + uh/8 + rA + h'1 + h'4/2)-(x + uw/2 + w'2, y + uh/8 + rA + h'1 + h'4/2)
∧ wire (x + w − uw/2, y + uh/8 + rA/2)-(x + w − uw/2, y + uh/8 + rA + h'1 + h'4/2)-(x + w − uw/2 − w'3, y + uh/8 + rA + h'1 + h'4/2)
∧ wire (x + uw/2, y + uh/8 + rA + h'1/2)-(x + uw/2 + w'2, y + uh/8 + rA + h'1/2)
∧ wire (x + w − uw/2, y + uh/8 + rA + h'1/2)-(x + w − uw/2 − w'3, y + uh/8 + rA + h'1/2)
∧ dot (x + uw/2, y + uh/8 + rA + h'1/2)
∧ dot (x + w − uw/2, y + uh/8 + rA + h'1/2)
∨ stubs
∨ child P2 (x + uw/2, y + uh/8, w'2, rA)
∨ child P0 (x + uw/2 + w'2, y + uh/8, cA, rA) side=S0
∨ child P3 (x + uw/2 + w'2 + cA, y + uh/8, w'3, rA)
∨ child P1 (x + uw/2 + w'2, y + uh/8 + rA, cA, h'1)
∨ child P4 (x + uw/2 + w'2, y + uh/8 + rA + h'1, cA, h'4) sliderDown=1 side=S1
∨ wire (xL, m)-(xL, y + h − uh/8)-(x + uw/2 + w'2 + cA/2, y + h − uh/8)
∨ wire (xR, m)-(xR, y + uh/8)-(x + uw/2 + w'2 + cA/2, y + uh/8)
∨ wire (x + uw/2, y + uh/8 + rA/2)-(x + uw/2, y + uh/8 + rA + h'1 + h'4/2)-(x + uw/2 + w'2, y + uh/8 + rA + h'1 + h'4/2)
∨ wire (x + w − uw/2, y + uh/8 + rA/2)-(x + w − uw/2, y + uh/8 + rA + h'1 + h'4/2)-(x + w − uw/2 − w'3, y + uh/8 + rA + h'1 + h'4/2)
∨ wire (x + uw/2, y + uh/8 + rA + h'1/2)-(x + uw/2 + w'2, y + uh/8 + rA + h'1/2)
∨ wire (x + w − uw/2, y + uh/8 + rA + h'1/2)-(x + w − uw/2 − w'3, y + uh/8 + rA + h'1/2)
∨ dot (x + uw/2, y + uh/8 + rA + h'1/2)
∨ dot (x + w − uw/2, y + uh/8 + rA + h'1/2)
connect L P0.S | R P4.S | P0.L P2.R | P0.R P3.L | P1.L P2.L P4.L | P1.R P3.R P4.R

pair 120 ┛ 6
pen 0
box max(W2, W4) + max(W0, W5, W1) + W3 + 1 ; max(H2, H3, H0) + max(H5, H4) + H1 + 0.25
name cA = max(w'2, w'4)
name cB = max(w'0, w'1, w'5)
name rA = max(h'0, h'2, h'3)
name rB = max(h'4, h'5)
∧ stubs
∧ child P2 (x + uw/2, y + uh/8, cA, rA)
∧ child P0 (x + uw/2 + cA, y + uh/8, cB, rA) side=S0
∧ child P3 (x + uw/2 + cA + cB, y + uh/8, w'3, rA)
∧ child P1 (x + uw/2 + cA, y + uh/8 + rA, cB, h'1)
∧ child P4 (x + uw/2, y + uh/8 + rA + h'1, cA, rB)
∧ child P5 (x + uw/2 + cA, y + uh/8 + rA + h'1, cB, rB) sliderDown=1 side=S1
∧ wire (xL, m)-(xL, y + uh/8)-(x + uw/2 + cA + cB/2, y + uh/8)
∧ wire (xR, m)-(xR, y + h − uh/8)-(x + uw/2 + cA + cB/2, y + h − uh/8)
∧ wire (x + uw/2, y + uh/8 + rA/2)-(x + uw/2, y + uh/8 + rA + h'1 + rB/2)
∧ wire (x + w − uw/2, y + uh/8 + rA/2)-(x + w − uw/2, y + uh/8 + rA + h'1 + rB/2)-(x + w − uw/2 − w'3, y + uh/8 + rA + h'1 + rB/2)
∧ wire (x + uw/2, y + uh/8 + rA + h'1/2)-(x + uw/2 + cA, y + uh/8 + rA + h'1/2)
∧ wire (x + w − uw/2, y + uh/8 + rA + h'1/2)-(x + w − uw/2 − w'3, y + uh/8 + rA + h'1/2)
∧ dot (x + uw/2, y + uh/8 + rA + h'1/2)
∧ dot (x + w − uw/2, y + uh/8 + rA + h'1/2)
∨ stubs
∨ child P2 (x + uw/2, y + uh/8, cA, rA)
∨ child P0 (x + uw/2 + cA, y + uh/8, cB, rA) side=S0
∨ child P3 (x + uw/2 + cA + cB, y + uh/8, w'3, rA)
∨ child P1 (x + uw/2 + cA, y + uh/8 + rA, cB, h'1)
∨ child P4 (x + uw/2, y + uh/8 + rA + h'1, cA, rB)
∨ child P5 (x + uw/2 + cA, y + uh/8 + rA + h'1, cB, rB) sliderDown=1 side=S1
∨ wire (xL, m)-(xL, y + h − uh/8)-(x + uw/2 + cA + cB/2, y + h − uh/8)
∨ wire (xR, m)-(xR, y + uh/8)-(x + uw/2 + cA + cB/2, y + uh/8)
∨ wire (x + uw/2, y + uh/8 + rA/2)-(x + uw/2, y + uh/8 + rA + h'1 + rB/2)
∨ wire (x + w − uw/2, y + uh/8 + rA/2)-(x + w − uw/2, y + uh/8 + rA + h'1 + rB/2)-(x + w − uw/2 − w'3, y + uh/8 + rA + h'1 + rB/2)
∨ wire (x + uw/2, y + uh/8 + rA + h'1/2)-(x + uw/2 + cA, y + uh/8 + rA + h'1/2)
∨ wire (x + w − uw/2, y + uh/8 + rA + h'1/2)-(x + w − uw/2 − w'3, y + uh/8 + rA + h'1/2)
∨ dot (x + uw/2, y + uh/8 + rA + h'1/2)
∨ dot (x + w − uw/2, y + uh/8 + rA + h'1/2)
connect L P0.S | R P5.S | P0.L P2.R | P0.R P3.L | P1.L P2.L P4.L | P1.R P3.R P5.R | P4.R P5.L

pair 121 ┓ 7
pen 0
box max(W2, W4) + max(W0, W6, W1) + max(W3, W5) + 1 ; max(H2, H3, H0) + max(H4, H5, H6) + H1 + 0.25
name cA = max(w'2, w'4)
name cB = max(w'0, w'1, w'6)
name rA = max(h'0, h'2, h'3)
name cC = max(w'3, w'5)
name rB = max(h'4, h'5, h'6)
∧ stubs
∧ child P2 (x + uw/2, y + uh/8, cA, rA)
∧ child P0 (x + uw/2 + cA, y + uh/8, cB, rA) side=S0
∧ child P3 (x + uw/2 + cA + cB, y + uh/8, cC, rA)
∧ child P1 (x + uw/2 + cA, y + uh/8 + rA, cB, h'1)
∧ child P4 (x + uw/2, y + uh/8 + rA + h'1, cA, rB)
∧ child P6 (x + uw/2 + cA, y + uh/8 + rA + h'1, cB, rB) sliderDown=1 side=S1
∧ child P5 (x + uw/2 + cA + cB, y + uh/8 + rA + h'1, cC, rB)
∧ wire (xL, m)-(xL, y + uh/8)-(x + uw/2 + cA + cB/2, y + uh/8)
∧ wire (xR, m)-(xR, y + h − uh/8)-(x + uw/2 + cA + cB/2, y + h − uh/8)
∧ wire (x + uw/2, y + uh/8 + rA/2)-(x + uw/2, y + uh/8 + rA + h'1 + rB/2)
∧ wire (x + w − uw/2, y + uh/8 + rA/2)-(x + w − uw/2, y + uh/8 + rA + h'1 + rB/2)
∧ wire (x + uw/2, y + uh/8 + rA + h'1/2)-(x + uw/2 + cA, y + uh/8 + rA + h'1/2)
∧ wire (x + w − uw/2, y + uh/8 + rA + h'1/2)-(x + w − uw/2 − cC, y + uh/8 + rA + h'1/2)
∧ dot (x + uw/2, y + uh/8 + rA + h'1/2)
∧ dot (x + w − uw/2, y + uh/8 + rA + h'1/2)
∨ stubs
∨ child P2 (x + uw/2, y + uh/8, cA, rA)
∨ child P0 (x + uw/2 + cA, y + uh/8, cB, rA) side=S0
∨ child P3 (x + uw/2 + cA + cB, y + uh/8, cC, rA)
∨ child P1 (x + uw/2 + cA, y + uh/8 + rA, cB, h'1)
∨ child P4 (x + uw/2, y + uh/8 + rA + h'1, cA, rB)
∨ child P6 (x + uw/2 + cA, y + uh/8 + rA + h'1, cB, rB) sliderDown=1 side=S1
∨ child P5 (x + uw/2 + cA + cB, y + uh/8 + rA + h'1, cC, rB)
∨ wire (xL, m)-(xL, y + h − uh/8)-(x + uw/2 + cA + cB/2, y + h − uh/8)
∨ wire (xR, m)-(xR, y + uh/8)-(x + uw/2 + cA + cB/2, y + uh/8)
∨ wire (x + uw/2, y + uh/8 + rA/2)-(x + uw/2, y + uh/8 + rA + h'1 + rB/2)
∨ wire (x + w − uw/2, y + uh/8 + rA/2)-(x + w − uw/2, y + uh/8 + rA + h'1 + rB/2)
∨ wire (x + uw/2, y + uh/8 + rA + h'1/2)-(x + uw/2 + cA, y + uh/8 + rA + h'1/2)
∨ wire (x + w − uw/2, y + uh/8 + rA + h'1/2)-(x + w − uw/2 − cC, y + uh/8 + rA + h'1/2)
∨ dot (x + uw/2, y + uh/8 + rA + h'1/2)
∨ dot (x + w − uw/2, y + uh/8 + rA + h'1/2)
connect L P0.S | R P6.S | P0.L P2.R | P0.R P3.L | P1.L P2.L P4.L | P1.R P3.R P5.R | P4.R P6.L | P5.L P6.R

pair 122 ┤ 3
pen 0
box max(W0, W1) + W2 + 0.75 ; H0 + H2 + H1 + 0.125
name cA = max(w'0, w'1)
∧ stubs
∧ child P0 (x + uw/2, y + uh/8, cA, h'0) side=S0
∧ child P1 (x + uw/2, y + uh/8 + h'0, cA, h'1)
∧ child P2 (x + uw/2 + cA, y + uh/8 + h'0 + h'1, w'2, h'2) side=S1
∧ wire (xL, m)-(xL, y + uh/8)-(x + uw/2 + cA/2, y + uh/8)
∧ wire (xR, y + h − h'2/2)-(xR, m)
∧ wire (x + uw/2 + cA, y + uh/8 + h'0/2)-(x + uw/2 + cA + w'2/2, y + uh/8 + h'0/2)-(x + uw/2 + cA + w'2/2, y + uh/8 + h'0 + h'1)
∧ wire (x + uw/2, y + uh/8 + h'0/2)-(x + uw/2, y + uh/8 + h'0 + h'1 + h'2/2)-(x + uw/2 + cA, y + uh/8 + h'0 + h'1 + h'2/2)
∧ wire (x + uw/2 + cA, y + uh/8 + h'0 + h'1/2)-(x + uw/2 + cA + w'2/2, y + uh/8 + h'0 + h'1/2)
∧ dot (x + uw/2, y + uh/8 + h'0 + h'1/2)
∧ dot (x + uw/2 + cA + w'2/2, y + uh/8 + h'0 + h'1/2)
∨ mirror P2, P0, P1
connect L P0.S | R P2.R | P0.L P1.L P2.L | P0.R P1.R P2.S

pair 123 ├ 4
pen 0
name A = max(H0, H2)
name M = max(W1, W0 + W2)
box M + W3 + 3/4 ; A + H1 + H3 + 1/8
∧ frame (y + uh/8, y + h − H3·uh/2)
∧ wire (x + uw/4, y + uh/8)-(cx0, y + uh/8)
∧ child P2 (x + uw/2, y + uh/8, W2·uw, A·uh)
∧ child P0 (x + uw/2 + W2·uw, y + uh/8, W0·uw, A·uh) side=S0
∧ wire (R0, cy0)-(cx3, cy0)
∧ wire (x + uw/2, cy0)-(x + uw/2, cy3)
∧ wire (cx3, cy0)-(cx3, Y3)
∧ child P1 (x + uw/2, y + uh/8 + A·uh, M·uw, H1·uh)
∧ wire (R1, cy1)-(cx3, cy1)
∧ child P3 (x + uw/2 + M·uw, y + uh/8 + (A + H1)·uh, W3·uw, H3·uh) side=S1
∧ wire (x + uw/2, cy3)-(R1, cy3)
∧ dot (x + uw/2, cy1)
∧ dot (cx3, cy1)
∨ frame (y + h − H3·uh/2, y + uh/8)
∨ wire (x + w − uw/4, y + uh/8)-(cx0, y + uh/8)
∨ child P3 (x + uw/4, y + uh/8 + (A + H1)·uh, W3·uw, H3·uh) side=toggle(S1)
∨ wire (R3, cy3)-(x + w − uw/2, cy3)
∨ child P0 (x + uw/4 + W3·uw, y + uh/8, W0·uw, A·uh) side=toggle(S0)
∨ child opp(P2) (x + uw/4 + (W0 + W3)·uw, y + uh/8, W2·uw, A·uh)
∨ wire (cx3, cy0)-(R3, cy0)
∨ when w'0 + w'2 − M·uw < −1e-7 : wire (R2, cy0)-(R1, cy0)
∨ wire (cx3, cy0)-(cx3, Y3)
∨ wire (x + w − uw/2, cy0)-(x + w − uw/2, y + h − H3·uh/2)
∨ child opp(P1) (x + uw/4 + W3·uw, y + uh/8 + A·uh, M·uw, H1·uh)
∨ wire (cx3, cy1)-(R3, cy1)
∨ dot (cx3, cy1)
∨ dot (x + w − uw/2, cy1)
connect L P0.S | P0.L P2.R | P0.R P1.R P3.S | P1.L P2.L P3.L | P3.R R

pair 124 ┥ 4
pen 0
name A = max(H0, H2)
name M = max(W1, W0 + W2)
box M + W3 + 3/4 ; A + H1 + H3 + 1/8
∧ frame (y + uh/8, y + h − H3·uh/2)
∧ wire (x + uw/4, y + uh/8)-(cx0, y + uh/8)
∧ child P0 (x + uw/2, y + uh/8, W0·uw, A·uh) side=S0
∧ child P2 (x + uw/2 + W0·uw, y + uh/8, W2·uw, A·uh)
∧ wire (R2, cy0)-(cx3, cy0)
∧ wire (x + uw/2, cy0)-(x + uw/2, cy3)
∧ wire (cx3, cy0)-(cx3, Y3)
∧ child P1 (x + uw/2, y + uh/8 + A·uh, M·uw, H1·uh)
∧ wire (R1, cy1)-(cx3, cy1)
∧ child P3 (x + uw/2 + M·uw, y + uh/8 + (A + H1)·uh, W3·uw, H3·uh) side=S1
∧ wire (x + uw/2, cy3)-(R1, cy3)
∧ dot (x + uw/2, cy1)
∧ dot (cx3, cy1)
∨ frame (y + h − H3·uh/2, y + uh/8)
∨ wire (x + w − uw/4, y + uh/8)-(cx0, y + uh/8)
∨ child P3 (x + uw/4, y + uh/8 + (A + H1)·uh, W3·uw, H3·uh) side=toggle(S1)
∨ wire (R3, cy3)-(x + w − uw/2, cy3)
∨ child opp(P2) (x + uw/4 + W3·uw, y + uh/8, W2·uw, A·uh)
∨ child P0 (x + uw/4 + (W2 + W3)·uw, y + uh/8, W0·uw, A·uh) side=toggle(S0)
∨ wire (cx3, cy0)-(R3, cy0)
∨ when w'0 + w'2 − M·uw < −1e-7 : wire (R0, cy0)-(R1, cy0)
∨ wire (cx3, cy0)-(cx3, Y3)
∨ wire (x + w − uw/2, cy0)-(x + w − uw/2, y + h − H3·uh/2)
∨ child opp(P1) (x + uw/4 + W3·uw, y + uh/8 + A·uh, M·uw, H1·uh)
∨ wire (cx3, cy1)-(R3, cy1)
∨ dot (cx3, cy1)
∨ dot (x + w − uw/2, cy1)
connect L P0.S | P0.L P1.L P3.L | P0.R P2.L | P1.R P2.R P3.S | P3.R R

pair 125 ┝ 4
pen 0
name M = max(W0, W1, W2)
name A = max(H2, H3)
box M + W3 + 3/4 ; A + H0 + H1 + 1/8
∧ frame (y + uh/8, y + h − A·uh/2)
∧ wire (x + uw/4, y + uh/8)-(cx0, y + uh/8)
∧ child P0 (x + uw/2, y + uh/8, M·uw, H0·uh) side=S0
∧ wire (R0, cy0)-(cx3, cy0)
∧ wire (x + uw/2, cy0)-(x + uw/2, y + h − A·uh/2)
∧ wire (cx3, cy0)-(cx3, Y3)
∧ child P1 (x + uw/2, y + uh/8 + H0·uh, M·uw, H1·uh)
∧ wire (R0, cy1)-(cx3, cy1)
∧ child P2 (x + uw/2, y + uh/8 + (H0 + H1)·uh, M·uw, A·uh)
∧ child P3 (x + uw/2 + M·uw, y + uh/8 + (H0 + H1)·uh, W3·uw, A·uh) side=S1
∧ dot (x + uw/2, cy1)
∧ dot (cx3, cy1)
∨ mirror P3, P2, P0, P1
connect L P0.S | P0.L P1.L P2.L | P0.R P1.R P3.S | P2.R P3.L | P3.R R

pair 126 ┦ 4
pen 0
name M = max(W0, W1)
name A = max(H1, H2)
box M + W2 + W3 + 3/4 ; A + H0 + H3 + 1/8
∧ frame (y + uh/8, y + h − H3·uh/2)
∧ wire (x + uw/4, y + uh/8)-(cx0, y + uh/8)
∧ child P0 (x + uw/2, y + uh/8, M·uw, H0·uh) side=S0
∧ wire (x + uw/2, cy0)-(x + uw/2, y + h − H3·uh/2)
∧ wire (R0, cy0)-(R0, cy1)
∧ child P1 (x + uw/2, y + uh/8 + H0·uh, M·uw, A·uh)
∧ child P2 (x + uw/2 + M·uw, y + uh/8 + H0·uh, W2·uw, A·uh)
∧ wire (R2, cy1)-(cx3, cy1)-(cx3, Y3)
∧ child P3 (x + uw/2 + (M + W2)·uw, y + uh/8 + (A + H0)·uh, W3·uw, H3·uh) side=S1
∧ wire (x + uw/2, cy3)-(R2, cy3)
∧ dot (x + uw/2, cy1)
∧ dot (R0, cy1)
∨ mirror P3, P2, P0, P1
connect L P0.S | P0.L P1.L P3.L | P0.R P1.R P2.L | P2.R P3.S | P3.R R

pair 127 ┞ 5
pen 0
name A = max(H0, H2, H3)
name M = max(W1, W0 + W2 + W3)
box M + W4 + 3/4 ; A + H1 + H4 + 1/8
∧ frame (y + uh/8, y + h − H4·uh/2)
∧ wire (x + uw/4, y + uh/8)-(cx0, y + uh/8)
∧ child P2 (x + uw/2, y + uh/8, W2·uw, A·uh)
∧ child P0 (x + uw/2 + W2·uw, y + uh/8, W0·uw, A·uh) side=S0
∧ child P3 (x + uw/2 + (W0 + W2)·uw, y + uh/8, W3·uw, A·uh)
∧ wire (R3, cy0)-(cx4, cy0)
∧ wire (x + uw/2, cy0)-(x + uw/2, y + h − H4·uh/2)
∧ wire (cx4, cy0)-(cx4, Y4)
∧ child P1 (x + uw/2, y + uh/8 + A·uh, M·uw, H1·uh)
∧ wire (R1, cy1)-(cx4, cy1)
∧ child P4 (x + uw/2 + M·uw, y + uh/8 + (A + H1)·uh, W4·uw, H4·uh) side=S1
∧ wire (x + uw/2, cy4)-(R1, cy4)
∧ dot (x + uw/2, cy1)
∧ dot (cx4, cy1)
∨ frame (y + h − H4·uh/2, y + uh/8)
∨ wire (x + w − uw/4, y + uh/8)-(cx0, y + uh/8)
∨ child P4 (x + uw/4, y + uh/8 + (A + H1)·uh, W4·uw, H4·uh) side=toggle(S1)
∨ wire (R4, cy4)-(x + w − uw/2, cy4)
∨ child opp(P3) (x + uw/4 + W4·uw, y + uh/8, W3·uw, A·uh)
∨ child P0 (x + uw/4 + (W3 + W4)·uw, y + uh/8, W0·uw, A·uh) side=toggle(S0)
∨ child opp(P2) (x + uw/4 + (W0 + W3 + W4)·uw, y + uh/8, W2·uw, A·uh)
∨ wire (cx4, cy0)-(R4, cy0)
∨ when w'0 + w'2 + w'3 − M·uw < −1e-7 : wire (R2, cy0)-(R1, cy0)
∨ wire (cx4, cy0)-(cx4, Y4)
∨ wire (x + w − uw/2, cy0)-(x + w − uw/2, y + h − H4·uh/2)
∨ child opp(P1) (x + uw/4 + W4·uw, y + uh/8 + A·uh, M·uw, H1·uh)
∨ wire (cx4, cy1)-(R4, cy1)
∨ dot (cx4, cy1)
∨ dot (x + w − uw/2, cy1)
connect L P0.S | P0.L P2.R | P0.R P3.L | P1.L P2.L P4.L | P1.R P3.R P4.S | P4.R R

pair 128 ┧ 5
pen 0
name A = max(H0, H2)
name M = max(W0 + W2, W1, W3)
name B = max(H3, H4)
box M + W4 + 3/4 ; A + B + H1 + 1/8
∧ frame (y + uh/8, y + h − B·uh/2)
∧ wire (x + uw/4, y + uh/8)-(cx0, y + uh/8)
∧ child P2 (x + uw/2, y + uh/8, W2·uw, A·uh)
∧ child P0 (x + uw/2 + W2·uw, y + uh/8, W0·uw, A·uh) side=S0
∧ wire (R0, cy0)-(cx4, cy0)
∧ wire (x + uw/2, cy0)-(x + uw/2, y + h − B·uh/2)
∧ wire (cx4, cy0)-(cx4, Y4)
∧ child P1 (x + uw/2, y + uh/8 + A·uh, M·uw, H1·uh)
∧ wire (R1, cy1)-(cx4, cy1)
∧ child P3 (x + uw/2, y + uh/8 + (A + H1)·uh, M·uw, B·uh)
∧ child P4 (x + uw/2 + M·uw, y + uh/8 + (A + H1)·uh, W4·uw, B·uh) side=S1
∧ dot (x + uw/2, cy1)
∧ dot (cx4, cy1)
∨ frame (y + h − B·uh/2, y + uh/8)
∨ wire (x + w − uw/4, y + uh/8)-(cx0, y + uh/8)
∨ child P4 (x + uw/4, y + uh/8 + (A + H1)·uh, W4·uw, B·uh) side=toggle(S1)
∨ child opp(P3) (x + uw/4 + W4·uw, y + uh/8 + (A + H1)·uh, M·uw, B·uh)
∨ child P0 (x + uw/4 + W4·uw, y + uh/8, W0·uw, A·uh) side=toggle(S0)
∨ child opp(P2) (x + uw/4 + (W0 + W4)·uw, y + uh/8, W2·uw, A·uh)
∨ wire (cx4, cy0)-(R4, cy0)
∨ when w'0 + w'2 − M·uw < −1e-7 : wire (R2, cy0)-(R1, cy0)
∨ wire (cx4, cy0)-(cx4, Y4)
∨ wire (x + w − uw/2, cy0)-(x + w − uw/2, y + h − B·uh/2)
∨ child opp(P1) (x + uw/4 + W4·uw, y + uh/8 + A·uh, M·uw, H1·uh)
∨ wire (cx4, cy1)-(R4, cy1)
∨ dot (cx4, cy1)
∨ dot (x + w − uw/2, cy1)
connect L P0.S | P0.L P2.R | P0.R P1.R P4.S | P1.L P2.L P3.L | P3.R P4.L | P4.R R

pair 129 ┟ 5
pen 0
name A = max(H0, H2)
name M = max(W0 + W2, W1)
name B = max(H1, H3)
box M + W3 + W4 + 3/4 ; A + B + H4 + 1/8
∧ frame (y + uh/8, y + h − H4·uh/2)
∧ wire (x + uw/4, y + uh/8)-(cx0, y + uh/8)
∧ child P2 (x + uw/2, y + uh/8, W2·uw, A·uh)
∧ child P0 (x + uw/2 + W2·uw, y + uh/8, W0·uw, A·uh) side=S0
∧ when w'0 + w'2 − M·uw < −1e-7 : wire (R0, cy0)-(R1, cy0)
∧ wire (x + uw/2, cy0)-(x + uw/2, y + h − H4·uh/2)
∧ wire (R1, cy0)-(R1, cy1)
∧ child P1 (x + uw/2, y + uh/8 + A·uh, M·uw, B·uh)
∧ child P3 (x + uw/2 + M·uw, y + uh/8 + A·uh, W3·uw, B·uh)
∧ wire (R3, cy1)-(cx4, cy1)-(cx4, Y4)
∧ child P4 (x + uw/2 + (M + W3)·uw, y + uh/8 + (A + B)·uh, W4·uw, H4·uh) side=S1
∧ wire (x + uw/2, cy4)-(R3, cy4)
∧ dot (x + uw/2, cy1)
∧ dot (R1, cy1)
∨ frame (y + h − H4·uh/2, y + uh/8)
∨ wire (x + w − uw/4, y + uh/8)-(cx0, y + uh/8)
∨ child P4 (x + uw/4, y + uh/8 + (A + B)·uh, W4·uw, H4·uh) side=toggle(S1)
∨ wire (R4, cy4)-(x + w − uw/2, cy4)
∨ child opp(P3) (x + uw/4 + W4·uw, y + uh/8 + A·uh, W3·uw, B·uh)
∨ child P0 (x + uw/4 + (W3 + W4)·uw, y + uh/8, W0·uw, A·uh) side=toggle(S0)
∨ child opp(P2) (x + uw/4 + (W0 + W3 + W4)·uw, y + uh/8, W2·uw, A·uh)
∨ when w'0 + w'2 − M·uw < −1e-7 : wire (R2, cy0)-(R1, cy0)
∨ wire (R3, cy0)-(R3, cy1)
∨ wire (x + w − uw/2, cy0)-(x + w − uw/2, y + h − H4·uh/2)
∨ child opp(P1) (x + uw/4 + (W3 + W4)·uw, y + uh/8 + A·uh, M·uw, B·uh)
∨ wire (cx4, cy1)-(R4, cy1)
∨ wire (cx4, cy1)-(cx4, Y4)
∨ dot (R3, cy1)
∨ dot (x + w − uw/2, cy1)
connect L P0.S | P0.L P2.R | P0.R P1.R P3.L | P1.L P2.L P4.L | P3.R P4.S | P4.R R

pair 130 ┨ 5
pen 0
name A = max(H0, H2)
name M = max(W0 + W2, W1, W3)
name B = max(H3, H4)
box M + W4 + 3/4 ; A + B + H1 + 1/8
∧ frame (y + uh/8, y + h − B·uh/2)
∧ wire (x + uw/4, y + uh/8)-(cx0, y + uh/8)
∧ child P0 (x + uw/2, y + uh/8, W0·uw, A·uh) side=S0
∧ child P2 (x + uw/2 + W0·uw, y + uh/8, W2·uw, A·uh)
∧ wire (R2, cy0)-(cx4, cy0)
∧ wire (x + uw/2, cy0)-(x + uw/2, y + h − B·uh/2)
∧ wire (cx4, cy0)-(cx4, Y4)
∧ child P1 (x + uw/2, y + uh/8 + A·uh, M·uw, H1·uh)
∧ wire (R1, cy1)-(cx4, cy1)
∧ child P3 (x + uw/2, y + uh/8 + (A + H1)·uh, M·uw, B·uh)
∧ child P4 (x + uw/2 + M·uw, y + uh/8 + (A + H1)·uh, W4·uw, B·uh) side=S1
∧ dot (x + uw/2, cy1)
∧ dot (cx4, cy1)
∨ frame (y + h − B·uh/2, y + uh/8)
∨ wire (x + w − uw/4, y + uh/8)-(cx0, y + uh/8)
∨ child P4 (x + uw/4, y + uh/8 + (A + H1)·uh, W4·uw, B·uh) side=toggle(S1)
∨ child opp(P3) (x + uw/4 + W4·uw, y + uh/8 + (A + H1)·uh, M·uw, B·uh)
∨ child opp(P2) (x + uw/4 + W4·uw, y + uh/8, W2·uw, A·uh)
∨ child P0 (x + uw/4 + (W2 + W4)·uw, y + uh/8, W0·uw, A·uh) side=toggle(S0)
∨ wire (cx4, cy0)-(R4, cy0)
∨ when w'0 + w'2 − M·uw < −1e-7 : wire (R0, cy0)-(R1, cy0)
∨ wire (cx4, cy0)-(cx4, Y4)
∨ wire (x + w − uw/2, cy0)-(x + w − uw/2, y + h − B·uh/2)
∨ child opp(P1) (x + uw/4 + W4·uw, y + uh/8 + A·uh, M·uw, H1·uh)
∨ wire (cx4, cy1)-(R4, cy1)
∨ dot (cx4, cy1)
∨ dot (x + w − uw/2, cy1)
connect L P0.S | P0.L P1.L P3.L | P0.R P2.L | P1.R P2.R P4.S | P3.R P4.L | P4.R R

pair 131 ┠ 5
pen 0
name A = max(H0, H2)
name M = max(W0 + W2, W1)
name B = max(H1, H3)
box M + W3 + W4 + 3/4 ; A + B + H4 + 1/8
∧ frame (y + uh/8, y + h − H4·uh/2)
∧ wire (x + uw/4, y + uh/8)-(cx0, y + uh/8)
∧ child P0 (x + uw/2, y + uh/8, W0·uw, A·uh) side=S0
∧ child P2 (x + uw/2 + W0·uw, y + uh/8, W2·uw, A·uh)
∧ when w'0 + w'2 − M·uw < −1e-7 : wire (R2, cy0)-(R1, cy0)
∧ wire (x + uw/2, cy0)-(x + uw/2, y + h − H4·uh/2)
∧ wire (R1, cy0)-(R1, cy1)
∧ child P1 (x + uw/2, y + uh/8 + A·uh, M·uw, B·uh)
∧ child P3 (x + uw/2 + M·uw, y + uh/8 + A·uh, W3·uw, B·uh)
∧ wire (R3, cy1)-(cx4, cy1)-(cx4, Y4)
∧ child P4 (x + uw/2 + (M + W3)·uw, y + uh/8 + (A + B)·uh, W4·uw, H4·uh) side=S1
∧ wire (x + uw/2, cy4)-(R3, cy4)
∧ dot (x + uw/2, cy1)
∧ dot (R1, cy1)
∨ frame (y + h − H4·uh/2, y + uh/8)
∨ wire (x + w − uw/4, y + uh/8)-(cx0, y + uh/8)
∨ child P4 (x + uw/4, y + uh/8 + (A + B)·uh, W4·uw, H4·uh) side=toggle(S1)
∨ wire (R4, cy4)-(x + w − uw/2, cy4)
∨ child opp(P3) (x + uw/4 + W4·uw, y + uh/8 + A·uh, W3·uw, B·uh)
∨ child opp(P2) (x + uw/4 + (W3 + W4)·uw, y + uh/8, W2·uw, A·uh)
∨ child P0 (x + uw/4 + (W2 + W3 + W4)·uw, y + uh/8, W0·uw, A·uh) side=toggle(S0)
∨ when w'0 + w'2 − M·uw < −1e-7 : wire (R0, cy0)-(R1, cy0)
∨ wire (R3, cy0)-(R3, cy1)
∨ wire (x + w − uw/2, cy0)-(x + w − uw/2, y + h − H4·uh/2)
∨ child opp(P1) (x + uw/4 + (W3 + W4)·uw, y + uh/8 + A·uh, M·uw, B·uh)
∨ wire (cx4, cy1)-(R4, cy1)
∨ wire (cx4, cy1)-(cx4, Y4)
∨ dot (R3, cy1)
∨ dot (x + w − uw/2, cy1)
connect L P0.S | P0.L P1.L P4.L | P0.R P2.L | P1.R P2.R P3.L | P3.R P4.S | P4.R R

pair 132 ┩ 5
pen 0
name M = max(W0, W1, W2)
name A = max(H1, H3)
name B = max(H2, H4)
box M + W3 + W4 + 3/4 ; A + B + H0 + 1/8
∧ frame (y + uh/8, y + h − B·uh/2)
∧ wire (x + uw/4, y + uh/8)-(cx0, y + uh/8)
∧ child P0 (x + uw/2, y + uh/8, M·uw, H0·uh) side=S0
∧ wire (x + uw/2, cy0)-(x + uw/2, y + h − B·uh/2)
∧ wire (R0, cy0)-(R0, cy1)
∧ child P1 (x + uw/2, y + uh/8 + H0·uh, M·uw, A·uh)
∧ child P2 (x + uw/2, y + uh/8 + (A + H0)·uh, M·uw, B·uh)
∧ wire (R0, y + h − B·uh/2)-(R3, y + h − B·uh/2)
∧ child P3 (x + uw/2 + M·uw, y + uh/8 + H0·uh, W3·uw, A·uh)
∧ wire (R3, cy1)-(cx4, cy1)-(cx4, Y4)
∧ child P4 (x + uw/2 + (M + W3)·uw, y + uh/8 + (A + H0)·uh, W4·uw, B·uh) side=S1
∧ dot (x + uw/2, cy1)
∧ dot (R0, cy1)
∨ mirror P4, P2, P3, P0, P1
connect L P0.S | P0.L P1.L P2.L | P0.R P1.R P3.L | P2.R P4.L | P3.R P4.S | P4.R R

pair 133 ┡ 6
pen 0
name A = max(H0, H2, H3)
name M = max(W0 + W2 + W3, W1, W4)
name B = max(H4, H5)
box M + W5 + 3/4 ; A + B + H1 + 1/8
∧ frame (y + uh/8, y + h − B·uh/2)
∧ wire (x + uw/4, y + uh/8)-(cx0, y + uh/8)
∧ child P2 (x + uw/2, y + uh/8, W2·uw, A·uh)
∧ child P0 (x + uw/2 + W2·uw, y + uh/8, W0·uw, A·uh) side=S0
∧ child P3 (x + uw/2 + (W0 + W2)·uw, y + uh/8, W3·uw, A·uh)
∧ wire (R3, cy0)-(cx5, cy0)
∧ wire (x + uw/2, cy0)-(x + uw/2, y + h − B·uh/2)
∧ wire (cx5, cy0)-(cx5, Y5)
∧ child P1 (x + uw/2, y + uh/8 + A·uh, M·uw, H1·uh)
∧ wire (R1, cy1)-(cx5, cy1)
∧ child P4 (x + uw/2, y + uh/8 + (A + H1)·uh, M·uw, B·uh)
∧ child P5 (x + uw/2 + M·uw, y + uh/8 + (A + H1)·uh, W5·uw, B·uh) side=S1
∧ dot (x + uw/2, cy1)
∧ dot (cx5, cy1)
∨ frame (y + h − B·uh/2, y + uh/8)
∨ wire (x + w − uw/4, y + uh/8)-(cx0, y + uh/8)
∨ child P5 (x + uw/4, y + uh/8 + (A + H1)·uh, W5·uw, B·uh) side=toggle(S1)
∨ child opp(P4) (x + uw/4 + W5·uw, y + uh/8 + (A + H1)·uh, M·uw, B·uh)
∨ child opp(P3) (x + uw/4 + W5·uw, y + uh/8, W3·uw, A·uh)
∨ child P0 (x + uw/4 + (W3 + W5)·uw, y + uh/8, W0·uw, A·uh) side=toggle(S0)
∨ child opp(P2) (x + uw/4 + (W0 + W3 + W5)·uw, y + uh/8, W2·uw, A·uh)
∨ wire (cx5, cy0)-(R5, cy0)
∨ when w'0 + w'2 + w'3 − M·uw < −1e-7 : wire (R2, cy0)-(R1, cy0)
∨ wire (cx5, cy0)-(cx5, Y5)
∨ wire (x + w − uw/2, cy0)-(x + w − uw/2, y + h − B·uh/2)
∨ child opp(P1) (x + uw/4 + W5·uw, y + uh/8 + A·uh, M·uw, H1·uh)
∨ wire (cx5, cy1)-(R5, cy1)
∨ dot (cx5, cy1)
∨ dot (x + w − uw/2, cy1)
connect L P0.S | P0.L P2.R | P0.R P3.L | P1.L P2.L P4.L | P1.R P3.R P5.S | P4.R P5.L | P5.R R

pair 134 ┪ 6
pen 0
name A = max(H0, H2, H3)
name M = max(W0 + W2 + W3, W1)
name B = max(H1, H4)
box M + W4 + W5 + 3/4 ; A + B + H5 + 1/8
∧ frame (y + uh/8, y + h − H5·uh/2)
∧ wire (x + uw/4, y + uh/8)-(cx0, y + uh/8)
∧ child P2 (x + uw/2, y + uh/8, W2·uw, A·uh)
∧ child P0 (x + uw/2 + W2·uw, y + uh/8, W0·uw, A·uh) side=S0
∧ child P3 (x + uw/2 + (W0 + W2)·uw, y + uh/8, W3·uw, A·uh)
∧ when w'0 + w'2 + w'3 − M·uw < −1e-7 : wire (R3, cy0)-(R1, cy0)
∧ wire (x + uw/2, cy0)-(x + uw/2, y + h − H5·uh/2)
∧ wire (R1, cy0)-(R1, cy1)
∧ child P1 (x + uw/2, y + uh/8 + A·uh, M·uw, B·uh)
∧ child P4 (x + uw/2 + M·uw, y + uh/8 + A·uh, W4·uw, B·uh)
∧ wire (R4, cy1)-(cx5, cy1)-(cx5, Y5)
∧ child P5 (x + uw/2 + (M + W4)·uw, y + uh/8 + (A + B)·uh, W5·uw, H5·uh) side=S1
∧ wire (x + uw/2, y + h − H5·uh/2)-(R4, y + h − H5·uh/2)
∧ dot (x + uw/2, cy1)
∧ dot (R1, cy1)
∨ frame (y + h − H5·uh/2, y + uh/8)
∨ wire (x + w − uw/4, y + uh/8)-(cx0, y + uh/8)
∨ child P5 (x + uw/4, y + uh/8 + (A + B)·uh, W5·uw, H5·uh) side=toggle(S1)
∨ wire (R5, y + h − H5·uh/2)-(x + w − uw/2, y + h − H5·uh/2)
∨ child opp(P4) (x + uw/4 + W5·uw, y + uh/8 + A·uh, W4·uw, B·uh)
∨ child opp(P3) (x + uw/4 + (W4 + W5)·uw, y + uh/8, W3·uw, A·uh)
∨ child P0 (x + uw/4 + (W3 + W4 + W5)·uw, y + uh/8, W0·uw, A·uh) side=toggle(S0)
∨ child opp(P2) (x + uw/4 + (W0 + W3 + W4 + W5)·uw, y + uh/8, W2·uw, A·uh)
∨ when w'0 + w'2 + w'3 − M·uw < −1e-7 : wire (R2, cy0)-(R1, cy0)
∨ wire (R4, cy0)-(R4, cy1)
∨ wire (x + w − uw/2, cy0)-(x + w − uw/2, y + h − H5·uh/2)
∨ child opp(P1) (x + uw/4 + (W4 + W5)·uw, y + uh/8 + A·uh, M·uw, B·uh)
∨ wire (cx5, cy1)-(R5, cy1)
∨ wire (cx5, cy1)-(cx5, Y5)
∨ dot (R4, cy1)
∨ dot (x + w − uw/2, cy1)
connect L P0.S | P0.L P2.R | P0.R P3.L | P1.L P2.L P5.L | P1.R P3.R P4.L | P4.R P5.S | P5.R R

pair 135 ┢ 6
pen 0
name A = max(H0, H2)
name M = max(W0 + W2, W1, W3)
name B = max(H1, H4)
name C = max(H3, H5)
box M + W4 + W5 + 3/4 ; A + B + C + 1/8
stubs first
∧ frame (y + uh/8, y + h − C·uh/2)
∧ wire (x + uw/4, y + uh/8)-(cx0, y + uh/8)
∧ child P2 (x + uw/2, y + uh/8, W2·uw, A·uh)
∧ child P0 (x + uw/2 + W2·uw, y + uh/8, W0·uw, A·uh) side=S0
∧ when w'0 + w'2 − M·uw < −1e-7 : wire (R0, cy0)-(R1, cy0)
∧ wire (x + uw/2, cy0)-(x + uw/2, y + h − C·uh/2)
∧ wire (R1, cy0)-(R1, cy1)
∧ child P1 (x + uw/2, y + uh/8 + A·uh, M·uw, B·uh)
∧ child P4 (x + uw/2 + M·uw, y + uh/8 + A·uh, W4·uw, B·uh)
∧ wire (R4, cy1)-(cx5, cy1)-(cx5, Y5)
∧ child P3 (x + uw/2, y + uh/8 + (A + B)·uh, M·uw, C·uh)
∧ child P5 (x + uw/2 + (M + W4)·uw, y + uh/8 + (A + B)·uh, W5·uw, C·uh) side=S1
∧ wire (R1, cy3)-(R4, cy3)
∧ dot (x + uw/2, cy1)
∧ dot (R1, cy1)
∨ frame (y + h − C·uh/2, y + uh/8)
∨ wire (x + w − uw/4, y + uh/8)-(cx0, y + uh/8)
∨ child P5 (x + uw/4, y + uh/8 + (A + B)·uh, W5·uw, C·uh) side=toggle(S1)
∨ wire (R5, y + h − C·uh/2)-(R4, y + h − C·uh/2)
∨ child opp(P3) (x + uw/4 + (W4 + W5)·uw, y + uh/8 + (A + B)·uh, M·uw, C·uh)
∨ child opp(P4) (x + uw/4 + W5·uw, y + uh/8 + A·uh, W4·uw, B·uh)
∨ child P0 (x + uw/4 + (W4 + W5)·uw, y + uh/8, W0·uw, A·uh) side=toggle(S0)
∨ child opp(P2) (x + uw/4 + (W0 + W4 + W5)·uw, y + uh/8, W2·uw, A·uh)
∨ when w'0 + w'2 − M·uw < −1e-7 : wire (R2, cy0)-(R1, cy0)
∨ wire (R4, cy0)-(R4, cy1)
∨ wire (x + w − uw/2, cy0)-(x + w − uw/2, y + h − C·uh/2)
∨ child opp(P1) (x + uw/4 + (W4 + W5)·uw, y + uh/8 + A·uh, M·uw, B·uh)
∨ wire (cx5, cy1)-(R5, cy1)
∨ wire (cx5, cy1)-(cx5, Y5)
∨ dot (R4, cy1)
∨ dot (x + w − uw/2, cy1)
connect L P0.S | P0.L P2.R | P0.R P1.R P4.L | P1.L P2.L P3.L | P3.R P5.L | P4.R P5.S | P5.R R

pair 136 ┫ 6
pen 0
name A = max(H0, H2)
name M = max(W0 + W2, W1, W3)
name B = max(H1, H4)
name C = max(H3, H5)
box M + W4 + W5 + 3/4 ; A + B + C + 1/8
stubs first
∧ frame (y + uh/8, y + h − C·uh/2)
∧ wire (x + uw/4, y + uh/8)-(cx0, y + uh/8)
∧ child P0 (x + uw/2, y + uh/8, W0·uw, A·uh) side=S0
∧ child P2 (x + uw/2 + W0·uw, y + uh/8, W2·uw, A·uh)
∧ when w'0 + w'2 − M·uw < −1e-7 : wire (R2, cy0)-(R1, cy0)
∧ wire (x + uw/2, cy0)-(x + uw/2, y + h − C·uh/2)
∧ wire (R1, cy0)-(R1, cy1)
∧ child P1 (x + uw/2, y + uh/8 + A·uh, M·uw, B·uh)
∧ child P4 (x + uw/2 + M·uw, y + uh/8 + A·uh, W4·uw, B·uh)
∧ wire (R4, cy1)-(cx5, cy1)-(cx5, Y5)
∧ child P3 (x + uw/2, y + uh/8 + (A + B)·uh, M·uw, C·uh)
∧ child P5 (x + uw/2 + (M + W4)·uw, y + uh/8 + (A + B)·uh, W5·uw, C·uh) side=S1
∧ wire (R1, cy3)-(R4, cy3)
∧ dot (x + uw/2, cy1)
∧ dot (R1, cy1)
∨ frame (y + h − C·uh/2, y + uh/8)
∨ wire (x + w − uw/4, y + uh/8)-(cx0, y + uh/8)
∨ child P5 (x + uw/4, y + uh/8 + (A + B)·uh, W5·uw, C·uh) side=toggle(S1)
∨ wire (R5, y + h − C·uh/2)-(R4, y + h − C·uh/2)
∨ child opp(P3) (x + uw/4 + (W4 + W5)·uw, y + uh/8 + (A + B)·uh, M·uw, C·uh)
∨ child opp(P4) (x + uw/4 + W5·uw, y + uh/8 + A·uh, W4·uw, B·uh)
∨ child opp(P2) (x + uw/4 + (W4 + W5)·uw, y + uh/8, W2·uw, A·uh)
∨ child P0 (x + uw/4 + (W2 + W4 + W5)·uw, y + uh/8, W0·uw, A·uh) side=toggle(S0)
∨ when w'0 + w'2 − M·uw < −1e-7 : wire (R0, cy0)-(R1, cy0)
∨ wire (R4, cy0)-(R4, cy1)
∨ wire (x + w − uw/2, cy0)-(x + w − uw/2, y + h − C·uh/2)
∨ child opp(P1) (x + uw/4 + (W4 + W5)·uw, y + uh/8 + A·uh, M·uw, B·uh)
∨ wire (cx5, cy1)-(R5, cy1)
∨ wire (cx5, cy1)-(cx5, Y5)
∨ dot (R4, cy1)
∨ dot (x + w − uw/2, cy1)
connect L P0.S | P0.L P1.L P3.L | P0.R P2.L | P1.R P2.R P4.L | P3.R P5.L | P4.R P5.S | P5.R R

pair 137 ┣ 7
pen 0
name A = max(H0, H2, H3)
name M = max(W0 + W2 + W3, W1, W4)
name B = max(H1, H5)
name C = max(H4, H6)
box M + W5 + W6 + 3/4 ; A + B + C + 1/8
stubs first
∧ frame (y + uh/8, y + h − C·uh/2)
∧ wire (x + uw/4, y + uh/8)-(cx0, y + uh/8)
∧ child P2 (x + uw/2, y + uh/8, W2·uw, A·uh)
∧ child P0 (x + uw/2 + W2·uw, y + uh/8, W0·uw, A·uh) side=S0
∧ child P3 (x + uw/2 + (W0 + W2)·uw, y + uh/8, W3·uw, A·uh)
∧ when w'0 + w'2 + w'3 − M·uw < −1e-7 : wire (R3, cy0)-(R1, cy0)
∧ wire (x + uw/2, cy0)-(x + uw/2, y + h − C·uh/2)
∧ wire (R1, cy0)-(R1, cy1)
∧ child P1 (x + uw/2, y + uh/8 + A·uh, M·uw, B·uh)
∧ child P5 (x + uw/2 + M·uw, y + uh/8 + A·uh, W5·uw, B·uh)
∧ wire (R5, cy1)-(cx6, cy1)-(cx6, Y6)
∧ child P4 (x + uw/2, y + uh/8 + (A + B)·uh, M·uw, C·uh)
∧ child P6 (x + uw/2 + (M + W5)·uw, y + uh/8 + (A + B)·uh, W6·uw, C·uh) side=S1
∧ wire (R1, y + h − C·uh/2)-(R5, y + h − C·uh/2)
∧ dot (x + uw/2, cy1)
∧ dot (R1, cy1)
∨ frame (y + h − C·uh/2, y + uh/8)
∨ wire (x + w − uw/4, y + uh/8)-(cx0, y + uh/8)
∨ child P6 (x + uw/4, y + uh/8 + (A + B)·uh, W6·uw, C·uh) side=toggle(S1)
∨ wire (R6, y + h − C·uh/2)-(R5, y + h − C·uh/2)
∨ child opp(P4) (x + uw/4 + (W5 + W6)·uw, y + uh/8 + (A + B)·uh, M·uw, C·uh)
∨ child opp(P5) (x + uw/4 + W6·uw, y + uh/8 + A·uh, W5·uw, B·uh)
∨ child opp(P3) (x + uw/4 + (W5 + W6)·uw, y + uh/8, W3·uw, A·uh)
∨ child P0 (x + uw/4 + (W3 + W5 + W6)·uw, y + uh/8, W0·uw, A·uh) side=toggle(S0)
∨ child opp(P2) (x + uw/4 + (W0 + W3 + W5 + W6)·uw, y + uh/8, W2·uw, A·uh)
∨ when w'0 + w'2 + w'3 − M·uw < −1e-7 : wire (R2, cy0)-(R1, cy0)
∨ wire (R5, cy0)-(R5, cy1)
∨ wire (x + w − uw/2, cy0)-(x + w − uw/2, y + h − C·uh/2)
∨ child opp(P1) (x + uw/4 + (W5 + W6)·uw, y + uh/8 + A·uh, M·uw, B·uh)
∨ wire (cx6, cy1)-(R6, cy1)
∨ wire (cx6, cy1)-(cx6, Y6)
∨ dot (R5, cy1)
∨ dot (x + w − uw/2, cy1)
connect L P0.S | P0.L P2.R | P0.R P3.L | P1.L P2.L P4.L | P1.R P3.R P5.L | P4.R P6.L | P5.R P6.S | P6.R R

pair 138 ┴ 3
pen 0
name A = max(H0, H2)
box W0 + W1 + W2 + 1/2 ; A + H1 + 1/8
stubs first
∧ frame (y + h − A·uh/2, y + h − A·uh/2)
∧ child P0 (x + uw/4, y + uh/8 + H1·uh, W0·uw, A·uh) side=S0
∧ wire (cx0, y + uh/8)-(cx0, Y0)
∧ child P2 (x + uw/4 + (W0 + W1)·uw, y + uh/8 + H1·uh, W2·uw, A·uh) side=S1
∧ wire (cx2, y + uh/8)-(cx2, Y2)
∧ child P1 (x + uw/4 + W0·uw, y + uh/8, W1·uw, H1·uh)
∧ wire (R0, y + uh/8)-(R0, cy1)
∧ wire (R1, y + h − A·uh/2)-(R1, cy1)
∧ wire (cx0, y + uh/8)-(x + w − uw/4 − W2·uw/2, y + uh/8)
∧ wire (R0, y + h − A·uh/2)-(x + w − uw/4 − W2·uw, y + h − A·uh/2)
∧ dot (R0, y + uh/8)
∧ dot (x + w − uw/4 − W2·uw, y + h − A·uh/2)
∨ mirror P2, P0, P1
connect L P0.L | P0.R P1.R P2.L | P0.S P1.L P2.S | P2.R R

pair 139 ┬ 4
pen 0
name A = max(H0, H2, H3)
box W0 + W1 + W2 + W3 + 1/2 ; A + H1 + 1/8
stubs first
∧ frame (y + h − A·uh/2, y + h − A·uh/2)
∧ child P0 (x + uw/4, y + uh/8 + H1·uh, W0·uw, A·uh) side=S0
∧ wire (cx0, y + uh/8)-(cx0, Y0)
∧ child P2 (x + uw/4 + W0·uw, y + uh/8 + H1·uh, W2·uw, A·uh)
∧ child P3 (x + uw/4 + (W0 + W1 + W2)·uw, y + uh/8 + H1·uh, W3·uw, A·uh) side=S1
∧ wire (cx3, y + uh/8)-(cx3, Y3)
∧ child P1 (x + uw/4 + (W0 + W2)·uw, y + uh/8, W1·uw, H1·uh)
∧ wire (R2, y + uh/8)-(R2, cy1)
∧ wire (R1, y + h − A·uh/2)-(R1, cy1)
∧ wire (cx0, y + uh/8)-(x + w − uw/4 − W3·uw/2, y + uh/8)
∧ wire (R2, y + h − A·uh/2)-(x + w − uw/4 − W3·uw, y + h − A·uh/2)
∧ dot (R2, y + uh/8)
∧ dot (x + w − uw/4 − W3·uw, y + h − A·uh/2)
∨ mirror P3, P2, P0, P1
connect L P0.L | P0.R P2.L | P0.S P1.L P3.S | P1.R P2.R P3.L | P3.R R

pair 140 ┵ 4
pen 0
name A = max(H0, H3)
box W0 + W1 + W2 + W3 + 1/2 ; A + H1 + H2
stubs first
∧ frame (y + h − A·uh/2, y + h − A·uh/2)
∧ child P2 (x + uw/4 + W0·uw, y, W2·uw, H2·uh)
∧ child P0 (x + uw/4, y + (H1 + H2)·uh, W0·uw, A·uh) side=S0
∧ wire (cx0, cy2)-(cx0, Y0)
∧ child P3 (x + uw/4 + (W0 + W1 + W2)·uw, y + (H1 + H2)·uh, W3·uw, A·uh) side=S1
∧ wire (cx3, cy2)-(cx3, Y3)
∧ child P1 (x + uw/4 + (W0 + W2)·uw, y + H2·uh, W1·uw, H1·uh)
∧ wire (R2, cy2)-(R2, cy1)
∧ wire (R1, y + h − A·uh/2)-(R1, cy1)
∧ wire (cx0, cy2)-(R0, cy2)
∧ wire (R2, cy2)-(x + w − uw/4 − W3·uw/2, cy2)
∧ wire (R0, y + h − A·uh/2)-(x + w − uw/4 − W3·uw, y + h − A·uh/2)
∧ dot (R2, cy2)
∧ dot (x + w − uw/4 − W3·uw, y + h − A·uh/2)
∨ mirror P3, P2, P0, P1
connect L P0.L | P0.R P1.R P3.L | P0.S P2.L | P1.L P2.R P3.S | P3.R R

pair 141 ┭ 5
pen 0
name A = max(H0, H2, H4)
name M = max(W2, W3)
box M + W0 + W1 + W4 + 1/2 ; A + H1 + H3
stubs first
∧ frame (y + h − A·uh/2, y + h − A·uh/2)
∧ child P0 (x + uw/4, y + (H1 + H3)·uh, W0·uw, A·uh) side=S0
∧ wire (cx0, cy3)-(cx0, Y0)
∧ wire (cx0, cy3)-(R0, cy3)
∧ child P2 (x + uw/4 + W0·uw, y + (H1 + H3)·uh, M·uw, A·uh)
∧ child P3 (x + uw/4 + W0·uw, y, M·uw, H3·uh)
∧ child P4 (x + uw/4 + (M + W0 + W1)·uw, y + (H1 + H3)·uh, W4·uw, A·uh) side=S1
∧ wire (cx4, cy3)-(cx4, Y4)
∧ child P1 (x + uw/4 + (M + W0)·uw, y + H3·uh, W1·uw, H1·uh)
∧ wire (R2, cy3)-(R2, cy1)
∧ wire (R1, y + h − A·uh/2)-(R1, cy1)
∧ wire (R2, cy3)-(x + w − uw/4 − W4·uw/2, cy3)
∧ wire (R2, y + h − A·uh/2)-(x + w − uw/4 − W4·uw, y + h − A·uh/2)
∧ dot (R2, cy3)
∧ dot (x + w − uw/4 − W4·uw, y + h − A·uh/2)
∨ mirror P4, P1, P3, P2, P0
connect L P0.L | P0.R P2.L | P0.S P3.L | P1.L P3.R P4.S | P1.R P2.R P4.L | P4.R R

pair 142 ┶ 5
pen 0
name A = max(H0, H2, H4)
box W0 + W1 + W2 + W3 + W4 + 1/2 ; A + H1 + H3
stubs first
∧ frame (y + h − A·uh/2, y + h − A·uh/2)
∧ child P0 (x + uw/4, y + (H1 + H3)·uh, W0·uw, A·uh) side=S0
∧ wire (cx0, cy3)-(cx0, Y0)
∧ wire (cx0, cy3)-(R1, cy3)
∧ child P2 (x + uw/4 + W0·uw, y + (H1 + H3)·uh, W2·uw, A·uh)
∧ child P1 (x + uw/4 + (W0 + W2)·uw, y + H3·uh, W1·uw, H1·uh)
∧ wire (R2, cy3)-(R2, cy1)
∧ wire (R1, y + h − A·uh/2)-(R1, cy1)
∧ child P3 (x + uw/4 + (W0 + W1 + W2)·uw, y, W3·uw, H3·uh)
∧ child P4 (x + uw/4 + (W0 + W1 + W2 + W3)·uw, y + (H1 + H3)·uh, W4·uw, A·uh) side=S1
∧ wire (x + w − uw/4 − W4·uw/2, cy3)-(x + w − uw/4 − W4·uw/2, Y4)
∧ wire (x + w − uw/4 − W4·uw, cy3)-(x + w − uw/4 − W4·uw/2, cy3)
∧ wire (R2, y + h − A·uh/2)-(x + w − uw/4 − W4·uw, y + h − A·uh/2)
∧ dot (R2, cy3)
∧ dot (x + w − uw/4 − (W3 + W4)·uw, y + h − A·uh/2)
∨ mirror P4, P3, P1, P2, P0
connect L P0.L | P0.R P2.L | P0.S P1.L P3.L | P1.R P2.R P4.L | P3.R P4.S | P4.R R

pair 143 ┮ 5
pen 0
name A = max(H0, H2, H3, H4)
box W0 + W1 + W2 + W3 + W4 + 1/2 ; A + H1 + 1/8
stubs first
∧ frame (y + h − A·uh/2, y + h − A·uh/2)
∧ child P0 (x + uw/4, y + uh/8 + H1·uh, W0·uw, A·uh) side=S0
∧ wire (cx0, y + uh/8)-(cx0, Y0)
∧ child P2 (x + uw/4 + W0·uw, y + uh/8 + H1·uh, W2·uw, A·uh)
∧ child P1 (x + uw/4 + (W0 + W2)·uw, y + uh/8, W1·uw, H1·uh)
∧ wire (R2, y + uh/8)-(R2, cy1)
∧ wire (R1, y + h − A·uh/2)-(R1, cy1)
∧ child P3 (x + uw/4 + (W0 + W1 + W2)·uw, y + uh/8 + H1·uh, W3·uw, A·uh)
∧ child P4 (x + uw/4 + (W0 + W1 + W2 + W3)·uw, y + uh/8 + H1·uh, W4·uw, A·uh) side=S1
∧ wire (x + w − uw/4 − W4·uw/2, y + uh/8)-(x + w − uw/4 − W4·uw/2, Y4)
∧ wire (cx0, y + uh/8)-(x + w − uw/4 − W4·uw/2, y + uh/8)
∧ wire (R2, y + h − A·uh/2)-(x + w − uw/4 − (W3 + W4)·uw, y + h − A·uh/2)
∧ dot (R2, y + uh/8)
∧ dot (x + w − uw/4 − (W3 + W4)·uw, y + h − A·uh/2)
∨ mirror P4, P3, P1, P2, P0
connect L P0.L | P0.R P2.L | P0.S P1.L P4.S | P1.R P2.R P3.L | P3.R P4.L | P4.R R

pair 144 ┷ 5
pen 0
name A = max(H2, H3)
name B = max(H0, H4)
box W0 + W1 + W2 + W3 + W4 + 1/2 ; A + B + H1
stubs first
∧ frame (y + h − B·uh/2, y + h − B·uh/2)
∧ child P0 (x + uw/4, y + (A + H1)·uh, W0·uw, B·uh) side=S0
∧ wire (cx0, cy2)-(cx0, Y0)
∧ wire (cx0, cy2)-(R0, cy2)
∧ child P2 (x + uw/4 + W0·uw, y, W2·uw, A·uh)
∧ child P1 (x + uw/4 + (W0 + W2)·uw, y + A·uh, W1·uw, H1·uh)
∧ wire (R2, cy2)-(R2, cy1)
∧ wire (R1, y + h − B·uh/2)-(R1, cy1)
∧ child P3 (x + uw/4 + (W0 + W1 + W2)·uw, y, W3·uw, A·uh)
∧ wire (R2, cy2)-(R1, cy2)
∧ child P4 (x + uw/4 + (W0 + W1 + W2 + W3)·uw, y + (A + H1)·uh, W4·uw, B·uh) side=S1
∧ wire (x + w − uw/4 − W4·uw/2, cy2)-(x + w − uw/4 − W4·uw/2, Y4)
∧ wire (x + w − uw/4 − W4·uw/2, cy2)-(x + w − uw/4 − W4·uw, cy2)
∧ wire (R0, y + h − B·uh/2)-(x + w − uw/4 − W4·uw, y + h − B·uh/2)
∧ dot (R2, cy2)
∧ dot (x + w − uw/4 − (W3 + W4)·uw, y + h − B·uh/2)
∨ mirror P4, P3, P1, P2, P0
connect L P0.L | P0.R P1.R P4.L | P0.S P2.L | P1.L P2.R P3.L | P3.R P4.S | P4.R R

pair 145 ┯ 6
pen 0
name A = max(H3, H4)
name B = max(H0, H2, H5)
name M = max(W2, W3)
box M + W0 + W1 + W4 + W5 + 1/2 ; A + B + H1
stubs first
∧ frame (y + h − B·uh/2, y + h − B·uh/2)
∧ child P0 (x + uw/4, y + (A + H1)·uh, W0·uw, B·uh) side=S0
∧ wire (cx0, cy3)-(cx0, Y0)
∧ wire (cx0, cy3)-(R0, cy3)
∧ child P2 (x + uw/4 + W0·uw, y + (A + H1)·uh, M·uw, B·uh)
∧ child P3 (x + uw/4 + W0·uw, y, M·uw, A·uh)
∧ child P1 (x + uw/4 + (M + W0)·uw, y + A·uh, W1·uw, H1·uh)
∧ wire (R2, cy3)-(R2, cy1)
∧ wire (R1, y + h − B·uh/2)-(R1, cy1)
∧ child P4 (x + uw/4 + (M + W0 + W1)·uw, y, W4·uw, A·uh)
∧ wire (R2, cy3)-(R1, cy3)
∧ child P5 (x + uw/4 + (M + W0 + W1 + W4)·uw, y + (A + H1)·uh, W5·uw, B·uh) side=S1
∧ wire (x + w − uw/4 − W5·uw/2, cy3)-(x + w − uw/4 − W5·uw/2, Y5)
∧ wire (x + w − uw/4 − W5·uw/2, cy3)-(x + w − uw/4 − W5·uw, cy3)
∧ wire (R2, y + h − B·uh/2)-(x + w − uw/4 − W5·uw, y + h − B·uh/2)
∧ dot (R2, cy3)
∧ dot (x + w − uw/4 − (W4 + W5)·uw, y + h − B·uh/2)
∨ mirror P5, P4, P1, P3, P2, P0
connect L P0.L | P0.R P2.L | P0.S P3.L | P1.L P3.R P4.L | P1.R P2.R P5.L | P4.R P5.S | P5.R R

pair 146 ┸ 6
pen 0
name A = max(H0, H2, H4, H5)
name M = max(W2, W3)
box M + W0 + W1 + W4 + W5 + 1/2 ; A + H1 + H3
stubs first
∧ frame (y + h − A·uh/2, y + h − A·uh/2)
∧ child P0 (x + uw/4, y + (H1 + H3)·uh, W0·uw, A·uh) side=S0
∧ wire (cx0, cy3)-(cx0, Y0)
∧ wire (cx0, cy3)-(R0, cy3)
∧ child P2 (x + uw/4 + W0·uw, y + (H1 + H3)·uh, M·uw, A·uh)
∧ child P3 (x + uw/4 + W0·uw, y, M·uw, H3·uh)
∧ child P1 (x + uw/4 + (M + W0)·uw, y + H3·uh, W1·uw, H1·uh)
∧ wire (R2, cy3)-(R2, cy1)
∧ wire (R1, y + h − A·uh/2)-(R1, cy1)
∧ child P4 (x + uw/4 + (M + W0 + W1)·uw, y + (H1 + H3)·uh, W4·uw, A·uh)
∧ child P5 (x + uw/4 + (M + W0 + W1 + W4)·uw, y + (H1 + H3)·uh, W5·uw, A·uh) side=S1
∧ wire (x + w − uw/4 − W5·uw/2, cy3)-(x + w − uw/4 − W5·uw/2, Y5)
∧ wire (R2, cy3)-(x + w − uw/4 − W5·uw/2, cy3)
∧ wire (R2, y + h − A·uh/2)-(x + w − uw/4 − (W4 + W5)·uw, y + h − A·uh/2)
∧ dot (R2, cy3)
∧ dot (x + w − uw/4 − (W4 + W5)·uw, y + h − A·uh/2)
∨ mirror P5, P4, P1, P3, P2, P0
connect L P0.L | P0.R P2.L | P0.S P3.L | P1.L P3.R P5.S | P1.R P2.R P4.L | P4.R P5.L | P5.R R

pair 147 ┰ 7
pen 0
name A = max(H3, H4)
name B = max(H0, H2, H5, H6)
name M = max(W2, W3)
name N = max(W4, W5)
box M + N + W0 + W1 + W6 + 1/2 ; A + B + H1
stubs first
∧ frame (y + h − B·uh/2, y + h − B·uh/2)
∧ child P0 (x + uw/4, y + (A + H1)·uh, W0·uw, B·uh) side=S0
∧ wire (cx0, cy3)-(cx0, Y0)
∧ wire (cx0, cy3)-(R0, cy3)
∧ child P2 (x + uw/4 + W0·uw, y + (A + H1)·uh, M·uw, B·uh)
∧ child P3 (x + uw/4 + W0·uw, y, M·uw, A·uh)
∧ child P1 (x + uw/4 + (M + W0)·uw, y + A·uh, W1·uw, H1·uh)
∧ wire (R2, cy3)-(R2, cy1)
∧ wire (R1, y + h − B·uh/2)-(R1, cy1)
∧ child P4 (x + uw/4 + (M + W0 + W1)·uw, y, N·uw, A·uh)
∧ wire (R2, cy3)-(R1, cy3)
∧ child P5 (x + uw/4 + (M + W0 + W1)·uw, y + (A + H1)·uh, N·uw, B·uh)
∧ child P6 (x + uw/4 + (M + N + W0 + W1)·uw, y + (A + H1)·uh, W6·uw, B·uh) side=S1
∧ wire (x + w − uw/4 − W6·uw/2, cy3)-(x + w − uw/4 − W6·uw/2, Y6)
∧ wire (x + w − uw/4 − W6·uw/2, cy3)-(x + w − uw/4 − W6·uw, cy3)
∧ wire (R2, y + h − B·uh/2)-(x + w − uw/4 − (N + W6)·uw, y + h − B·uh/2)
∧ dot (R2, cy3)
∧ dot (x + w − uw/4 − (N + W6)·uw, y + h − B·uh/2)
∨ mirror P6, P5, P4, P1, P3, P2, P0
connect L P0.L | P0.R P2.L | P0.S P3.L | P1.L P3.R P4.L | P1.R P2.R P5.L | P4.R P6.S | P5.R P6.L | P6.R R

pair 148 ┹ 3
pen 0
box W0 + W1 + W2 + 1/2 ; H0 + H1 + H2
stubs first
∧ frame (cy0, y + h − H2·uh/2)
∧ child P0 (x + uw/4, y, W0·uw, H0·uh) sliderDown=1 side=S0
∧ wire (cx0, B0)-(cx0, cy2)
∧ wire (R0, cy0)-(x + w − uw/4 − W2·uw/2, cy0)
∧ child P1 (x + uw/4 + W0·uw, y + H0·uh, W1·uw, H1·uh)
∧ wire (cx0, cy1)-(R0, cy1)
∧ wire (R1, cy1)-(cx2, cy1)
∧ child P2 (x + uw/4 + (W0 + W1)·uw, y + (H0 + H1)·uh, W2·uw, H2·uh) side=S1
∧ wire (x + w − uw/4 − W2·uw/2, cy0)-(x + w − uw/4 − W2·uw/2, Y2)
∧ wire (cx0, y + h − H2·uh/2)-(x + w − uw/4 − W2·uw, y + h − H2·uh/2)
∧ dot (cx0, cy1)
∧ dot (x + w − uw/4 − W2·uw/2, cy1)
∨ mirror P2, P1, P0
connect L P0.L | P0.R P1.R P2.S | P0.S P1.L P2.L | P2.R R

pair 149 ┱ 4
pen 0
name A = max(H0, H2)
name M = max(W1, W2)
box M + W0 + W3 + 1/2 ; A + H1 + H3
stubs first
∧ frame (cy0, y + h − H3·uh/2)
∧ child P0 (x + uw/4, y, W0·uw, A·uh) sliderDown=1 side=S0
∧ wire (cx0, B0)-(cx0, cy3)
∧ child P2 (x + uw/4 + W0·uw, y, M·uw, A·uh)
∧ wire (R1, cy0)-(x + w − uw/4 − W3·uw/2, cy0)
∧ child P1 (x + uw/4 + W0·uw, y + A·uh, M·uw, H1·uh)
∧ wire (cx0, cy1)-(R0, cy1)
∧ wire (R1, cy1)-(cx3, cy1)
∧ child P3 (x + uw/4 + (M + W0)·uw, y + (A + H1)·uh, W3·uw, H3·uh) side=S1
∧ wire (x + w − uw/4 − W3·uw/2, cy0)-(x + w − uw/4 − W3·uw/2, Y3)
∧ wire (cx0, y + h − H3·uh/2)-(x + w − uw/4 − W3·uw, y + h − H3·uh/2)
∧ dot (cx0, cy1)
∧ dot (x + w − uw/4 − W3·uw/2, cy1)
∨ mirror P3, P1, P2, P0
connect L P0.L | P0.R P2.L | P0.S P1.L P3.L | P1.R P2.R P3.S | P3.R R

pair 150 ┺ 4
pen 0
name A = max(H1, H2)
box W0 + W1 + W2 + W3 + 1/2 ; A + H0 + H3
stubs first
∧ frame (cy0, y + h − H3·uh/2)
∧ child P0 (x + uw/4, y, W0·uw, H0·uh) sliderDown=1 side=S0
∧ wire (cx0, B0)-(cx0, cy1)
∧ wire (R0, cy0)-(x + w − uw/4 − W3·uw/2, cy0)
∧ wire (cx0, cy1)-(R0, cy1)
∧ child P2 (x + uw/4 + W0·uw, y + H0·uh, W2·uw, A·uh)
∧ child P1 (x + uw/4 + (W0 + W2)·uw, y + H0·uh, W1·uw, A·uh)
∧ wire (R2, cy1)-(R2, y + h − H3·uh/2)
∧ wire (R1, cy1)-(x + w − uw/4 − W3·uw/2, cy1)
∧ child P3 (x + uw/4 + (W0 + W1 + W2)·uw, y + (A + H0)·uh, W3·uw, H3·uh) side=S1
∧ wire (x + w − uw/4 − W3·uw/2, cy0)-(x + w − uw/4 − W3·uw/2, Y3)
∧ wire (R2, y + h − H3·uh/2)-(x + w − uw/4 − W3·uw, y + h − H3·uh/2)
∧ dot (R2, cy1)
∧ dot (x + w − uw/4 − W3·uw/2, cy1)
∨ mirror P3, P1, P2, P0
connect L P0.L | P0.R P1.R P3.S | P0.S P2.L | P1.L P2.R P3.L | P3.R R

pair 151 ┲ 5
pen 0
name A = max(H0, H2)
name M = max(W1, W2)
name B = max(H1, H3)
box M + W0 + W3 + W4 + 1/2 ; A + B + H4
stubs first
∧ frame (cy0, y + h − H4·uh/2)
∧ child P0 (x + uw/4, y, W0·uw, A·uh) sliderDown=1 side=S0
∧ wire (cx0, B0)-(cx0, cy1)
∧ wire (R0, cy0)-(R3, cy0)
∧ wire (cx0, cy1)-(R0, cy1)
∧ child P2 (x + uw/4 + (W0 + W3)·uw, y, M·uw, A·uh)
∧ wire (R1, cy0)-(x + w − uw/4 − W4·uw/2, cy0)
∧ child P3 (x + uw/4 + W0·uw, y + A·uh, W3·uw, B·uh)
∧ child P1 (x + uw/4 + (W0 + W3)·uw, y + A·uh, M·uw, B·uh)
∧ wire (R3, cy1)-(R3, y + h − H4·uh/2)
∧ wire (R1, cy1)-(x + w − uw/4 − W4·uw/2, cy1)
∧ child P4 (x + uw/4 + (M + W0 + W3)·uw, y + (A + B)·uh, W4·uw, H4·uh) side=S1
∧ wire (x + w − uw/4 − W4·uw/2, cy0)-(x + w − uw/4 − W4·uw/2, Y4)
∧ wire (R3, y + h − H4·uh/2)-(x + w − uw/4 − W4·uw, y + h − H4·uh/2)
∧ dot (R3, cy1)
∧ dot (x + w − uw/4 − W4·uw/2, cy1)
∨ mirror P4, P1, P2, P3, P0
connect L P0.L | P0.R P2.L | P0.S P3.L | P1.L P3.R P4.L | P1.R P2.R P4.S | P4.R R

pair 152 ┻ 5
pen 0
name A = max(H0, H2)
name M = max(W1, W2, W3)
name B = max(H3, H4)
box M + W0 + W4 + 1/2 ; A + B + H1
stubs first
∧ frame (cy0, y + h − B·uh/2)
∧ child P0 (x + uw/4, y, W0·uw, A·uh) sliderDown=1 side=S0
∧ wire (cx0, B0)-(cx0, cy3)
∧ child P2 (x + uw/4 + W0·uw, y, M·uw, A·uh)
∧ wire (R1, cy0)-(x + w − uw/4 − W4·uw/2, cy0)
∧ child P1 (x + uw/4 + W0·uw, y + A·uh, M·uw, H1·uh)
∧ wire (cx0, cy1)-(R0, cy1)
∧ wire (R1, cy1)-(cx4, cy1)
∧ child P3 (x + uw/4 + W0·uw, y + (A + H1)·uh, M·uw, B·uh)
∧ wire (cx0, y + h − B·uh/2)-(R0, y + h − B·uh/2)
∧ child P4 (x + uw/4 + (M + W0)·uw, y + (A + H1)·uh, W4·uw, B·uh) side=S1
∧ wire (x + w − uw/4 − W4·uw/2, cy0)-(x + w − uw/4 − W4·uw/2, Y4)
∧ dot (cx0, cy1)
∧ dot (x + w − uw/4 − W4·uw/2, cy1)
∨ mirror P4, P3, P1, P2, P0
connect L P0.L | P0.R P2.L | P0.S P1.L P3.L | P1.R P2.R P4.S | P3.R P4.L | P4.R R

pair 153 ┳ 5
pen 0
name A = max(H0, H2)
name M = max(W1, W2)
name B = max(H1, H3)
box M + W0 + W3 + W4 + 1/2 ; A + B + H4
stubs first
∧ frame (cy0, y + h − H4·uh/2)
∧ child P0 (x + uw/4, y, W0·uw, A·uh) sliderDown=1 side=S0
∧ wire (cx0, B0)-(cx0, cy4)
∧ child P2 (x + uw/4 + W0·uw, y, M·uw, A·uh)
∧ wire (R1, cy0)-(R1, cy1)
∧ child P1 (x + uw/4 + W0·uw, y + A·uh, M·uw, B·uh)
∧ wire (cx0, cy1)-(R0, cy1)
∧ child P3 (x + uw/4 + (M + W0)·uw, y + A·uh, W3·uw, B·uh)
∧ wire (x + w − uw/4 − W4·uw/2, cy1)-(x + w − uw/4 − W4·uw, cy1)
∧ child P4 (x + uw/4 + (M + W0 + W3)·uw, y + (A + B)·uh, W4·uw, H4·uh) side=S1
∧ wire (x + w − uw/4 − W4·uw/2, cy1)-(x + w − uw/4 − W4·uw/2, Y4)
∧ wire (cx0, y + h − H4·uh/2)-(x + w − uw/4 − W4·uw, y + h − H4·uh/2)
∧ dot (cx0, cy1)
∧ dot (x + w − uw/4 − (W3 + W4)·uw, cy1)
∨ mirror P4, P3, P1, P2, P0
connect L P0.L | P0.R P2.L | P0.S P1.L P4.L | P1.R P2.R P3.L | P3.R P4.S | P4.R R

pair 154 ╄ 5
pen 0
name A = max(H1, H2, H3)
box W0 + W1 + W2 + W3 + W4 + 1/2 ; A + H0 + H4
stubs first
∧ frame (cy0, y + h − H4·uh/2)
∧ child P0 (x + uw/4, y, W0·uw, H0·uh) sliderDown=1 side=S0
∧ wire (cx0, B0)-(cx0, cy1)
∧ wire (R0, cy0)-(R1, cy0)
∧ wire (cx0, cy1)-(R0, cy1)
∧ child P2 (x + uw/4 + W0·uw, y + H0·uh, W2·uw, A·uh)
∧ child P1 (x + uw/4 + (W0 + W2)·uw, y + H0·uh, W1·uw, A·uh)
∧ wire (R2, cy1)-(R2, y + h − H4·uh/2)
∧ child P3 (x + uw/4 + (W0 + W1 + W2)·uw, y + H0·uh, W3·uw, A·uh)
∧ wire (R1, cy0)-(R1, cy1)
∧ wire (x + w − uw/4 − W4·uw, cy1)-(x + w − uw/4 − W4·uw/2, cy1)
∧ child P4 (x + uw/4 + (W0 + W1 + W2 + W3)·uw, y + (A + H0)·uh, W4·uw, H4·uh) side=S1
∧ wire (x + w − uw/4 − W4·uw/2, cy1)-(x + w − uw/4 − W4·uw/2, Y4)
∧ wire (R2, y + h − H4·uh/2)-(x + w − uw/4 − W4·uw, y + h − H4·uh/2)
∧ dot (R2, cy1)
∧ dot (x + w − uw/4 − (W3 + W4)·uw, cy1)
∨ mirror P4, P3, P1, P2, P0
connect L P0.L | P0.R P1.R P3.L | P0.S P2.L | P1.L P2.R P4.L | P3.R P4.S | P4.R R

pair 155 ┼ 6
pen 0
name A = max(H0, H2)
name M = max(W1, W2, W4)
name B = max(H1, H3)
name C = max(H4, H5)
box M + W0 + W3 + W5 + 1/2 ; A + B + C
stubs first
∧ frame (cy0, y + h − C·uh/2)
∧ child P0 (x + uw/4, y, W0·uw, A·uh) sliderDown=1 side=S0
∧ wire (cx0, B0)-(cx0, cy1)
∧ wire (R0, cy0)-(R3, cy0)
∧ wire (cx0, cy1)-(R0, cy1)
∧ child P2 (x + uw/4 + (W0 + W3)·uw, y, M·uw, A·uh)
∧ wire (R1, cy0)-(x + w − uw/4 − W5·uw/2, cy0)
∧ child P3 (x + uw/4 + W0·uw, y + A·uh, W3·uw, B·uh)
∧ child P1 (x + uw/4 + (W0 + W3)·uw, y + A·uh, M·uw, B·uh)
∧ wire (R3, cy1)-(R3, y + h − C·uh/2)
∧ wire (R1, cy1)-(x + w − uw/4 − W5·uw/2, cy1)
∧ child P4 (x + uw/4 + (W0 + W3)·uw, y + (A + B)·uh, M·uw, C·uh)
∧ child P5 (x + uw/4 + (M + W0 + W3)·uw, y + (A + B)·uh, W5·uw, C·uh) side=S1
∧ wire (x + w − uw/4 − W5·uw/2, cy0)-(x + w − uw/4 − W5·uw/2, Y5)
∧ dot (R3, cy1)
∧ dot (x + w − uw/4 − W5·uw/2, cy1)
∨ mirror P5, P4, P1, P2, P3, P0
connect L P0.L | P0.R P2.L | P0.S P3.L | P1.L P3.R P4.L | P1.R P2.R P5.S | P4.R P5.L | P5.R R

pair 156 ╅ 6
pen 0
name A = max(H0, H2)
name M = max(W1, W2)
name B = max(H1, H3, H4)
box M + W0 + W3 + W4 + W5 + 1/2 ; A + B + H5
stubs first
∧ frame (cy0, y + h − H5·uh/2)
∧ child P0 (x + uw/4, y, W0·uw, A·uh) sliderDown=1 side=S0
∧ wire (cx0, B0)-(cx0, cy1)
∧ wire (R0, cy0)-(R3, cy0)
∧ wire (cx0, cy1)-(R0, cy1)
∧ child P2 (x + uw/4 + (W0 + W3)·uw, y, M·uw, A·uh)
∧ child P3 (x + uw/4 + W0·uw, y + A·uh, W3·uw, B·uh)
∧ child P1 (x + uw/4 + (W0 + W3)·uw, y + A·uh, M·uw, B·uh)
∧ wire (R3, cy1)-(R3, y + h − H5·uh/2)
∧ child P4 (x + uw/4 + (M + W0 + W3)·uw, y + A·uh, W4·uw, B·uh)
∧ wire (R1, cy0)-(R1, cy1)
∧ wire (x + w − uw/4 − W5·uw, cy1)-(x + w − uw/4 − W5·uw/2, cy1)
∧ child P5 (x + uw/4 + (M + W0 + W3 + W4)·uw, y + (A + B)·uh, W5·uw, H5·uh) side=S1
∧ wire (x + w − uw/4 − W5·uw/2, cy1)-(x + w − uw/4 − W5·uw/2, Y5)
∧ wire (R3, y + h − H5·uh/2)-(x + w − uw/4 − W5·uw, y + h − H5·uh/2)
∧ dot (R3, cy1)
∧ dot (x + w − uw/4 − (W4 + W5)·uw, cy1)
∨ mirror P5, P4, P1, P2, P3, P0
connect L P0.L | P0.R P2.L | P0.S P3.L | P1.L P3.R P5.L | P1.R P2.R P4.L | P4.R P5.S | P5.R R

pair 157 ┽ 7
pen 0
name A = max(H0, H2)
name M = max(W1, W2, W4)
name B = max(H1, H3, H5)
name C = max(H4, H6)
box M + W0 + W3 + W5 + W6 + 1/2 ; A + B + C
stubs first
∧ frame (cy0, y + h − C·uh/2)
∧ child P0 (x + uw/4, y, W0·uw, A·uh) sliderDown=1 side=S0
∧ wire (cx0, B0)-(cx0, cy1)
∧ wire (R0, cy0)-(R3, cy0)
∧ wire (cx0, cy1)-(R0, cy1)
∧ child P2 (x + uw/4 + (W0 + W3)·uw, y, M·uw, A·uh)
∧ child P3 (x + uw/4 + W0·uw, y + A·uh, W3·uw, B·uh)
∧ child P1 (x + uw/4 + (W0 + W3)·uw, y + A·uh, M·uw, B·uh)
∧ wire (R3, cy1)-(R3, y + h − C·uh/2)
∧ child P4 (x + uw/4 + (W0 + W3)·uw, y + (A + B)·uh, M·uw, C·uh)
∧ child P5 (x + uw/4 + (M + W0 + W3)·uw, y + A·uh, W5·uw, B·uh)
∧ wire (R1, cy0)-(R1, cy1)
∧ wire (x + w − uw/4 − W6·uw, cy1)-(x + w − uw/4 − W6·uw/2, cy1)
∧ child P6 (x + uw/4 + (M + W0 + W3 + W5)·uw, y + (A + B)·uh, W6·uw, C·uh) side=S1
∧ wire (x + w − uw/4 − W6·uw/2, cy1)-(x + w − uw/4 − W6·uw/2, Y6)
∧ wire (R1, y + h − C·uh/2)-(x + w − uw/4 − W6·uw, y + h − C·uh/2)
∧ dot (R3, cy1)
∧ dot (x + w − uw/4 − (W5 + W6)·uw, cy1)
∨ mirror P6, P5, P4, P1, P2, P3, P0
connect L P0.L | P0.R P2.L | P0.S P3.L | P1.L P3.R P4.L | P1.R P2.R P5.L | P4.R P6.L | P5.R P6.S | P6.R R
)TEMPLATES";

}  // namespace quendral
