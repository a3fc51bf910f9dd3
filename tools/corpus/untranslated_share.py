#!/usr/bin/python3
"""The share of English words of running text left untranslated.

Translates sentences (one a line) from English into Finnish with the harness
and counts the English word tokens of each sentence that come back unchanged
in its translation (same letters, any case). Numbers and words written in
capitals (names such as GIMP) are not counted.

    tools/corpus/untranslated_share.py HARNESS DATA_DIR SENTENCES [--every K]
"""
import argparse
import collections
import re
import subprocess

WORD = re.compile(r"[A-Za-z]+(?:'[A-Za-z]+)?")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("harness")
    ap.add_argument("data")
    ap.add_argument("sentences")
    ap.add_argument("--every", type=int, default=25)
    args = ap.parse_args()
    with open(args.sentences, encoding="utf-8") as f:
        lines = [l.strip() for l in f if l.strip()]
    sample = lines[:: args.every]
    text = "\n".join(sample) + "\n"
    out = subprocess.run([args.harness, "--direction", "en-fi", "--data", args.data],
                         input=text.encode("utf-8"), capture_output=True, check=True).stdout.decode("utf-8", "replace")
    translations = out.split("\n")
    counted = kept = 0
    left = collections.Counter()
    for src, dst in zip(sample, translations):
        target = collections.Counter(w.lower() for w in WORD.findall(dst))
        for w in WORD.findall(src):
            # "on" is also the Finnish "is".
            if (w.isupper() and len(w) > 1) or w.lower() == "on":
                continue
            counted += 1
            if target[w.lower()] > 0:
                target[w.lower()] -= 1
                kept += 1
                left[w.lower()] += 1
    print(f"sentences {len(sample)} words {counted} untranslated {kept} share {100.0 * kept / max(counted, 1):.1f}%")
    print("most frequent left:", " ".join(f"{w}:{n}" for w, n in left.most_common(25)))


if __name__ == "__main__":
    main()
