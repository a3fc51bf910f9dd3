#!/usr/bin/env python3
"""Every sentence translated alone and in running text, and the differences listed.

Usage: alone_and_running.py HARNESS DATA FILE fi-en|en-fi [--limit N] [--jobs N] [--quiet] [--fail]

FILE is a TSV of pairs (column 1 English, column 2 Finnish: the column of the
source language is taken) or a text of one sentence a line (blank lines and
lines starting with "#" are skipped).

Alone: each sentence in a harness process of its own (a fresh engine, as the
first sentence of a run sees it). Running: all sentences in one input, one
paragraph each, in one run; the harness keeps the paragraphs, so its output is
split at the blank lines again. Twice: every sentence twice in a row in one
run, the second compared with the first.

A difference is of a kind meant to carry over from the text before when the
tool's rule below says so; every other difference is a fault of state that
outlasted its sentence:
  article   an article differs, alone or with the words that the article
            rules write or take with it ("it a" / "this", "a full" / "full
            of"): a noun mentioned before is no first mention and takes no "a"
  pronoun   only third-person pronouns differ, each for one of its own case
            ("he"/"she"/"they", "his"/"her"/"their" ...), with the verb that
            agrees with it. Told apart, but counted as a fault: a possessor
            recognised in an earlier sentence is no antecedent of this one's
            (a Finnish possessive suffix refers within its own clause)
  texts     "turn" and "translate" differ: a text that speaks of texts
            (books, articles, sentences ...) has its "turned" made
            "translated" all through
  opening   only the case of the first letter differs, after a sentence that
            ends without a full stop, question or exclamation mark (the
            sentence before goes on)
With --fail the exit status is 1 when a difference of no such kind is found.
"""
import concurrent.futures
import difflib
import re
import subprocess
import sys

ARTICLES = {'a', 'an', 'the'}
# The words that the rules of a first mention write or take with its article.
WITH_ARTICLES = ARTICLES | {'this', 'that', 'it', 'of', 'for'}
# Pronouns of one case, swapped for one another by the antecedent.
PRONOUN_CASES = [
    {'he', 'she', 'it', 'they'},
    {'him', 'her', 'it', 'them'},
    {'his', 'her', 'its', 'their'},
    {'his', 'hers', 'its', 'theirs'},
    {'himself', 'herself', 'itself', 'themselves'},
]
# Verb forms that agree with a pronoun that changed.
AGREEMENT = [{'is', 'are'}, {'was', 'were'}, {'has', 'have'}, {'does', 'do'}, {"isn't", "aren't"},
             {"doesn't", "don't"}, {"hasn't", "haven't"}, {"wasn't", "weren't"}]
# The verb that a text about texts has translated rather than turned.
TEXT_VERBS = [{'turn', 'translate'}, {'turns', 'translates'}, {'turned', 'translated'},
              {'turning', 'translating'}]
ENDS = ('.', '?', '!', '."', '?"', '!"')


def words(s):
    return re.findall(r"[\w']+|[^\w\s]", s)


def same_case(a, b, sets):
    return a != b and any(a in s and b in s for s in sets)


def kind_of(alone, running, before):
    """The kind of a difference meant to carry over, or None."""
    if alone[:1].lower() == running[:1].lower() and alone[1:] == running[1:] and alone[:1] != running[:1]:
        return 'opening' if before is not None and not before.rstrip().endswith(ENDS) else None
    a, r = words(alone), words(running)
    al, rl = [w.lower() for w in a], [w.lower() for w in r]
    kinds = set()
    article_words = set()
    for op, i1, i2, j1, j2 in difflib.SequenceMatcher(None, al, rl, autojunk=False).get_opcodes():
        if op == 'equal':
            if a[i1:i2] != r[j1:j2]:
                return None  # a difference of case alone
            continue
        if op == 'replace' and i2 - i1 == j2 - j1:
            pairs = list(zip(al[i1:i2], rl[j1:j2]))
            if any(same_case(x, y, PRONOUN_CASES) for x, y in pairs) and all(
                    same_case(x, y, PRONOUN_CASES) or same_case(x, y, AGREEMENT) for x, y in pairs):
                kinds.add('pronoun')
                continue
            if all(same_case(x, y, TEXT_VERBS) for x, y in pairs):
                kinds.add('texts')
                continue
        article_words |= set(al[i1:i2]) | set(rl[j1:j2])
    if article_words:
        if not (article_words & ARTICLES and article_words <= WITH_ARTICLES):
            return None
        kinds.add('article')
    return '+'.join(sorted(kinds)) or None


def harness_run(harness, data, direction, text):
    out = subprocess.run([harness, '--direction', direction, '--data', data], input=text.encode('utf-8'),
                         capture_output=True, timeout=900).stdout.decode('utf-8', 'replace')
    return out.replace('\r\n', '\n')


def paragraphs(out, n):
    parts = [x.strip() for x in re.split(r'\n\s*\n', out.strip())] if out.strip() else []
    return parts if len(parts) == n else None


def read_sentences(path, direction):
    lines = [l.rstrip('\n') for l in open(path, encoding='utf-8')]
    if path.endswith('.tsv'):
        rows = [l.split('\t') for l in lines if '\t' in l and not l.startswith('#')]
        return [r[1] if direction == 'fi-en' else r[0] for r in rows]
    return [l.strip() for l in lines if l.strip() and not l.startswith('#')]


def main():
    argv = sys.argv[1:]
    opts = {}
    for name in ('--limit', '--jobs'):
        if name in argv:
            k = argv.index(name)
            opts[name] = int(argv[k + 1])
            del argv[k:k + 2]
    flags = {a for a in argv if a.startswith('--')}
    args = [a for a in argv if not a.startswith('--')]
    if len(args) != 4 or args[3] not in ('fi-en', 'en-fi'):
        sys.exit(__doc__)
    harness, data, path, direction = args
    sentences = read_sentences(path, direction)
    if '--limit' in opts:
        sentences = sentences[:opts['--limit']]
    # A sentence is one paragraph of the text: inner line breaks would split it.
    sentences = [' '.join(s.split()) for s in sentences]
    n = len(sentences)

    with concurrent.futures.ThreadPoolExecutor(opts.get('--jobs', 6)) as pool:
        alone_jobs = [pool.submit(harness_run, harness, data, direction, s + '\n') for s in sentences]
        running_job = pool.submit(harness_run, harness, data, direction, '\n\n'.join(sentences) + '\n')
        twice_job = pool.submit(harness_run, harness, data, direction,
                                '\n\n'.join(s + '\n\n' + s for s in sentences) + '\n')
        alone = [' '.join(j.result().split()) for j in alone_jobs]
        running = paragraphs(running_job.result(), n)
        twice = paragraphs(twice_job.result(), 2 * n)
    if running is None or twice is None:
        sys.exit('alone_and_running: the running text did not come back one paragraph per sentence')
    running = [' '.join(x.split()) for x in running]
    twice = [' '.join(x.split()) for x in twice]

    counts = {}
    faults = 0
    quiet = '--quiet' in flags
    for i, s in enumerate(sentences):
        for label, other, before, before_out in (
                ('running', running[i], sentences[i - 1] if i > 0 else None, running[i - 1] if i > 0 else None),
                ('twice', twice[2 * i + 1], s, twice[2 * i])):
            if other == alone[i]:
                continue
            kind = kind_of(alone[i], other, before_out)
            fault = kind is None or 'pronoun' in kind
            key = (label, ('fault ' + kind if kind else 'fault') if fault else kind)
            counts[key] = counts.get(key, 0) + 1
            if fault:
                faults += 1
            if fault or not quiet:
                print(f'[{label}: {("FAULT " + (kind or "")).strip() if fault else kind}] {s}\n    alone:   {alone[i]}\n    {label + ":":9}{other}')
                if before is not None:
                    print(f'    after:   {before}')
    summary = ', '.join(f'{label} {kind} {c}' for (label, kind), c in sorted(counts.items())) or 'none'
    print(f'{direction}: {n} sentences; differences from alone: {summary}; faults {faults}')
    sys.exit(1 if faults and '--fail' in flags else 0)


main()
