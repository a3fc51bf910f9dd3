// A thread of the start-up's work that is waited for however its scope is
// left; when no thread is to be had, Start says so and the caller does the
// work itself.
#pragma once

#include <system_error>
#include <thread>
#include <utility>

namespace kv {

class Joined_Thread {
public:
    Joined_Thread() = default;
    Joined_Thread(const Joined_Thread&) = delete;
    Joined_Thread& operator=(const Joined_Thread&) = delete;
    ~Joined_Thread() { Join(); }

    template <typename Work>
    bool Start(Work work) {
        try {
            thread_ = std::thread(std::move(work));
            return true;
        } catch (const std::system_error&) {
            return false;
        }
    }
    void Join() {
        if (thread_.joinable()) thread_.join();
    }

private:
    std::thread thread_;
};

}  // namespace kv
