#!/usr/bin/env python3
"""The everyday sentence pairs, judged: each row holds a direction, the source
sentence, a reference translation, the output the translation gave when it
was judged, and the judgement ("right", or "wrong: " and what is wrong).

Check (the default): translate every source and fail where the output is not
the judged one, so that no judged output changes unseen, and where fewer rows
are right than the table's floor ("# at least right: DIRECTION N").

  everyday_pairs.py HARNESS TABLE            check
  everyday_pairs.py HARNESS TABLE --update   write the table anew to standard
        output: rows whose output changed get the new output and the
        judgement "judge again: was right" or "judge again: was wrong: ..."
        (the check fails on those until a person has judged them)."""
import re
import subprocess
import sys


def read_table(path):
    head, rows = [], []
    for line in open(path, encoding='utf-8'):
        line = line.rstrip('\n')
        if line.startswith('#') or not line.strip():
            head.append(line)
            continue
        cols = line.split('\t')
        if len(cols) != 5:
            sys.exit(f'{path}: a row needs 5 columns: {line!r}')
        rows.append(cols)
    return head, rows


def translate(harness, direction, sources):
    # One run per direction; a blank line between sentences keeps them apart.
    text = '\n\n'.join(sources) + '\n'
    done = subprocess.run([harness, '--direction', direction], input=text.encode('utf-8'),
                          capture_output=True, timeout=1800)
    if done.returncode != 0:
        sys.exit(f'{direction}: the harness failed: {done.stderr.decode("utf-8", "replace")}')
    out = done.stdout.decode('utf-8', 'replace').replace('\r\n', '\n')
    parts = [p.strip() for p in re.split(r'\n\s*\n', out.strip())]
    if len(parts) != len(sources):
        sys.exit(f'{direction}: {len(sources)} sentences gave {len(parts)} paragraphs')
    return parts


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    harness, path, update = sys.argv[1], sys.argv[2], '--update' in sys.argv[3:]
    head, rows = read_table(path)
    floors = {}
    for line in head:
        m = re.match(r'#\s*at least right:\s*(\S+)\s+(\d+)\s*$', line)
        if m:
            floors[m.group(1)] = int(m.group(2))
    outputs = {}
    for direction in sorted({r[0] for r in rows}):
        mine = [r for r in rows if r[0] == direction]
        for row, out in zip(mine, translate(harness, direction, [r[1] for r in mine])):
            outputs[id(row)] = out
    if update:
        print('\n'.join(head))
        for r in rows:
            out = outputs[id(r)]
            if out != r[3]:
                r = r[:3] + [out, 'judge again: was ' + r[4]]
            print('\t'.join(r))
        return 0
    failures = 0
    right = {}
    for r in rows:
        direction, source, _, judged, judgement = r
        out = outputs[id(r)]
        if out != judged:
            failures += 1
            print(f'CHANGED {direction}: {source}\n  judged: {judged}  [{judgement}]\n  now:    {out}')
        elif not (judgement == 'right' or judgement.startswith('wrong: ')):
            failures += 1
            print(f'NOT JUDGED {direction}: {source}  [{judgement}]')
        if judgement == 'right':
            right[direction] = right.get(direction, 0) + 1
    for direction in sorted(set(floors) | set(right)):
        n, floor = right.get(direction, 0), floors.get(direction, 0)
        total = sum(1 for r in rows if r[0] == direction)
        print(f'{direction}: {n} of {total} right (at least {floor})')
        if n < floor:
            failures += 1
            print(f'FAIL: {direction} has fewer right rows than its floor')
    if failures:
        print(f'FAIL: {failures} row(s) to judge again or mend; '
              f'tests/cli/everyday_pairs.py HARNESS TABLE --update writes the new outputs')
        return 1
    return 0


sys.exit(main())
