/*
 * Runs a queue of decode jobs on one thread that the constructor starts. Jobs wait until Begin is
 * called, are taken from the front under the mutex, and are decoded outside it. Each finished job
 * marks its SoundData ready with release ordering, so a reader that acquires ready sees the
 * samples. The destructor clears the queue and sets stopping_, which is also handed to a decode in
 * progress.
 */
#include "platform/sound_worker.h"

#include <algorithm>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "platform/ogg_decode.h"
#include "platform/sound_data.h"

namespace platform {

// thread_ is declared last, so every other member is constructed before Run starts on the new
// thread.
SoundWorker::SoundWorker() : thread_([this] { Run(); }) {}

SoundWorker::~SoundWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void SoundWorker::Enqueue(const std::shared_ptr<SoundData>& data, const unsigned char* bytes, std::size_t size) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(Job{data, bytes, size});
    }
    wake_.notify_one();
}

void SoundWorker::Begin() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        begun_ = true;
    }
    wake_.notify_one();
}

void SoundWorker::Prioritise(const std::shared_ptr<SoundData>& data) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto job = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.data == data; });
    // A job that is not queued (already taken) or is already first is left where it is.
    if (job == jobs_.end() || job == jobs_.begin()) return;
    Job moved = std::move(*job);
    jobs_.erase(job);
    jobs_.push_front(std::move(moved));
}

void SoundWorker::Run() {
#if defined(__linux__)
    // Decoding is background work: the game loop and the audio callback come first.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // Woken by Enqueue, Begin or the destructor; stopping wins over any queued work.
            wake_.wait(lock, [this] { return stopping_ || (begun_ && !jobs_.empty()); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        try {
            OggStream stream(job.bytes, job.size);
            job.data->samples = stream.DecodeAll(&stopping_);
        } catch (const std::exception&) {
            // The headers were read when the sound was loaded; if decoding fails after all,
            // the sound is simply silent.
        }
        // Set even after a failed decode, so whoever waits on ready is always released.
        job.data->ready.store(true, std::memory_order_release);
    }
}

}  // namespace platform
