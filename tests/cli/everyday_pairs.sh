#!/usr/bin/env bash
# The everyday sentence pairs in both directions: every output is the one a
# person judged (right or wrong, and why), and no fewer are right than the
# table's floor. A change to the translation that moves an output fails here
# until the new output is judged in tests/cli/data/everyday_pairs.tsv.
set -u
here=$(cd "$(dirname "$0")" && pwd)
exec /usr/bin/python3 "$here/everyday_pairs.py" "$1" "$here/data/everyday_pairs.tsv"
