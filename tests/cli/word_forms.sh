#!/usr/bin/env bash
# kavrel-translate --forms and --verb-forms: ten lines, the row number and the
# form (UTF-8), the number alone for an empty row; words on standard input.
set -u
harness=$1
fail=0
expect() { # description expected actual
  if [ "$2" != "$3" ]; then echo "FAIL: $1:"; echo "  expected: $(printf %q "$2")"; echo "  got:      $(printf %q "$3")"; fail=1; fi
}
out=$("$harness" --forms 'iso talo')
expect "iso talo" "$(printf '1 iso talon\n2 iso talojen\n3 iso talot\n4 iso taloja\n5 iso talo\n6 iso taloi\n7 iso taloa\n8 iso taloon\n9 iso taloihin\n10')" "$out"
out=$("$harness" --forms 'Hyvin')
expect "Hyvin" "$(printf '1 Hyvin\n2\n3\n4\n5\n6\n7\n8\n9\n10')" "$out"
out=$("$harness" --forms "$(printf 'p\xc3\xa4iv\xc3\xa4')" | sed -n 4p)
expect "päivä, partitive plural" "$(printf '4 p\xc3\xa4ivi\xc3\xa4')" "$out"
out=$("$harness" --verb-forms "$(printf 'tiet\xc3\xa4\xc3\xa4')" | sed -n '1p;4p')
expect "tietää" "$(printf '1 tied\xc3\xa4\n4 tiennyt')" "$out"
out=$("$harness" --forms '' | tr '\n' ' ')
expect "empty word" "1 2 3 4 5 6 7 8 9 10 " "$out"
out=$(printf 'talo\nEU\n' | "$harness" --forms - | grep -E '^(=|1 )' | tr '\n' '|')
expect "words on standard input" "= talo|1 talon|= EU|1 EU:n|" "$out"
"$harness" --forms "$(printf 'caf\xe9')" >/dev/null 2>&1
[ $? = 2 ] || { echo "FAIL: a word that is not UTF-8 is refused"; fail=1; }
"$harness" --forms >/dev/null 2>&1
[ $? = 2 ] || { echo "FAIL: --forms without a word is refused"; fail=1; }
if [ $fail = 0 ]; then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; fi
exit $fail
