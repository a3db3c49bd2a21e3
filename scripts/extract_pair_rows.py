#!/usr/bin/env python3
"""Turns the Markdown tables of the pair patterns into rows of the rule
language (diagram/rules/rule_language.h), sorted by pattern number.

Usage: extract_pair_rows.py TABLES.md > rows.txt
Every table row that starts with a pattern number becomes
  NUMBER KIND 1 ; GUARD ; DESCRIPTION ; WIDTH ; HEIGHT ; TAG ; REWRITES
with the cells kept verbatim: quotes around the kind and the tags dropped,
"\\|" unescaped.
"""
import re
import sys


def cells(line):
    # Split on bars that are not escaped.
    parts = re.split(r'(?<!\\)\|', line.strip())
    return [p.strip().replace('\\|', '|') for p in parts[1:-1]]


def unquote(text):
    text = text.strip()
    if len(text) >= 2 and text[0] == '"' and text[-1] == '"':
        return text[1:-1]
    raise SystemExit('expected a quoted text: ' + text)


rows = {}
for line in open(sys.argv[1], encoding='utf-8'):
    if not re.match(r'^\| \d+ \|', line):
        continue
    c = cells(line)
    if len(c) != 8:
        raise SystemExit('expected 8 cells: ' + line)
    number = int(c[0])
    if number in rows:
        raise SystemExit('pattern %d twice' % number)
    kind = unquote(c[1])
    tag = ' / '.join(unquote(t) for t in c[6].split(' / '))
    fields = [c[2], c[3], c[4], c[5], tag, c[7]]
    for f in fields:
        if ' ; ' in f:
            raise SystemExit('a cell holds " ; ": ' + f)
    rows[number] = '%d %s 1 ; %s' % (number, kind, ' ; '.join(fields))

for number in sorted(rows):
    print(rows[number])
