#pragma once
// Decodes sounds on one background thread, in the order they were loaded, so that start-up
// does not wait for the music to be decoded before the first frame. The thread runs at low
// priority and only starts work when told to (once the first frame is out), so it never
// competes with the window and the first pictures for the processor.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

struct SoundData;

namespace platform {

class SoundWorker {
public:
    SoundWorker();
    ~SoundWorker();  // abandons what is still queued and joins the thread
    SoundWorker(const SoundWorker&) = delete;
    SoundWorker& operator=(const SoundWorker&) = delete;

    void Enqueue(const std::shared_ptr<SoundData>& data, const unsigned char* bytes, std::size_t size);
    void Begin();                                             // from now on, decode
    void Prioritise(const std::shared_ptr<SoundData>& data);  // someone waits for it: next in line

private:
    struct Job {
        std::shared_ptr<SoundData> data;
        const unsigned char* bytes;
        std::size_t size;
    };
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool begun_ = false;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace platform
