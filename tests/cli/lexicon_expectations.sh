#!/usr/bin/env bash
# The lexicon gives the rules what they test: every row of
# data/lexicon/expectations.tsv marked "met" must hold on the built data.
# A row whose expectation is a rendering is looked up with --word and passes
# when the translation, or its first word, is one of the alternatives; a row
# "miss" passes when the dictionary holds no such headword (or, for "miss|x",
# one whose first translation is x).
set -u
harness=$1
here=$(cd "$(dirname "$0")" && pwd)
table=$here/../../data/lexicon/expectations.tsv
show=$here/../../tools/dictionary/show_entry.py
data=$(dirname "$harness")
fail=0
checked=0
one_of() {  # one_of TEXT ALTERNATIVES: TEXT or its first word is one of ALTERNATIVES (a|b|c)
  local text=$1 alt
  IFS='|' read -ra alts <<<"$2"
  for alt in "${alts[@]}"; do
    [ "$text" = "$alt" ] || [ "${text%% *}" = "$alt" ] && return 0
  done
  return 1
}
while IFS=$'\t' read -r word direction expect status stage rule note; do
  case $word in '#'* | '') continue ;; esac
  [ "$status" = met ] || continue
  checked=$((checked + 1))
  lang=${direction%%-*}
  case $expect in
    miss | miss'|'*)
      entry=$(/usr/bin/python3 "$show" --data "$data" "$lang" "$word" 2>&1)
      case $entry in *": not found") continue ;; esac
      first=$(sed -n '2s/^ *:[0-9]  //p' <<<"$entry" | sed 's# / .*##')
      if [ "$expect" = miss ] || ! one_of "$first" "${expect#miss|}"; then
        echo "FAIL: $direction '$word' ($stage rule $rule): the dictionary holds it ('$first'), expected $expect"
        fail=1
      fi
      ;;
    *)
      got=$(printf '%s\n' "$word" | "$harness" --direction "$direction" --word 2>/dev/null | cut -f2)
      if ! one_of "$got" "$expect"; then
        echo "FAIL: $direction '$word' ($stage rule $rule): the look-up gives '$got', expected '$expect'"
        fail=1
      fi
      ;;
  esac
done < "$table"
[ $checked -gt 0 ] || { echo "FAIL: no row read from $table"; fail=1; }
exit $fail
