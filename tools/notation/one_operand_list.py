#!/usr/bin/env python3
"""One operand list for a rule's test. Run once, over src, tests and bench
(its result is in the same commit); kept to show how the rewrite was made
and proved.

Before it, a rule passed over by its cheap facts wrote them twice:

    GIVEN(a && c) && WHEN(all(a, b, c, d))

GIVEN(x) being (!calm() || (x)). It rewrites each such test into

    WHEN_ALL(FACT(a), b, FACT(c), d)

which expands to the same test (src/runtime/rules.h, WHEN_ALL_WHERE): the
operands in the order they had, every one evaluated by all(), and the facts
read first, in their order, only while calm() holds.

A test is rewritten only when the script proves, token for token (white space
and comments left out), that
  - the text in GIVEN(...) is facts joined by && alone (no ||, ?:, comma or
    assignment outside brackets, so that x && y is read as (x) && (y)),
  - the facts are operands of the WHEN(all(...)) right after the &&, in the
    same order (each fact one operand, a fact never used twice),
  - WHEN(all(...)) holds nothing but all(...), and the tokens around the pair
    bind it as a whole (the one before it is none of ! ~ & * . and so on, the
    one after it none of == & | and so on), so that the parentheses of
    WHEN_ALL group nothing differently,
  - GIVEN(...) holds no comment (which the rewrite would drop).
After the rewrite each file is read again: every token outside the rewritten
tests is as it was, and each new WHEN_ALL(...) has, with its FACT marks taken
off, the operands of the old all(...), its FACT operands being the old facts.
A test that fails any of these is reported (file:line, the reason) and left
as it was, for a decision by hand.

    tools/notation/one_operand_list.py [--check] DIR...

--check rewrites nothing and reports what it would do.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cxx_tokens import closing, code_key, split_top, tokens, top_level  # noqa: E402

# Operators that bind more loosely than && (or end an operand): GIVEN's text
# may hold none of them outside brackets.
LOOSE = {"||", "?", ":", ",", "=", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "<<=", ">>="}
# The tokens that may stand right before GIVEN and right after the WHEN(...)
# of the pair: && binds the pair itself, so any of these leaves it whole.
BEFORE = {"(", "&&", "||", "return", "=", ",", "?", ":", ";", "{", "}"}
AFTER = {")", "&&", "||", ";", ",", "?", ":"}


def line_of(source, offset):
    return source.count("\n", 0, offset) + 1


def column_of(source, offset):
    return offset - (source.rfind("\n", 0, offset) + 1)


class Skip(Exception):
    pass


def find_tests(source, toks):
    """The tests GIVEN(...) && WHEN(all(...)) of a file: for each, the token
    indices (given, all_open, all_close, when_close) and its facts' operand
    indices, or the reason it is left alone."""
    found = []
    for k, t in enumerate(toks):
        if not (t.kind == "name" and t.text == "GIVEN" and k + 1 < len(toks) and toks[k + 1].text == "("):
            continue
        try:
            c = closing(toks, k + 1)
            if [x.text for x in toks[c + 1 : c + 6]] != ["&&", "WHEN", "(", "all", "("]:
                raise Skip("GIVEN(...) is not followed by && WHEN(all(...))")
            a = c + 5
            ac = closing(toks, a)
            if toks[ac + 1].text != ")" or closing(toks, c + 3) != ac + 1:
                raise Skip("WHEN(...) holds more than all(...)")
            if k == 0 or toks[k - 1].text not in BEFORE:
                raise Skip(f"the token before GIVEN ({toks[k - 1].text!r}) could bind it alone")
            if ac + 2 >= len(toks) or toks[ac + 2].text not in AFTER:
                raise Skip(f"the token after WHEN(...) ({toks[ac + 2].text!r}) could bind it alone")
            given = toks[k + 2 : c]
            if any(x.kind == "comment" for x in given):
                raise Skip("GIVEN(...) holds a comment")
            loose = [p for p in top_level(given) if p in LOOSE]
            if loose:
                raise Skip(f"GIVEN(...) holds {' '.join(loose)} outside brackets")
            facts = [code_key(x) for x in split_top(given, {"&&"})]
            if any(not f for f in facts):
                raise Skip("GIVEN(...) has an empty fact")
            operands = split_top(toks[a + 1 : ac], {","})
            keys = [code_key(x) for x in operands]
            marked, at = [], 0
            for f in facts:
                while at < len(keys) and keys[at] != f:
                    at += 1
                if at == len(keys):
                    where = "is no operand of all(...)" if f not in keys else "stands in all(...) in another order"
                    raise Skip(f"the fact {' '.join(f)} {where}")
                marked.append(at)
                at += 1
            found.append(((k, a, ac, ac + 1), operands, marked, None))
        except Skip as why:
            found.append(((k, None, None, None), None, None, str(why)))
    return found


def rewrite(source, toks, test, operands, marked):
    """The new text of one test (from GIVEN to the WHEN's closing
    parenthesis)."""
    k, a, ac, wc = test
    inner_start = toks[a].end  # just after all(
    inner_end = toks[ac].start
    pieces, pos = [], inner_start
    for j, op in enumerate(operands):
        code = [x for x in op if x.kind != "comment"]
        if j in marked:
            pieces.append(source[pos : code[0].start])
            pieces.append("FACT(" + source[code[0].start : code[-1].end] + ")")
            pos = code[-1].end
    pieces.append(source[pos:inner_end])
    inner = "".join(pieces)
    flowed = reflow(source, toks, test, operands, marked)
    if flowed is not None:
        return flowed
    # Continuation lines aligned under the first operand stay aligned.
    old_col = column_of(source, inner_start)
    new_col = column_of(source, toks[k].start) + len("WHEN_ALL(")
    lines = inner.split("\n")
    for n in range(1, len(lines)):
        stripped = lines[n].lstrip(" ")
        if len(lines[n]) - len(stripped) == old_col:
            lines[n] = " " * new_col + stripped
    return "WHEN_ALL(" + "\n".join(lines) + ")"


WIDTH = 120


def reflow(source, toks, test, operands, marked):
    """The new test laid out again when a line of it would pass WIDTH
    columns: its operands filled line by line, each line after the first
    aligned under the first operand. None where the simple layout fits, or
    where an operand holds a comment or a raw string (whose line breaks the
    layout must keep)."""
    k, a, ac, wc = test
    line_start = source.rfind("\n", 0, toks[k].start) + 1
    line_end = source.find("\n", toks[wc].end)
    line_end = len(source) if line_end < 0 else line_end
    head = source[line_start : toks[k].start] + "WHEN_ALL("
    tail = ")" + source[toks[wc].end : line_end]
    texts = []
    for j, op in enumerate(operands):
        if any(x.kind == "comment" or (x.kind == "string" and "\n" in x.text) for x in op):
            return None
        text = source[op[0].start : op[-1].end]
        text = re.sub(r"[ \t]*\n[ \t]*", " ", text)
        texts.append(f"FACT({text})" if j in marked else text)
    simple = head + ", ".join(texts) + tail
    if len(simple) <= WIDTH:
        return None if "\n" in source[toks[a].end : toks[ac].start] else simple[len(head) - 9 : len(simple) - len(tail) + 1]
    indent = " " * len(head)
    lines, cur = [], head
    for j, text in enumerate(texts):
        piece = text + ("," if j + 1 < len(texts) else "")
        end = len(tail) if j + 1 == len(texts) else 0
        if cur not in (head, indent) and len(cur) + 1 + len(piece) + end > WIDTH:
            lines.append(cur.rstrip())
            cur = indent
        cur = cur + ("" if cur in (head, indent) else " ") + piece
    lines.append(cur)
    flowed = "\n".join(lines) + tail
    return flowed[len(source[line_start : toks[k].start]) : len(flowed) - len(tail) + 1]


def strip_marks(toks):
    """The operand keys of a WHEN_ALL(...) and the indices of its FACT ones."""
    keys, facts = [], []
    for j, op in enumerate(split_top(toks, {","})):
        code = [x for x in op if x.kind != "comment"]
        if code and code[0].text == "FACT" and code[1].text == "(" and closing(code, 1) == len(code) - 1:
            facts.append(j)
            code = code[2:-1]
        keys.append(code_key(code))
    return keys, facts


def check(old_source, old_toks, new_source, done):
    """Reads the new text again: the same tokens outside the tests, and each
    test the same operands with the same facts."""
    new_toks = tokens(new_source)
    o = n = 0
    spans = iter(done)
    span = next(spans, None)
    while o < len(old_toks):
        if span and o == span[0][0]:
            (k, a, ac, wc), operands, marked = span
            if new_toks[n].text != "WHEN_ALL" or new_toks[n + 1].text != "(":
                raise AssertionError(f"no WHEN_ALL at offset {new_toks[n].start}")
            close = closing(new_toks, n + 1)
            keys, facts = strip_marks(new_toks[n + 2 : close])
            if keys != [code_key(x) for x in operands] or facts != marked:
                raise AssertionError(f"the test at line {line_of(new_source, new_toks[n].start)} changed")
            o, n = wc + 1, close + 1
            span = next(spans, None)
            continue
        if old_toks[o].text != new_toks[n].text:
            raise AssertionError(f"a token changed at line {line_of(new_source, new_toks[n].start)}")
        o += 1
        n += 1
    if n != len(new_toks):
        raise AssertionError("tokens added at the end")


def main(argv):
    only_check = "--check" in argv
    dirs = [x for x in argv if x != "--check"]
    rewritten = left = 0
    files = 0
    for top in dirs:
        for root, _, names in sorted(os.walk(top)):
            for name in sorted(names):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(root, name)
                with open(path, encoding="latin-1", newline="") as f:
                    source = f.read()
                if "GIVEN" not in source:
                    continue
                toks = tokens(source)
                found = find_tests(source, toks)
                done = []
                for test, operands, marked, why in found:
                    if why:
                        left += 1
                        print(f"{path}:{line_of(source, toks[test[0]].start)}: left alone: {why}")
                    else:
                        done.append((test, operands, marked))
                if not done:
                    continue
                out, pos = [], 0
                for test, operands, marked in done:
                    out.append(source[pos : toks[test[0]].start])
                    out.append(rewrite(source, toks, test, operands, marked))
                    pos = toks[test[3]].end
                out.append(source[pos:])
                new_source = "".join(out)
                check(source, toks, new_source, done)
                rewritten += len(done)
                files += 1
                if not only_check:
                    with open(path, "w", encoding="latin-1", newline="") as f:
                        f.write(new_source)
    print(f"{rewritten} tests rewritten in {files} files, {left} left alone")


if __name__ == "__main__":
    main(sys.argv[1:])
