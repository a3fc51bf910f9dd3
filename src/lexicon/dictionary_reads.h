// The two dictionaries read from their files on threads of their own, apart
// from the engine, so that the start-up does its other work meanwhile.
#pragma once

#include <memory>

namespace kv {

struct Engine;

// Starts reading "Finnish.db" and "English.db" of the engine's folder (each
// on a thread of its own, or later on the calling thread when no thread is to
// be had); nothing of the engine is written until Load_Dictionaries takes the
// reads in. Letting go of the reads waits for their threads.
class Dictionary_Reads {
public:
    explicit Dictionary_Reads(const Engine& E);
    ~Dictionary_Reads();
    Dictionary_Reads(const Dictionary_Reads&) = delete;
    Dictionary_Reads& operator=(const Dictionary_Reads&) = delete;

    struct Parts;
    std::unique_ptr<Parts> parts;
};

// Load_Dictionaries with what `reads` read: the engine receives the same
// buckets, keys, warnings and yields as from reading the files there.
void Load_Dictionaries(Engine& E, Dictionary_Reads& reads);

}  // namespace kv
