#!/usr/bin/env python3
"""Counts, per rule block, how often a rule was tested and how often its action ran.

    report.py SOURCE_DIR COVERAGE_JSON OUT_DIR

COVERAGE_JSON is `llvm-cov export -format=text -skip-functions` of a harness
built with source-based coverage. A rule block is the code from a `// Rule N`
comment to the next one or to the end of its function. Its test count is the
count where the block's first statement starts; its action count is the count
where the statement governed by the block's first `if (...)` starts (the
then-part: a `{` block or a `DO(...)`), or the test count when the block has
no `if`. An analyser row (`{.n = N, ...}`) with a `.then` action is a block
too; its test is data, so only its action is counted ("-" for the test).
Writes OUT_DIR/rules.tsv and OUT_DIR/never.txt.
"""
import bisect
import json
import os
import re
import sys
from collections import defaultdict

ROW = re.compile(r'^\s*\{\.n = (\d+),')
RULE = re.compile(r'//\s*Rules?\s+([A-Za-z]?\d+[a-z]?(?:(?:,| and| to) [A-Za-z]?\d+[a-z]?)*)\b')


def blocks_of(path):
    """(rule, first line, text lines) of each rule block of a source file."""
    lines = open(path, encoding='latin-1').read().split('\n')
    found = []
    for i, line in enumerate(lines):
        m = RULE.search(line)
        if m and line.strip().startswith('//'):
            found.append((m.group(1), i))
            continue
        m = ROW.match(line)
        if m:
            found.append(('row ' + m.group(1), i - 1))
    out = []
    for k, (rule, start) in enumerate(found):
        end = found[k + 1][1] if k + 1 < len(found) else len(lines)
        for j in range(start + 1, end):
            if lines[j].startswith('}'):  # the end of the function
                end = j
                break
        out.append((rule, start, end))
    return lines, out


def first_code(lines, start, end):
    """(line, column), 1-based, of the first character of code after the comment lines."""
    for j in range(start + 1, end):
        s = lines[j]
        t = s.lstrip()
        if t and not t.startswith('//'):
            return j + 1, len(s) - len(t) + 1
    return None


def row_action(lines, start, end):
    """(line, column) of the body of an analyser row's `.then` action, or None."""
    for j in range(start + 1, end):
        k = lines[j].find('.then = [')
        if k >= 0:
            b = lines[j].find('{', k)
            if b >= 0:
                return j + 1, b + 2
    return None


def then_part(lines, start, end):
    """(line, column) where the statement governed by the block's first `if (` starts."""
    text = '\n'.join(lines[start + 1:end])
    m = re.search(r'\bif\s*\(', text)
    if not m:
        return None
    depth, k = 1, m.end()
    while k < len(text) and depth:
        c = text[k]
        if c == '(':
            depth += 1
        elif c == ')':
            depth -= 1
        elif c == '"':
            k += 1
            while k < len(text) and text[k] != '"':
                k += 2 if text[k] == '\\' else 1
        k += 1
    while k < len(text) and text[k] in ' \n\t':
        k += 1
    if k >= len(text):
        return None
    line = start + 2 + text.count('\n', 0, k)
    col = k - (text.rfind('\n', 0, k) + 1) + 1
    return line, col


class Counts:
    def __init__(self, segments):
        # [line, col, count, hasCount, isRegionEntry, isGapRegion]
        self.keys = [(s[0], s[1]) for s in segments]
        self.segs = segments

    def at(self, pos):
        """The count of the region that holds pos, or None where no code is mapped."""
        k = bisect.bisect_right(self.keys, pos) - 1
        while k >= 0:
            s = self.segs[k]
            if s[3] and not s[5]:
                return s[2]
            if s[3] and s[5]:
                k -= 1
                continue
            return None
        return None


def main():
    src, cov, out = sys.argv[1:4]
    src = os.path.realpath(src)
    data = json.load(open(cov))
    files = {}
    for f in data['data'][0]['files']:
        name = os.path.realpath(f['filename'])
        if name.startswith(src + '/src/') and name.endswith('.cpp'):
            files[name] = Counts(f['segments'])
    rows = []
    for name in sorted(files):
        lines, blocks = blocks_of(name)
        counts = files[name]
        rel = os.path.relpath(name, src + '/src')
        for rule, start, end in blocks:
            if rule.startswith('row '):
                # An analyser row: only its `.then` action is code of its own.
                then = row_action(lines, start, end)
                if then is None:
                    continue
                acted = counts.at(then)
                if acted is None:
                    continue
                rows.append((rel, rule, start + 2, '-', acted))  # its test is data
                continue
            pos = first_code(lines, start, end)
            if pos is None:
                continue
            tested = counts.at(pos)
            if tested is None:
                continue
            then = then_part(lines, start, end)
            acted = counts.at(then) if then else tested
            if acted is None:
                acted = tested
            rows.append((rel, rule, start + 1, tested, acted))
    with open(os.path.join(out, 'rules.tsv'), 'w') as f:
        f.write('file\trule\tline\ttested\tacted\n')
        for r in rows:
            f.write('\t'.join(map(str, r)) + '\n')
    stages = defaultdict(lambda: [0, 0, 0, []])  # blocks, never tested, tested but never acted
    for rel, rule, line, tested, acted in rows:
        stage = os.path.dirname(rel)
        s = stages[stage]
        s[0] += 1
        if tested == 0:  # '-' for an analyser row, whose test is not code
            s[1] += 1
        elif acted == 0:
            s[2] += 1
            s[3].append('%s:%s (rule %s, tested %s)' % (os.path.basename(rel), line, rule, tested))
    with open(os.path.join(out, 'never.txt'), 'w') as f:
        f.write('stage\tblocks\tnever reached\treached, never acted\n')
        for stage in sorted(stages):
            b, nt, na, _ = stages[stage]
            f.write('%s\t%d\t%d\t%d\n' % (stage, b, nt, na))
        for stage in sorted(stages):
            if stages[stage][3]:
                f.write('\n# %s\n' % stage)
                for item in stages[stage][3]:
                    f.write(item + '\n')


if __name__ == '__main__':
    main()
