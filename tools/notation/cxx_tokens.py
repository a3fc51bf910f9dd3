"""A small C++ tokeniser for the notation scripts: enough to find a rule's
test in a rule file and to compare its operands token for token.

Each token keeps its place in the source text (start, end), so that a script
can replace a span of the text and leave every other character as it was.
Comments, string and character literals (with their escapes and prefixes) and
preprocessor lines are tokens of their own, so that a parenthesis or a comma
inside them is never taken for one of the code.
"""

import re

# Longest first, so that "&&" is one token and not two "&".
_PUNCT = sorted(
    """>>= <<= <=> ... -> ++ -- << >> <= >= == != && || += -= *= /= %= &= |= ^= ::
    .* ->* ## ( ) [ ] { } ; , . ? : ~ ! + - * / % & | ^ = < > #""".split(),
    key=len,
    reverse=True,
)

_TOKEN = re.compile(
    r"""
    (?P<space>\s+)
  | (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<string>(?:u8|u|U|L)?R"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)"
             |(?:u8|u|U|L)?"(?:\\.|[^"\\\n])*")
  | (?P<char>(?:u8|u|U|L)?'(?:\\.|[^'\\\n])+')
  | (?P<number>\.?[0-9](?:[eEpP][+-]|[0-9A-Za-z_.'])*)
  | (?P<name>[A-Za-z_][A-Za-z_0-9]*)
  | (?P<punct>"""
    + "|".join(re.escape(p) for p in _PUNCT)
    + r""")
    """,
    re.VERBOSE | re.DOTALL,
)


class Token:
    __slots__ = ("kind", "text", "start", "end")

    def __init__(self, kind, text, start, end):
        self.kind, self.text, self.start, self.end = kind, text, start, end

    def __repr__(self):
        return f"{self.kind}:{self.text!r}"


def tokens(source):
    """The tokens of source, comments and preprocessor lines included, white
    space left out. A preprocessor line (with its continuations) is one token
    of kind 'directive'."""
    out = []
    pos, n = 0, len(source)
    line_start = True
    while pos < n:
        if line_start:
            m = re.compile(r"[ \t]*#").match(source, pos)
            if m:
                end = pos
                while True:
                    nl = source.find("\n", end)
                    if nl < 0:
                        end = n
                        break
                    if source[nl - 1] == "\\":
                        end = nl + 1
                        continue
                    end = nl
                    break
                out.append(Token("directive", source[pos:end], pos, end))
                pos = end
                continue
        m = _TOKEN.match(source, pos)
        if not m:
            raise ValueError(f"cannot read the source at offset {pos}: {source[pos:pos + 20]!r}")
        kind = m.lastgroup if m.lastgroup != "delim" else "string"
        for k in ("space", "comment", "string", "char", "number", "name", "punct"):
            if m.group(k) is not None:
                kind = k
                break
        text = m.group(0)
        if kind == "space":
            line_start = "\n" in text
        else:
            line_start = False
            out.append(Token(kind, text, pos, m.end()))
        pos = m.end()
    return out


OPEN = {"(": ")", "[": "]", "{": "}"}


def closing(toks, k):
    """The index of the token that closes the bracket at toks[k]."""
    depth = []
    for j in range(k, len(toks)):
        t = toks[j].text if toks[j].kind == "punct" else None
        if t in OPEN:
            depth.append(OPEN[t])
        elif t in (")", "]", "}"):
            if not depth or depth.pop() != t:
                raise ValueError(f"unbalanced {t!r} at offset {toks[j].start}")
            if not depth:
                return j
    raise ValueError(f"no closing bracket for offset {toks[k].start}")


def split_top(toks, sep):
    """toks split at the separator tokens (texts in sep) that stand outside
    every bracket. Comments are kept inside the pieces."""
    pieces, cur, depth = [], [], 0
    for t in toks:
        p = t.text if t.kind == "punct" else None
        if p in OPEN:
            depth += 1
        elif p in (")", "]", "}"):
            depth -= 1
        if depth == 0 and p in sep:
            pieces.append(cur)
            cur = []
        else:
            cur.append(t)
    pieces.append(cur)
    return pieces


def code_key(toks):
    """The tokens compared: their texts, comments left out (white space is
    never a token)."""
    return tuple(t.text for t in toks if t.kind != "comment")


def top_level(toks):
    """The texts of the punctuation tokens outside every bracket."""
    out, depth = [], 0
    for t in toks:
        p = t.text if t.kind == "punct" else None
        if p in OPEN:
            depth += 1
        elif p in (")", "]", "}"):
            depth -= 1
        elif depth == 0 and p is not None:
            out.append(p)
    return out
