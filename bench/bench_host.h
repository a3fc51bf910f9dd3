// The host of the benchmarks that translate whole texts: the two boxes
// alone; and the time of one translation, as the translate command runs it.
#pragma once

#include <chrono>
#include <string>

#include "driver/driver.h"

class Bench_Host : public kv::Host {
public:
    std::string boxes[2];
    std::string Box_Text(int box) override { return boxes[box & 1]; }
    void Set_Box_Text(int box, const std::string& text) override { boxes[box & 1] = text; }
};

// Seconds (wall time) to translate `text` from the source box into the
// target box.
inline double Seconds_To_Translate(kv::Engine& E, Bench_Host& host, const std::string& text) {
    host.boxes[0] = text;
    host.boxes[1].clear();
    E.Input_Text = text;
    E.Source_Box_Index = 0;
    E.Target_Box_Index = 1;
    const auto start = std::chrono::steady_clock::now();
    kv::Translate_Text(E);
    kv::Show_Translation(E);
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(end - start).count();
}
