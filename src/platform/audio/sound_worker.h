#pragma once
// Decodes sounds on one background thread, in the order they were loaded, so that start-up
// does not wait for any sound before the first frame, not even for its headers. The thread
// runs at low priority and is only started when told to (once the first frame is out), so it
// never competes with the window and the first pictures for the processor.
// Where there are no threads (a web page), the same queue is worked off one sound at a time
// on the game's own thread, at each look at the system: never a long stall of a frame.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct SoundData;

namespace platform {

// A looping sound longer than this (frames) is decoded while it plays.
constexpr std::size_t kStreamedAboveFrames = 44100 * 10;

// Reads the headers into `data` (throws std::runtime_error when they are no Ogg Vorbis), then
// with `streamed`, for a long sound, opens the stream that decodes while it plays, or else,
// with `decode`, decodes every sample. Does not set `ready`.
void DecodeSoundNow(SoundData& data, const unsigned char* bytes, std::size_t size, bool streamed, bool decode);

class SoundWorker {
public:
    // `ownThread` false: nothing is decoded but by Step().
    explicit SoundWorker(bool ownThread = true);
    ~SoundWorker();  // abandons what is still queued and joins the thread
    SoundWorker(const SoundWorker&) = delete;
    SoundWorker& operator=(const SoundWorker&) = delete;

    void Enqueue(const std::shared_ptr<SoundData>& data, const std::string& name, const unsigned char* bytes,
                 std::size_t size, bool streamed);
    void Begin();                                             // from now on, decode; once is enough
    // Without a thread of its own, once begun: decodes the next sound in line, if any, here.
    // True when one was decoded.
    bool Step();
    void Prioritise(const std::shared_ptr<SoundData>& data);  // someone waits for it: next in line
    // "cannot decode sound NAME: why" for the first sound whose headers were damaged, once;
    // empty otherwise. The damaged sound stays silent.
    std::string TakeFailure();

private:
    struct Job {
        std::shared_ptr<SoundData> data;
        std::string name;
        const unsigned char* bytes = nullptr;
        std::size_t size = 0;
        bool streamed = false;
    };
    void Run();
    void Decode(Job& job);  // fills the job's sound and marks it ready, or notes the failure

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool ownThread_;
    bool begun_ = false;
    std::string failure_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace platform
