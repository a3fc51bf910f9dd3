#!/usr/bin/python3
"""Corpus chrF2 of the harness on paragraphs of the GIMP manuals.

The Finnish and English GIMP manuals (gimp-help-fi, gimp-help-en) hold the
same pages. A page whose text paragraphs (<p>, titles <h1>-<h6>, terms <dt>)
are as many in both languages is aligned paragraph by paragraph; a pair is
kept when both sides are prose of 4 to 60 words, of similar length, and the
Finnish side is not the English text left untranslated. A fixed sample of
the pairs (the same for a seed, whichever the direction) is translated by
the harness in one run (Windows-1252, paragraphs apart by an empty line) and
scored against the other side: character n-grams 1 to 6, beta 2, over the
whole sample. A paragraph's output may depend on the text before it in the
run, so the sample keeps its order.

    tools/corpus/gimp_chrf.py HARNESS DATA_DIR --dir fi-en|en-fi [--limit N] [--seed S]
        [--save FILE] [--compare FILE [--show K]]

--save writes source, reference and output of each paragraph (TSV, UTF-8);
--compare reads such a file of an earlier build, counts the paragraphs whose
output changed and shows K of them at random (old, new, reference).
"""
import argparse
import collections
import html.parser
import os
import random
import re
import subprocess
import sys

HELP = "/usr/share/gimp/2.0/help"
UNITS = {"p", "dt", "h1", "h2", "h3", "h4", "h5", "h6"}
SKIPPED = {"pre", "script", "style"}
VOID = {"br", "img", "hr", "meta", "link", "col", "area", "input", "base", "param"}
WORD = re.compile(r"[^\W\d_]+(?:[-'’][^\W\d_]+)*")
# Menu paths: the arrow is not in Windows-1252.
PLAIN = str.maketrans({"→": ">"})


class Paragraphs(html.parser.HTMLParser):
    """The text of each paragraph of a page, markup stripped, in document order."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.stack = []      # open tags, each with whether its text is skipped
        self.open = []       # text of the paragraphs being read, innermost last
        self.found = []

    def handle_starttag(self, tag, attrs):
        if tag in VOID:
            return
        cls = dict(attrs).get("class") or ""
        skip = (self.stack and self.stack[-1][1]) or tag in SKIPPED or cls in ("navheader", "navfooter")
        self.stack.append((tag, skip))
        if tag in UNITS and not skip:
            self.open.append([])

    def handle_startendtag(self, tag, attrs):
        pass

    def handle_endtag(self, tag):
        if tag in VOID or not self.stack:
            return
        while self.stack:
            open_tag, skip = self.stack.pop()
            if open_tag in UNITS and not skip and self.open:
                self.found.append(" ".join("".join(self.open.pop()).translate(PLAIN).split()))
            if open_tag == tag:
                break

    def handle_data(self, data):
        if self.open and not self.stack[-1][1]:
            self.open[-1].append(data)


def page_paragraphs(path):
    parser = Paragraphs()
    with open(path, encoding="utf-8") as f:
        parser.feed(f.read())
    parser.close()
    return parser.found


def prose(text):
    words = WORD.findall(text)
    if not 4 <= len(words) <= 60:
        return False
    marks = sum(1 for c in text if not (c.isalnum() or c.isspace() or c in ".,:;!?'\"’”“()-–"))
    letters = sum(1 for c in text if c.isalpha())
    return marks <= 2 + len(text) // 40 and letters >= 0.6 * len(text.replace(" ", ""))


def encodable(text):
    try:
        text.encode("cp1252")
        return True
    except UnicodeEncodeError:
        return False


def untranslated(fi, en):
    fi_words = [w.lower() for w in WORD.findall(fi)]
    en_words = {w.lower() for w in WORD.findall(en)}
    return sum(w in en_words for w in fi_words) > 0.5 * len(fi_words)


def aligned_pairs():
    """(Finnish, English) paragraph pairs of the pages that align, in a fixed order."""
    pairs = []
    for name in sorted(os.listdir(os.path.join(HELP, "fi"))):
        en_path = os.path.join(HELP, "en", name)
        if not name.endswith(".html") or not os.path.exists(en_path):
            continue
        fi, en = page_paragraphs(os.path.join(HELP, "fi", name)), page_paragraphs(en_path)
        if len(fi) != len(en):
            continue
        for f, e in zip(fi, en):
            if (prose(f) and prose(e) and encodable(f) and encodable(e) and not untranslated(f, e)
                    and 0.5 <= len(f) / len(e) <= 2.0):
                pairs.append((f, e))
    # A paragraph repeated on many pages (a note, a caption) counts once.
    return list(dict.fromkeys(pairs))


def ngrams(s, n):
    s = s.replace(" ", "")
    return collections.Counter(s[i:i + n] for i in range(len(s) - n + 1))


def chrf(hyps, refs, order=6, beta=2.0):
    tp = [0] * (order + 1)
    hl = [0] * (order + 1)
    rl = [0] * (order + 1)
    for h, r in zip(hyps, refs):
        for n in range(1, order + 1):
            hc, rc = ngrams(h, n), ngrams(r, n)
            tp[n] += sum((hc & rc).values())
            hl[n] += sum(hc.values())
            rl[n] += sum(rc.values())
    p = sum(tp[n] / hl[n] if hl[n] else 0 for n in range(1, order + 1)) / order
    r = sum(tp[n] / rl[n] if rl[n] else 0 for n in range(1, order + 1)) / order
    return 100 * (1 + beta ** 2) * p * r / (beta ** 2 * p + r) if p + r else 0.0


def translate(harness, data, direction, sources):
    # Paragraphs apart by an empty line, so that each comes back as one.
    text = "\n\n".join(sources) + "\n"
    out = subprocess.run([harness, "--direction", direction, "--data", data], input=text.encode("cp1252"),
                         capture_output=True, check=True).stdout.decode("cp1252", "replace")
    parts = [x.strip() for x in re.split(r"\n\s*\n", out.replace("\r\n", "\n").strip())]
    if len(parts) != len(sources):
        sys.exit(f"gimp_chrf: {len(sources)} paragraphs in, {len(parts)} out")
    return [" ".join(p.split()) for p in parts]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("harness")
    ap.add_argument("data")
    ap.add_argument("--dir", required=True, choices=["fi-en", "en-fi"])
    ap.add_argument("--limit", type=int, default=1500)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--save")
    ap.add_argument("--compare")
    ap.add_argument("--show", type=int, default=10)
    args = ap.parse_args()
    pairs = aligned_pairs()
    sample = random.Random(args.seed).sample(pairs, min(args.limit, len(pairs)))
    if args.dir == "fi-en":
        sources, refs = [f for f, _ in sample], [e for _, e in sample]
    else:
        sources, refs = [e for _, e in sample], [f for f, _ in sample]
    hyps = translate(args.harness, args.data, args.dir, sources)
    if args.save:
        with open(args.save, "w", encoding="utf-8") as f:
            for row in zip(sources, refs, hyps):
                f.write("\t".join(row) + "\n")
    if args.compare:
        with open(args.compare, encoding="utf-8") as f:
            old = [l.rstrip("\n").split("\t") for l in f]
        if [row[0] for row in old] != sources:
            sys.exit("gimp_chrf: the saved file holds another sample")
        changed = [(s, o[2], h, r) for s, r, h, o in zip(sources, refs, hyps, old) if o[2] != h]
        closer = sum(chrf([h], [r]) > chrf([o], [r]) for _, o, h, r in changed)
        further = sum(chrf([h], [r]) < chrf([o], [r]) for _, o, h, r in changed)
        print(f"{len(changed)} of {len(sources)} outputs changed: {closer} closer to the reference, "
              f"{further} further (paragraph chrF2)")
        for s, o, h, r in random.Random(args.seed).sample(changed, min(args.show, len(changed))):
            print(f"{s}\n  old {o}\n  new {h}\n  ref {r}")
    print(f"{args.dir}: chrF2 {chrf(hyps, refs):.1f} over {len(sample)} paragraphs "
          f"(of {len(pairs)} aligned, seed {args.seed})")


main()
