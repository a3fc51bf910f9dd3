#!/usr/bin/env bash
# The checked list of the commonest verbs and adjectives
# (data/lexicon/valency-checked.tsv) keeps in step with the valency frames
# (data/lexicon/valency.tsv): each word's last column names exactly the
# frames that the list of frames holds for its Finnish head, or "no row
# needed" where it holds none; no word is listed twice in its class.
set -u
here=$(cd "$(dirname "$0")/../.." && pwd)
exec /usr/bin/python3 - "$here/data/lexicon" <<'PY'
import collections, sys
lexicon = sys.argv[1]
frames = collections.defaultdict(list)
for line in open(f"{lexicon}/valency.tsv", encoding="utf-8"):
    if line.startswith("#") or not line.strip():
        continue
    head, _, _, preposition, case = line.rstrip("\n").split("\t")
    if f"{preposition} {case}" not in frames[head]:
        frames[head].append(f"{preposition} {case}")
fail = 0
seen = set()
for number, line in enumerate(open(f"{lexicon}/valency-checked.tsv", encoding="utf-8"), 1):
    if line.startswith("#"):
        continue
    columns = line.rstrip("\n").split("\t")
    if len(columns) != 6 or columns[2] not in ("verb", "adjective"):
        print(f"FAIL: valency-checked.tsv:{number}: not rank, word, verb or adjective, head, source, frames: {line!r}")
        fail = 1
        continue
    _, word, kind, head, _, read = columns
    if (word, kind) in seen:
        print(f"FAIL: valency-checked.tsv:{number}: {word} ({kind}) listed twice")
        fail = 1
    seen.add((word, kind))
    want = "; ".join(frames[head]) if head in frames else "no row needed"
    if read != want:
        print(f"FAIL: valency-checked.tsv:{number}: {word} ({head}) reads '{read}', valency.tsv holds '{want}'")
        fail = 1
sys.exit(fail)
PY
