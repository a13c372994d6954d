#include "platform/sound_worker.h"

#include "platform/ogg_decode.h"
#include "platform/sound_data.h"

namespace platform {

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

void SoundWorker::Run() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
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
        job.data->ready.store(true, std::memory_order_release);
    }
}

}  // namespace platform
