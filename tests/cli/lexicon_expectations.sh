#!/usr/bin/env bash
# The lexicon gives the rules what they test: every row of
# data/lexicon/expectations.tsv marked "met" must hold on the built data.
#
# The word is looked up with --word. Its expectation is one test, or several
# joined by " & " that must all hold:
#   a|b|c          the translation, or its first word, is one of these;
#   in_list: a b c the translation, whole, is one of these words (a rule that
#                  tests the slot against a list);
#   class N|M      the look-up gives the word one of these classes;
#   miss, miss|x   the dictionary holds no such headword (or, for "miss|x",
#                  one whose first translation is x).
# A word written in a context, "[tapaa] _" or "ei [ole]", is a word the rule
# tests at another offset than the current word's: the bracketed word is
# looked up, and the context's fixed words around it must not be one
# headword, which would take the tested word into one slot with them ("_"
# stands for a word the rule does not fix).
set -u
harness=$1
here=$(cd "$(dirname "$0")" && pwd)
table=${2:-$here/../../data/lexicon/expectations.tsv}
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
whole_in() {  # whole_in TEXT "a b c": TEXT is one of the blank-separated words
  local alt
  for alt in $2; do [ "$1" = "$alt" ] && return 0; done
  return 1
}
entry_first() {  # the first translation of the headword $2 of language $1, or "-" when not found
  local entry
  entry=$(/usr/bin/python3 "$show" --data "$data" "$1" "$2" 2>&1)
  case $entry in *": not found") echo - ; return ;; esac
  sed -n '2s/^ *:[0-9]  //p' <<<"$entry" | sed 's# / .*##'
}
while IFS=$'\t' read -r word direction expect status stage rule note; do
  case $word in '#'* | '') continue ;; esac
  [ "$status" = met ] || continue
  checked=$((checked + 1))
  lang=${direction%%-*}
  where="$direction '$word' ($stage rule $rule)"
  tested=$word
  case $word in
    *'['*']'*)
      tested=${word#*[}; tested=${tested%%]*}
      # The fixed words next to the tested one, as the look-up would join them.
      context=$(sed -e 's/\[//; s/\]//' <<<"$word")
      run=$(awk -v t="$tested" '{ n = 0; for (k = 1; k <= NF; k++) { if ($k == "_") { if (hit) break; n = 0; continue }
              w[++n] = $k; if ($k == t) hit = 1 } if (hit) { s = w[1]; for (k = 2; k <= n; k++) s = s " " w[k]; print s } }' <<<"$context")
      if [ -n "$run" ] && [ "$run" != "$tested" ] && [ "$(entry_first "$lang" "$run")" != - ]; then
        echo "FAIL: $where: '$run' is one headword, so the rule never sees the slot of '$tested'"
        fail=1
        continue
      fi
      ;;
  esac
  case $expect in
    miss | miss'|'*)
      first=$(entry_first "$lang" "$tested")
      [ "$first" = - ] && continue
      if [ "$expect" = miss ] || ! one_of "$first" "${expect#miss|}"; then
        echo "FAIL: $where: the dictionary holds it ('$first'), expected $expect"
        fail=1
      fi
      continue
      ;;
  esac
  IFS=$'\t' read -r _ got class < <(printf '%s\n' "$tested" | "$harness" --direction "$direction" --word 2>/dev/null)
  rest=$expect
  while [ -n "$rest" ]; do
    test=${rest%% & *}
    [ "$test" = "$rest" ] && rest= || rest=${rest#* & }
    case $test in
      'in_list: '*) whole_in "$got" "${test#in_list: }" ;;
      'class '*) one_of "${class:-0}" "${test#class }" ;;
      *) one_of "$got" "$test" ;;
    esac || {
      echo "FAIL: $where: the look-up gives '$got' (class ${class:-none}), expected $test"
      fail=1
      break
    }
  done
done < "$table"
[ $checked -gt 0 ] || { echo "FAIL: no row read from $table"; fail=1; }
exit $fail
