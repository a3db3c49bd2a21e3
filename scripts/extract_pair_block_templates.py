#!/usr/bin/env python3
"""Reads the layouts of the pair-block kinds (template numbers 78 to 157)
from the Markdown layout notes given as the first argument and prints them
as rows of the template table (see diagram/drawer/rule_templates.h).

    python3 scripts/extract_pair_block_templates.py NOTES.md

The printed rows go between the raw-string markers of
diagram/drawer/pair_block_templates_table.cpp.
"""
import re, sys

lines = open(sys.argv[1], encoding='utf-8').read().split('\n')

# Kinds in this range whose layouts belong with the table of patterns 1 to 257.
SKIP = {'ㄊ', 'ㄑ', 'ω'}
STUBS_FIRST_FROM = 135  # these and later draw the stubs whatever the mark

def split_top(s, sep):
    out, depth, cur, i = [], 0, '', 0
    while i < len(s):
        if s.startswith(sep, i) and depth == 0:
            out.append(cur); cur = ''; i += len(sep); continue
        c = s[i]
        if c in '({': depth += 1
        if c in ')}': depth -= 1
        cur += c; i += 1
    out.append(cur)
    return [o.strip() for o in out if o.strip()]

def strip_dot(s):
    s = s.strip()
    return s[:-1] if s.endswith('.') else s

def cond_text(c):
    c = c.strip()
    m = re.fullmatch(r"(.*) < (.*) − 1e-7", c)
    if m and '1e-7' not in m.group(1):
        return f"{m.group(1)} − {m.group(2)} < −1e-7"
    return c

def side_text(s):
    s = s.replace('toggleSide(', 'toggle(')
    return s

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
    for item in split_top(strip_dot(body), '; '):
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
    for item in split_top(strip_dot(body), '; '):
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
    for g in split_top(strip_dot(body), '; '):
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
            for nm in re.split(r', (?=[a-zA-Z]+\d? = )', strip_dot(item[7:])):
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
                for t in split_top(strip_dot(body), '; '):
                    name, e = t.split(': ', 1)
                    mm = re.fullmatch(r'(.*) (≥|≤|<|>) (\S+)', e)
                    lst.append(('test', f"test {name} : {mm.group(1)} {mm.group(2)} {mm.group(3)}"))
            elif what == 'level differences':
                body = re.sub(r' \(the levels.*$', '', body)
                for d in split_top(body, ' and '):
                    k, e = d.split(' = ', 1)
                    lst.append(('name', f"name {k} = {e}"))
            elif what.startswith('children'):
                for c in split_top(strip_dot(body), '; '):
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
    for item in split_top(strip_dot(body), '; '):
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
            for bx in split_top(strip_dot(item[len('∧ boxes: '):]), '; '):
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
            out.append('∨ mirror ' + strip_dot(item[len('∨: mirror, children in the order '):]))
        else:
            raise SystemExit('item? ' + item)
    out.append(conn)
    return out

result = []
for b in blocks:
    if b['kind'] in SKIP:
        continue
    if b['num'] < 78 or b['num'] > 157:
        continue
    lines_out = emit_g(b) if b['num'] >= 123 else emit_f(b)
    result.append('\n'.join(lines_out))
print(len(result), file=sys.stderr)
print('\n\n'.join(result))
