#!/usr/bin/env bash
# The development texts, one "DIRECTION<TAB>FILE" a line: the GIMP manuals
# (English and Finnish), the Finnish manual pages and both sides of the
# everyday pairs. Set DEV_TEXTS to a folder of prepared samples
# (fi.*.txt, en.*.txt) to use those instead of the whole manuals. A whole
# manual is cut into PIECES pieces at line ends (default 16), so that the
# texts translate side by side.
set -euo pipefail
tmp=${TMPDIR:-/tmp}/rule_coverage_texts; mkdir -p "$tmp"
pieces=${PIECES:-16}
# piece DIRECTION FILE N: FILE cut into N pieces, one list line each.
piece() {
  rm -f "$2".part-*
  split -n l/"$3" -d -a 2 "$2" "$2".part-
  for f in "$2".part-*; do [ -s "$f" ] && printf '%s\t%s\n' "$1" "$f"; done
}
if [ -n "${DEV_TEXTS:-}" ]; then
  for f in "$DEV_TEXTS"/*.txt; do
    case $(basename "$f") in fi.*) printf 'fi-en\t%s\n' "$f" ;; *) printf 'en-fi\t%s\n' "$f" ;; esac
  done
else
  for lang in fi en; do
    d=/usr/share/gimp/2.0/help/$lang
    [ -d "$d" ] || continue
    find "$d" -name '*.html' | sort | xargs cat | sed -e 's/<[^>]*>/ /g' -e 's/&nbsp;/ /g; s/&amp;/\&/g; s/&lt;/</g; s/&gt;/>/g' \
        > "$tmp/gimp.$lang.txt"
    [ $lang = fi ] && piece fi-en "$tmp/gimp.fi.txt" "$pieces" || piece en-fi "$tmp/gimp.en.txt" "$pieces"
  done
  if [ -d /usr/share/man/fi ]; then
    find /usr/share/man/fi -name '*.gz' | sort | xargs zcat 2>/dev/null | sed -e '/^\.\\"/d' -e 's/^\.[A-Za-z]*//' \
        > "$tmp/man.fi.txt"
    piece fi-en "$tmp/man.fi.txt" $(( (pieces + 4) / 5 ))
  fi
fi
pairs=${EVERYDAY_PAIRS:-/work/shared/everyday/pairs.tsv}
if [ -f "$pairs" ]; then
  grep -v '^#' "$pairs" | cut -f2 > "$tmp/pairs.fi.txt"; grep -v '^#' "$pairs" | cut -f1 > "$tmp/pairs.en.txt"
  printf 'fi-en\t%s\n' "$tmp/pairs.fi.txt"; printf 'en-fi\t%s\n' "$tmp/pairs.en.txt"
fi
