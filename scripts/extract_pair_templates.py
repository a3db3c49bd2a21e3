#!/usr/bin/env python3
"""Turns the written layouts of the pair kinds made by patterns 1 to 257 into
rows of the template table (diagram/drawer/pair_templates_table.cpp).

Run once over the Markdown text that states the layouts:

    scripts/extract_pair_templates.py LAYOUTS.md > rows.txt

It reads the two written forms ("Template N, K" blocks and "K (template N)"
blocks), keeps every expression as written, and prints one template block per
kind. The handful of boxes that follow the producing pattern's size instead of
the written one are set in BOX_BY_PRODUCER below.
"""
import re
import sys

KINDS = ("θ μ ν σ ι ξ τ η λ ρ κ π ο υ а б в г д е ё ж з и й к л м н о п р с т у "
         "ф х ц ч ш щ ъ ы ь э ю я ㄅ ㄉ ˇ ˋ ㄓ ˊ ˙ ㄚ ㄞ ㄢ ㄦ ㄆ ㄊ ㄑ ω").split()

# Kinds whose stubs are drawn before the mark is looked at, whatever the mark.
STUBS_ALWAYS = set("м н о п р с т у ф х ц ч ш щ ъ ы ь э ю я ㄅ ㄉ ˇ ˋ ㄓ ˊ ˙ ㄚ ㄞ ㄢ ㄦ ㄆ".split())
# Kinds whose layouts draw the stubs first (nothing at all for another mark).
STUBS_IN_LAYOUT = {"ㄑ", "ω"}

# The box is the producer's: these replace a written size that disagrees.
BOX_BY_PRODUCER = {
    "η": ("W0 + W1 + 1", "max(H0, H1) + 0.25"),
    "ρ": ("max(W2, W0 + W1 + W3) + 1", "H2 + max(H0, H1, H3) + 0.125"),
    "и": ("max(W0 + W2, W3) + W1 + W4 + 0.5", "H1 + max(H0, H2) + max(H3, H4)"),
}


# The terminal groups that the "∧" layouts of the kinds written without a
# list of them join: read from their drawing with real members, checked by
# hand against the written description of each layout, and against the
# wiring of a producing pattern of each kind by the pair template tests.
JOINS = {
    "θ": [
        "box left, P0 left end",
        "box right, P1 right end",
        "P0 right end, P1 left end",
        "P0 slider, P1 slider",
    ],
    "μ": [
        "box left, P0 left end",
        "box right, P2 right end",
        "P0 right end, P1 left end",
        "P0 slider, P2 slider",
        "P1 right end, P2 left end",
    ],
    "ν": [
        "box left, P0 left end",
        "box right, P2 right end",
        "P0 right end, P2 left end",
        "P0 slider, P1 left end",
        "P1 right end, P2 slider",
    ],
    "σ": [
        "box left, P0 left end",
        "box right, P3 right end",
        "P0 right end, P2 left end",
        "P0 slider, P1 left end",
        "P1 right end, P3 slider",
        "P2 right end, P3 left end",
    ],
    "ι": [
        "box left, P0 left end",
        "box right, P1 right end",
        "P0 right end, P1 slider",
        "P0 slider, P1 left end",
    ],
    "ξ": [
        "box left, P0 left end",
        "box right, P2 right end",
        "P0 right end, P1 left end",
        "P0 slider, P2 left end",
        "P1 right end, P2 slider",
    ],
    "τ": [
        "box left, P0 left end",
        "box right, P3 right end",
        "P0 right end, P1 left end",
        "P0 slider, P2 left end",
        "P1 right end, P3 slider",
        "P2 right end, P3 left end",
    ],
    "η": [
        "box left, P0 slider",
        "box right, P1 slider",
        "P0 left end, P1 right end",
        "P0 right end, P1 left end",
    ],
    "λ": [
        "box left, P0 slider",
        "box right, P2 slider",
        "P0 left end, P1 left end",
        "P0 right end, P2 left end",
        "P1 right end, P2 right end",
    ],
    "ρ": [
        "box left, P0 slider",
        "box right, P3 slider",
        "P0 left end, P2 left end",
        "P0 right end, P1 left end",
        "P1 right end, P3 left end",
        "P2 right end, P3 right end",
    ],
    "κ": [
        "box left, P0 slider",
        "box right, P1 right end",
        "P0 left end, P1 left end",
        "P0 right end, P1 slider",
    ],
    "π": [
        "box left, P0 slider",
        "box right, P2 right end",
        "P0 left end, P2 left end",
        "P0 right end, P1 left end",
        "P1 right end, P2 slider",
    ],
    "ο": [
        "box left, P0 slider",
        "box right, P2 right end",
        "P0 left end, P1 left end",
        "P0 right end, P2 slider",
        "P1 right end, P2 left end",
    ],
    "υ": [
        "box left, P0 slider",
        "box right, P3 right end",
        "P0 left end, P2 left end",
        "P0 right end, P1 left end",
        "P1 right end, P3 slider",
        "P2 right end, P3 left end",
    ],
    "а": [
        "box left, P1 left end, P2 left end",
        "box right, P0 right end, P2 right end",
        "P0 left end, P1 right end",
        "P0 slider, P2 slider",
    ],
    "б": [
        "box left, P1 left end, P3 left end",
        "box right, P2 right end, P3 right end",
        "P0 left end, P1 right end",
        "P0 right end, P2 left end",
        "P0 slider, P3 slider",
    ],
    "в": [
        "box left, P1 left end, P2 left end",
        "box right, P0 right end, P3 right end",
        "P0 left end, P1 right end",
        "P0 slider, P3 slider",
        "P2 right end, P3 left end",
    ],
    "г": [
        "box left, P1 left end, P3 left end",
        "box right, P0 right end, P2 right end",
        "P0 left end, P1 right end",
        "P0 slider, P3 slider",
        "P2 left end, P3 right end",
    ],
    "д": [
        "box left, P1 left end, P3 left end",
        "box right, P2 right end, P4 right end",
        "P0 left end, P1 right end",
        "P0 right end, P2 left end",
        "P0 slider, P4 slider",
        "P3 right end, P4 left end",
    ],
    "е": [
        "box left, P1 left end, P3 left end",
        "box right, P2 right end, P4 right end",
        "P0 left end, P1 right end",
        "P0 right end, P2 left end",
        "P0 slider, P5 slider",
        "P3 right end, P5 left end",
        "P4 left end, P5 right end",
    ],
    "ё": [
        "box left, P0 left end, P2 left end",
        "box right, P0 right end, P2 right end",
        "P0 slider, P1 left end",
        "P1 right end, P2 slider",
    ],
    "ж": [
        "box left, P2 left end, P3 left end",
        "box right, P0 right end, P3 right end",
        "P0 left end, P2 right end",
        "P0 slider, P1 left end",
        "P1 right end, P3 slider",
    ],
    "з": [
        "box left, P2 left end, P4 left end",
        "box right, P3 right end, P4 right end",
        "P0 left end, P2 right end",
        "P0 right end, P3 left end",
        "P0 slider, P1 left end",
        "P1 right end, P4 slider",
    ],
    "и": [
        "box left, P2 left end, P3 left end",
        "box right, P0 right end, P4 right end",
        "P0 left end, P2 right end",
        "P0 slider, P1 left end",
        "P1 right end, P4 slider",
        "P3 right end, P4 left end",
    ],
    "й": [
        "box left, P2 left end, P4 left end",
        "box right, P0 right end, P3 right end",
        "P0 left end, P2 right end",
        "P0 slider, P1 left end",
        "P1 right end, P4 slider",
        "P3 left end, P4 right end",
    ],
    "к": [
        "box left, P2 left end, P4 left end",
        "box right, P3 right end, P5 right end",
        "P0 left end, P2 right end",
        "P0 right end, P3 left end",
        "P0 slider, P1 left end",
        "P1 right end, P5 slider",
        "P4 right end, P5 left end",
    ],
    "л": [
        "box left, P2 left end, P4 left end",
        "box right, P3 right end, P5 right end",
        "P0 left end, P2 right end",
        "P0 right end, P3 left end",
        "P0 slider, P1 left end",
        "P1 right end, P6 slider",
        "P4 right end, P6 left end",
        "P5 left end, P6 right end",
    ],
}


def split_top(text, separator):
    """Splits at `separator` outside brackets."""
    parts, depth, start, i = [], 0, 0, 0
    while i < len(text):
        c = text[i]
        if c in "(⌊{":
            depth += 1
        elif c in ")⌋}":
            depth -= 1
        elif depth == 0 and text.startswith(separator, i):
            parts.append(text[start:i])
            i += len(separator)
            start = i
            continue
        i += 1
    parts.append(text[start:])
    return [p.strip() for p in parts if p.strip()]


def clean(text):
    return text.strip().rstrip(".").strip()


def child_line(variant, text):
    token, rest = text.split(": ", 1)
    token = token.strip()
    m = re.match(r"P(\d) reversed$", token)
    if m:
        token = "opp(P%s)" % m.group(1)
    rest = rest.replace("toggleSide(", "toggle(")
    return "%s child %s %s" % (variant, token, clean(rest))


def condition(text):
    text = text.strip()
    return text.replace("≥", "≥").replace("−1e-7", "−1e-7")


def wire_items(variant, text):
    lines = []
    for item in split_top(text, "; "):
        item = clean(item)
        m = re.match(r"when (.*?): (\(.*)$", item)
        if m:
            lines.append("%s when %s : wire %s" % (variant, condition(m.group(1)), m.group(2)))
        else:
            lines.append("%s wire %s" % (variant, item))
    return lines


def dot_items(variant, text):
    lines = []
    for item in split_top(text, "; "):
        item = clean(item)
        m = re.match(r"when (.*?): (\(.*)$", item)
        cond = None
        if m:
            cond, item = m.group(1), m.group(2)
        for point in split_top(item, " and "):
            for single in split_top(point, ", dot"):
                single = single.strip()
                if single.startswith("dot"):
                    single = single[3:]
                if not single.startswith("("):
                    single = "(" + single
                if cond:
                    lines.append("%s when %s : dot %s" % (variant, condition(cond), single))
                else:
                    lines.append("%s dot %s" % (variant, single))
    return lines


def mirror_line(kind, parts, order_text):
    tokens = []
    for token in split_top(order_text, ", "):
        token = clean(token)
        m = re.match(r"(?:opp\()?P(\d)\)?$", token)
        k = int(m.group(1))
        three = k == 0 or k == parts - 1
        tokens.append("P%d" % k if three else "opp(P%d)" % k)
    return "∨ mirror " + ", ".join(tokens)


def read_blocks(lines):
    """Yields (kind, number, parts, header, bullet lines) for the kinds wanted."""
    header_a = re.compile(r'^\*\*Template (\d+), "(.+?)"\*\* \((\d+) parts\)')
    header_b = re.compile(r'^\*\*(.+?)\*\* \(template (\d+)\): (\d+) parts, .*?It fills Wu = (.*), Hu = (.*)\.$')
    i = 0
    while i < len(lines):
        line = lines[i]
        ma, mb = header_a.match(line), header_b.match(line)
        if ma or mb:
            if ma:
                number, kind, parts = int(ma.group(1)), ma.group(2), int(ma.group(3))
                form, box = "A", None
            else:
                kind, number, parts = mb.group(1), int(mb.group(2)), int(mb.group(3))
                form, box = "B", (mb.group(4), mb.group(5))
            body = []
            i += 1
            while i < len(lines) and not lines[i].startswith("**") and not lines[i].startswith("#"):
                if lines[i].startswith("- ") or lines[i].startswith("  - "):
                    body.append(lines[i])
                i += 1
            if kind in KINDS:
                yield kind, number, parts, form, box, body
            continue
        i += 1


def form_a(kind, parts, body):
    out = []
    for line in body:
        if line.startswith("- Box that the layout fills: "):
            m = re.match(r"- Box that the layout fills: Wu = (.*), Hu = (.*)\.$", line)
            out.append(("box", m.group(1), m.group(2)))
        elif line.startswith("- ∧ children, in call order: "):
            for item in split_top(line[len("- ∧ children, in call order: "):], "; "):
                out.append(child_line("∧", item))
        elif line.startswith("- ∨ children, in call order: "):
            for item in split_top(line[len("- ∨ children, in call order: "):], "; "):
                out.append(child_line("∨", item))
        elif line.startswith("- ∧ wires: ") or line.startswith("- ∨ wires: "):
            variant = line[2]
            text = line[len("- ∧ wires: "):]
            m = re.match(r"(.*?)\. (Dots: (.*)|No dots\.)$", text)
            out.extend(wire_items(variant, m.group(1)))
            if m.group(3):
                out.extend(dot_items(variant, m.group(3)))
            last_variant = variant
        elif line.startswith("  - when "):
            m = re.match(r"  - when (.*?), also (.*)$", line)
            wire = m.group(2)
            if " (from " in wire:
                wire = wire[:wire.index(" (from ")]
            out.append("%s when %s : wire %s" % (last_variant, condition(m.group(1)), clean(wire.rstrip(";"))))
        elif line.startswith("- ∨: mirror; children in call order "):
            text = line[len("- ∨: mirror; children in call order "):]
            order, _, override = text.partition(" Slider wires as drawn in ∨: ")
            out.append(mirror_line(kind, parts, order))
            if override:
                # The two slider wires, in the mirror's order: the last part's
                # (the fourth wire of "∧") and P0's (the third).
                wires = split_top(clean(override), "; ")
                out.append("∨ wire 4 as " + wires[0])
                out.append("∨ wire 3 as " + wires[1])
        elif line.startswith("- The ∨ variant is"):
            pass
        else:
            raise SystemExit("unread line of %s: %s" % (kind, line[:80]))
    return out


def form_b(kind, parts, body):
    out = []
    for line in body:
        if line.startswith("- Names: "):
            for item in split_top(clean(line[len("- Names: "):]), ", "):
                name, value = item.split(" = ", 1)
                out.append("name %s = %s" % (name, value))
        elif line.startswith("- Figure:"):
            pass
        elif line.startswith("- Connections: "):
            groups = split_top(clean(line[len("- Connections: "):]), "; ")
            for group in groups:
                out.append("joins " + group.strip("{}"))
        else:
            m = re.match(r'- "(∧|∨)"(?: \(the mirror only when every row fills its column\))? (children, in drawing order|wires|dots): (.*)$', line)
            if m:
                variant, what, text = m.groups()
                if what.startswith("children"):
                    for item in split_top(text, "; "):
                        out.append(child_line(variant, item))
                elif what == "wires":
                    out.extend(wire_items(variant, text))
                else:
                    out.extend(dot_items(variant, text))
                continue
            m = re.match(r'- "∨": the mirror; children drawn in the order (.*)$', line)
            if m:
                out.append(mirror_line(kind, parts, m.group(1)))
                continue
            raise SystemExit("unread line of %s: %s" % (kind, line[:80]))
    return out


def mend_wide_column(kind, rows):
    """"и" fills the producer's box, whose left column is as wide as the wider
    of P3 and the top row P2, P0: the middle and bottom rows start behind that
    column (the layout as written when P3 is the narrower)."""
    if kind != "и":
        return rows
    column = "max(w'0 + w'2, w'3)"
    mended = []
    for row in rows:
        if isinstance(row, str) and row.startswith("∧ ") and not row.startswith(
                "∧ wire (x + w'0 + w'2 + uw/4, y + max(h'0, h'2)/2)"):
            row = row.replace("w'0 + w'1 + w'2", column + " + w'1").replace("w'0 + w'2", column)
        mended.append(row)
    return mended


# ---- The table's "pair" blocks ------------------------------------------------
#
# The rows above are read in the first form the layouts took; pair_block()
# turns one kind's rows into a "pair" block of the shared template table
# (rule_templates.h): stubs and terminal groups in its spelling, children
# first, and a mirror that needs more than the plain mirror of "∧" (a wire of
# its own, or stubs drawn before it) stated in full.

TERMINALS = {"box left": "L", "box right": "R"}
ENDS = {"left end": "L", "right end": "R", "slider": "S"}


def terminal(words):
    if words in TERMINALS:
        return TERMINALS[words]
    part, what = words.split(" ", 1)
    return part + "." + ENDS[what]


def points(text):
    """(X, Y)-(X, Y)-... as a list of [X, Y]."""
    assert text.startswith("(") and text.endswith(")"), text
    return [split_top(p, ", ") for p in text[1:-1].split(")-(")]


def mirrored(expr):
    """The position 2x + w − X, worked out in the order the mirror does."""
    return "x + x + w − (%s)" % expr


def float_sized(expr):
    """A size that is a single-precision value as written (a part's size, a
    name or a max): the mirror subtracts it as such."""
    return re.fullmatch(r"[wh]'\d|[a-zA-Z]+|max\(.*\)", expr) is not None


def mirror_step(text, replaced):
    """A "∧" wire or dot as the mirror draws it."""
    condition = ""
    m = re.match(r"(when .* : )(.*)$", text)
    if m:
        condition, text = m.groups()
    what, at = text.split(" ", 1)
    if replaced is not None:
        return "∨ " + condition + what + " " + replaced
    return "∨ %s%s %s" % (condition, what, "-".join(
        "(%s, %s)" % (mirrored(x), y) for x, y in points(at)))


def full_mirror(parts, order, forward, replaced, stubs):
    rows = ["∨ stubs"] if stubs else []
    children = {}
    for row in forward:
        m = re.match(r"∧ child P(\d) \((.*)\)((?: sliderDown=1)?)((?: side=S[01])?)$", row)
        if m:
            children[int(m.group(1))] = m
    for k in order:
        m = children[k]
        x, y, w, h = split_top(m.group(2), ", ")
        assert float_sized(w), w
        three = k == 0 or k == parts - 1
        token = "P%d" % k if three else "opp(P%d)" % k
        side = " side=toggle(%s)" % m.group(4)[len(" side="):] if m.group(4) else ""
        rows.append("∨ child %s (%s − (%s), %s, %s, %s)%s%s" % (
            token, mirrored(x), w, y, w, h, m.group(3), side))
    wire = 0
    for row in forward:
        if row.startswith("∧ child"):
            continue
        step = row[len("∧ "):]
        replacement = None
        if step.startswith("wire "):
            wire += 1
            replacement = replaced.get(wire)
        rows.append(mirror_step(step, replacement))
    return rows


def pair_block(number, kind, parts, rows, stubs=None, joins=()):
    """One kind's "pair" block from its rows ("box …", "name …", "∧ …", "∨ …",
    "∨ mirror …", "∨ wire N as …"); stubs is None (listed among the wires),
    "always" or "in layout"."""
    rows = [r.replace("3uh/16", "(uh/8 + uh/16)").replace(" sliderDown=0", "") for r in rows]
    head = [r for r in rows if r.startswith(("box ", "name "))]
    forward = [r for r in rows if r.startswith("∧ ")]
    backward = [r for r in rows if r.startswith("∨ ") and not r.startswith(("∨ mirror "))]
    forward = [r for r in forward if r.startswith("∧ child")] + [r for r in forward if not r.startswith("∧ child")]
    mirror = [r for r in rows if r.startswith("∨ mirror ")]
    replaced = {}
    for r in rows:
        m = re.match(r"∨ wire (\d+) as (.*)$", r)
        if m:
            replaced[int(m.group(1))] = m.group(2)
    backward = [r for r in backward if not re.match(r"∨ wire \d+ as ", r)]
    backward = [r for r in backward if r.startswith("∨ child")] + [r for r in backward if not r.startswith("∨ child")]
    out = ["pair %d %s %d" % (number, kind, parts)] + head
    if stubs == "always":
        out.append("stubs first")
    if stubs == "in layout":
        out.append("∧ stubs")
    out += forward
    if mirror:
        order = [int(k) for k in re.findall(r"P(\d)", mirror[0])]
        if replaced or stubs == "in layout":
            out += full_mirror(parts, order, forward, replaced, stubs == "in layout")
        else:
            out.append("∨ mirror " + ", ".join("P%d" % k for k in order))
    else:
        if stubs == "in layout":
            out.append("∨ stubs")
        out += backward
    out.append("connect " + " | ".join(" ".join(terminal(w) for w in split_top(g, ", ")) for g in joins))
    return out


def main():
    lines = open(sys.argv[1], encoding="utf-8").read().split("\n")
    found = {}
    for kind, number, parts, form, box, body in read_blocks(lines):
        rows = form_a(kind, parts, body) if form == "A" else form_b(kind, parts, body)
        if form == "B":
            rows.insert(0, ("box", box[0], box[1]))
        found[kind] = (number, parts, mend_wide_column(kind, rows))
    for kind in KINDS:
        number, parts, rows = found[kind]
        joins = list(JOINS.get(kind, []))
        lines = []
        for row in rows:
            if isinstance(row, tuple):
                lines.append("box %s ; %s" % BOX_BY_PRODUCER.get(kind, (row[1], row[2])))
            elif row.startswith("joins "):
                joins.append(row[len("joins "):])
            else:
                lines.append(row)
        stubs = "always" if kind in STUBS_ALWAYS else "in layout" if kind in STUBS_IN_LAYOUT else None
        print("\n".join(pair_block(number, kind, parts, lines, stubs, joins)))
        print()


if __name__ == "__main__":
    main()
