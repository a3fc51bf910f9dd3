"""The confirmed forms of every dictionary word, computed in parallel and kept
in a cache file between runs of the generator."""

import multiprocessing
import os
import pickle

import morph

_oracle = None


def _init():
    global _oracle
    import libvoikko
    _oracle = morph.Oracle(libvoikko.Voikko("fi"))


def _nominal(w):
    return w, morph.nominal_forms(_oracle, w)


def _verb(w):
    return w, morph.verb_forms(_oracle, w)


def compute(nominals, verbs, cache=None, jobs=None):
    """({nominal: {slot: forms}}, {verb: {slot: forms}})."""
    if cache and os.path.exists(cache):
        with open(cache, "rb") as f:
            data = pickle.load(f)
        if data.get("nominals_set") == sorted(nominals) and data.get("verbs_set") == sorted(verbs):
            return data["nominals"], data["verbs"]
    with multiprocessing.Pool(jobs or os.cpu_count(), initializer=_init) as pool:
        nom = dict(pool.imap_unordered(_nominal, sorted(nominals), chunksize=200))
        verb = dict(pool.imap_unordered(_verb, sorted(verbs), chunksize=50))
    if cache:
        with open(cache, "wb") as f:
            pickle.dump({"nominals_set": sorted(nominals), "verbs_set": sorted(verbs),
                         "nominals": nom, "verbs": verb}, f)
    return nom, verb
