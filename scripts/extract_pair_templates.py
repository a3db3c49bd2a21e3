#!/usr/bin/env python3
"""Turns the written layouts of the pair kinds into rows of the template
tables.

Run once over the Markdown text that states the layouts:

    scripts/extract_pair_templates.py LAYOUTS.md > rows.txt
    scripts/extract_pair_templates.py LAYOUTS.md --blocks > rows.txt

The first prints the kinds of patterns 1 to 257 (pair_templates_table.cpp),
the second those that blocks of two-terminal parts make, template numbers 78
to 157 (pair_block_templates_table.cpp); both in the "pair" form of the
template table (diagram/drawer/rule_templates.h).

For patterns 1 to 257 it reads the two written forms ("Template N, K" blocks
and "K (template N)" blocks), keeps every expression as written, and prints one template block per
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
# first, and a mirror drawn after stubs of its own stated in full.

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


def mirror_step(text):
    """A "∧" wire or dot as the mirror draws it."""
    condition = ""
    m = re.match(r"(when .* : )(.*)$", text)
    if m:
        condition, text = m.groups()
    what, at = text.split(" ", 1)
    return "∨ %s%s %s" % (condition, what, "-".join(
        "(%s, %s)" % (mirrored(x), y) for x, y in points(at)))


def full_mirror(parts, order, forward):
    rows = ["∨ stubs"]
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
    for row in forward:
        if not row.startswith("∧ child"):
            rows.append(mirror_step(row[len("∧ "):]))
    return rows


def pair_block(number, kind, parts, rows, stubs=None, joins=()):
    """One kind's "pair" block from its rows ("box …", "name …", "∧ …", "∨ …",
    "∨ mirror …", "∨ wire N as …"); stubs is None (listed among the wires),
    "always" or "in layout"."""
    rows = [r.replace("3uh/16", "(uh/8 + uh/16)").replace(" sliderDown=0", "") for r in rows]
    head = [r for r in rows if r.startswith(("box ", "name "))]
    forward = [r for r in rows if r.startswith("∧ ")]
    backward = [r for r in rows if r.startswith("∨ ") and not r.startswith("∨ mirror ")]
    forward = [r for r in forward if r.startswith("∧ child")] + [r for r in forward if not r.startswith("∧ child")]
    mirror = [r for r in rows if r.startswith("∨ mirror ")]
    replaced = [r for r in backward if re.match(r"∨ wire \d+ as ", r)]
    backward = [r for r in backward if r not in replaced]
    backward = [r for r in backward if r.startswith("∨ child")] + [r for r in backward if not r.startswith("∨ child")]
    out = ["pair %d %s %d" % (number, kind, parts)] + head
    if stubs == "always":
        out.append("stubs first")
    if stubs == "in layout":
        out.append("∧ stubs")
    out += forward
    if mirror:
        order = [int(k) for k in re.findall(r"P(\d)", mirror[0])]
        if stubs == "in layout":
            assert not replaced
            out += full_mirror(parts, order, forward)
        else:
            out.append("∨ mirror " + ", ".join("P%d" % k for k in order))
            out += replaced
    else:
        if stubs == "in layout":
            out.append("∨ stubs")
        out += backward
    out.append("connect " + " | ".join(" ".join(terminal(w) for w in split_top(g, ", ")) for g in joins))
    return out


# ---- The kinds that blocks of two-terminal parts make (template numbers 78 to 157) ----
#
# Their layouts are written per kind as "**K** (template N): ..." with a list
# of items; the rows go to diagram/drawer/pair_block_templates_table.cpp.

# Kinds in this range whose layouts belong with the table of patterns 1 to 257.
SKIP = {'ㄊ', 'ㄑ', 'ω'}
STUBS_FIRST_FROM = 135  # these and later draw the stubs whatever the mark

def cond_text(c):
    c = c.strip()
    m = re.fullmatch(r"(.*) < (.*) − 1e-7", c)
    if m and '1e-7' not in m.group(1):
        return f"{m.group(1)} − {m.group(2)} < −1e-7"
    return c

def side_text(s):
    s = s.replace('toggleSide(', 'toggle(')
    return s

def read_block_notes(lines):
    """The written blocks "**K** (template N): ..." with their items."""
    blocks = []
    cur = None
    for l in lines:
        m = re.match(r'\*\*"?(.+?)"?\*\* \(template (\d+)\): (.*)$', l)
        if m:
            cur = {'kind': m.group(1), 'num': int(m.group(2)), 'head': m.group(3), 'items': []}
            blocks.append(cur)
            continue
        if cur is None:
            continue
        if l.startswith('- '):
            cur['items'].append(l[2:])
        elif l.strip() == '' or l.startswith('**'):
            if cur['items']:
                cur = None if l.startswith('**') else cur
        if l.startswith('**') and not m:
            cur = None
        if l.startswith('# '):
            cur = None
    return blocks


def parse_child_f(item):
    m = re.fullmatch(r"P(\d+)( reversed)?: (\(.*?\))((?: \S+=\S+)*)", item.strip())
    if not m:
        raise SystemExit('child? ' + item)
    k, rev, box, attrs = m.groups()
    token = f"opp(P{k})" if rev else f"P{k}"
    a = ''
    for attr in attrs.split():
        key, val = attr.split('=', 1)
        if key == 'sliderDown':
            if val != '0':
                a += f" sliderDown={val}"
        elif key == 'side':
            a += f" side={side_text(val)}"
    return f"child {token} {box}{a}"

def wires_f(body):
    out = []
    for item in split_top(clean(body), '; '):
        item = re.sub(r'^the right bus: ', '', item)
        m = re.fullmatch(r'otherwise(?: \([^)]*\))?: (.*)', item)
        if m:
            out.append(('otherwise : ', m.group(1)))
            continue
        m = re.fullmatch(r'otherwise, when ([^:]*): (.*)', item)
        if m:
            out.append((f'otherwise when {cond_text(m.group(1))} : ', m.group(2)))
            continue
        m = re.fullmatch(r'(?:only )?when ([^:]*): (.*)', item)
        if m:
            out.append((f'when {cond_text(m.group(1))} : ', m.group(2)))
            continue
        out.append(('', item))
    return out

def dots_f(body):
    out = []
    for item in split_top(clean(body), '; '):
        item = re.sub(r'^and one on the right bus: ', '', item)
        prefix = ''
        m = re.fullmatch(r'otherwise(?: \([^)]*\))?: (.*)', item)
        if m:
            prefix, item = 'otherwise : ', m.group(1)
        else:
            m = re.fullmatch(r'otherwise, when ([^:]*): (.*)', item)
            if m:
                prefix, item = f'otherwise when {cond_text(m.group(1))} : ', m.group(2)
            else:
                m = re.fullmatch(r'when ([^:]*): (.*)', item)
                if m:
                    prefix, item = f'when {cond_text(m.group(1))} : ', m.group(2)
        for p in split_top(item, ' and '):
            out.append((prefix, p))
    return out

def connections_f(body):
    groups = []
    for g in split_top(clean(body), '; '):
        g = g.strip('{}')
        names = []
        for n in split_top(g, ', '):
            n = n.strip()
            if n == 'box left': names.append('L')
            elif n == 'box right': names.append('R')
            elif n == '(x, m)': names.append('L')
            elif n == '(x + w, m)': names.append('R')
            else:
                m = re.fullmatch(r'P(\d+) (left end|right end|slider)', n)
                if m:
                    names.append(f"P{m.group(1)}." + {'left end': 'L', 'right end': 'R', 'slider': 'S'}[m.group(2)])
                elif re.fullmatch(r'P\d+\.[LRS]', n):
                    names.append(n)
                else:
                    raise SystemExit('connection? ' + n)
        groups.append(' '.join(names))
    return 'connect ' + ' | '.join(groups)

def emit_f(b):
    out = []
    head = b['head']
    m = re.match(r'(\d+) parts, .*It fills Wu = (.*), Hu = (.*)\.$', head)
    n = int(m.group(1))
    out.append(f"pair {b['num']} {b['kind']} {n}")
    out.append("pen 0")
    out.append(f"box {m.group(2)} ; {m.group(3)}")
    variants = {'∧': [], '∨': []}
    mirror = None
    same_children = None
    for item in b['items']:
        if item.startswith('Figure:'):
            continue
        if item.startswith('Names: '):
            for nm in re.split(r', (?=[a-zA-Z]+\d? = )', clean(item[7:])):
                k, e = nm.split(' = ', 1)
                out.append(f"name {k} = {e}")
            continue
        if item.startswith('Connections: '):
            conn = connections_f(item[len('Connections: '):])
            continue
        m = re.match(r'"(∧|∨)"(?: \(the mirror only when every row fills its column\))? (tests|level differences|children, in drawing order|wires|dots): (.*)$', item)
        if m:
            v, what, body = m.groups()
            lst = variants[v]
            if what == 'tests':
                for t in split_top(clean(body), '; '):
                    name, e = t.split(': ', 1)
                    mm = re.fullmatch(r'(.*) (≥|≤|<|>) (\S+)', e)
                    lst.append(('test', f"test {name} : {mm.group(1)} {mm.group(2)} {mm.group(3)}"))
            elif what == 'level differences':
                body = re.sub(r' \(the levels.*$', '', body)
                for d in split_top(body, ' and '):
                    k, e = d.split(' = ', 1)
                    lst.append(('name', f"name {k} = {e}"))
            elif what.startswith('children'):
                for c in split_top(clean(body), '; '):
                    lst.append(('child', parse_child_f(c)))
            elif what == 'wires':
                for pre, pts in wires_f(body):
                    lst.append(('wire', f"{pre}wire {pts}"))
            elif what == 'dots':
                for pre, pt in dots_f(body):
                    lst.append(('dot', f"{pre}dot {pt}"))
            continue
        m = re.match(r'"∨": the mirror; children drawn in the order (.*)\.$', item)
        if m:
            mirror = m.group(1)
            continue
        m = re.match(r'"∨": the same children in the same order.*only the two outer wires exchange buses: (.*) to the last part\'s slider and (.*) to P0\'s slider take the place', item)
        if m:
            same_children = (m.group(1), m.group(2))
            continue
        raise SystemExit('item? ' + b['kind'] + ' ' + item)
    stub_l, stub_r = 'wire (x, m)-(xL, m)', 'wire (x + w, m)-(xR, m)'
    for v in ('∧', '∨'):
        lst = variants[v]
        lst[:] = [e for e in lst if e[1] not in (stub_l, stub_r)]
    if same_children:
        left, right = same_children
        lst = []
        for kind, line in variants['∧']:
            if line.startswith('wire (xL, m)'):
                line = 'wire ' + left
            elif line.startswith('wire (xR, m)'):
                line = 'wire ' + right
            lst.append((kind, line))
        variants['∨'] = lst
    for v in ('∧', '∨'):
        lst = variants[v]
        if not lst:
            continue
        order = {'name': 0, 'test': 0, 'stubs': 1, 'child': 2, 'wire': 3, 'dot': 4}
        lst = [('stubs', 'stubs')] + lst
        lst.sort(key=lambda e: order[e[0]])
        for _, line in lst:
            out.append(f"{v} {line}")
    if mirror:
        out.append(f"∨ mirror {mirror}")
    out.append(conn)
    return out

def parse_box_g(item):
    m = re.fullmatch(r"P(\d+)( reversed)?: (\(.*?\))((?:, \S+=\S+)*)", item.strip())
    if not m:
        return None
    k, rev, box, attrs = m.groups()
    a = {}
    for attr in attrs.split(', '):
        if '=' in attr:
            key, val = attr.split('=', 1)
            a[key] = val
    return int(k), bool(rev), box, a

def attrs_text(a):
    s = ''
    if a.get('sliderDown', '0') != '0':
        s += f" sliderDown={a['sliderDown']}"
    if 'side' in a:
        s += f" side={side_text(a['side'])}"
    return s

def drawing_g(body, boxes, variant, n):
    out = []
    for item in split_top(clean(body), '; '):
        if item.startswith('frame('):
            out.append(f"frame {item[5:]}")
            continue
        if re.fullmatch(r'P\d+', item):
            k = int(item[1:])
            box, a = boxes[k]
            if variant == '∨':
                raise SystemExit('bare part in ∨')
            out.append(f"child P{k} {box}{attrs_text(a)}")
            continue
        pb = parse_box_g(item)
        if pb:
            k, rev, box, a = pb
            if 'sliderDown' not in a and k in boxes and 'sliderDown' in boxes[k][1]:
                a['sliderDown'] = boxes[k][1]['sliderDown']
            tok = f"opp(P{k})" if rev else f"P{k}"
            out.append(f"child {tok} {box}{attrs_text(a)}")
            continue
        if item.startswith('dot('):
            for d in split_top(item, ', '):
                out.append(f"dot {d[3:]}")
            continue
        m = re.fullmatch(r'only when ([^:]*): (.*)', item)
        if m:
            out.append(f"when {cond_text(m.group(1))} : wire {m.group(2)}")
            continue
        if item.startswith('('):
            out.append(f"wire {item}")
            continue
        raise SystemExit('drawing item? ' + item)
    return out

def emit_g(b):
    out = []
    m = re.match(r'parts P0 to P(\d+); (?:(.*); )?box \((.*)\)·uw by \((.*)\)·uh\.$', b['head'])
    if not m:
        raise SystemExit('head? ' + b['head'])
    n = int(m.group(1)) + 1
    out.append(f"pair {b['num']} {b['kind']} {n}")
    out.append("pen 0")
    if m.group(2):
        for nm in re.split(r', (?=[A-Z] = )', m.group(2)):
            k, e = nm.split(' = ', 1)
            out.append(f"name {k} = {e}")
    out.append(f"box {m.group(3)} ; {m.group(4)}")
    if b['num'] >= STUBS_FIRST_FROM:
        out.append("stubs first")
    boxes = {}
    conn = None
    for item in b['items']:
        if item.startswith('∧ boxes: '):
            for bx in split_top(clean(item[len('∧ boxes: '):]), '; '):
                k, rev, box, a = parse_box_g(bx)
                boxes[k] = (box, a)
        elif item.startswith('∧ drawing: '):
            for l in drawing_g(item[len('∧ drawing: '):], boxes, '∧', n):
                out.append('∧ ' + l)
        elif item.startswith('∨ drawing: '):
            for l in drawing_g(item[len('∨ drawing: '):], boxes, '∨', n):
                out.append('∨ ' + l)
        elif item.startswith('Connections (∧): '):
            conn = connections_f(item[len('Connections (∧): '):])
        elif item.startswith('∨: mirror, children in the order '):
            out.append('∨ mirror ' + clean(item[len('∨: mirror, children in the order '):]))
        else:
            raise SystemExit('item? ' + item)
    out.append(conn)
    return out

def block_main(lines):
    result = []
    for b in read_block_notes(lines):
        if b['kind'] in SKIP:
            continue
        if b['num'] < 78 or b['num'] > 157:
            continue
        lines_out = emit_g(b) if b['num'] >= 123 else emit_f(b)
        result.append('\n'.join(lines_out))
    print(len(result), file=sys.stderr)
    print('\n\n'.join(result))


def main():
    lines = open(sys.argv[1], encoding="utf-8").read().split("\n")
    if sys.argv[2:] == ["--blocks"]:
        block_main(lines)
        return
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
