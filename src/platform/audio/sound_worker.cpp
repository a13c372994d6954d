#include "platform/audio/sound_worker.h"

#include <algorithm>

#include "platform/audio/ogg_decode.h"
#include "platform/audio/sound_data.h"
#include "platform/system/thread_priority.h"

namespace platform {

void DecodeSoundNow(SoundData& data, const unsigned char* bytes, std::size_t size, bool streamed, bool decode) {
    OggStream stream(bytes, size);
    // Streaming pays off only for a long track; a short loop is held whole like any sound.
    if (streamed && stream.TotalFrames() > kStreamedAboveFrames) {
        auto music = std::make_shared<MusicStream>(bytes, size);
        data.channels = music->Channels();
        data.rate = music->Rate();
        data.stream = std::move(music);
        return;
    }
    data.channels = stream.Channels();
    data.rate = stream.Rate();
    if (decode) data.samples = stream.DecodeAll();
}

SoundWorker::SoundWorker(bool ownThread) : ownThread_(ownThread) {}

SoundWorker::~SoundWorker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void SoundWorker::Enqueue(const std::shared_ptr<SoundData>& data, const std::string& name,
                          const unsigned char* bytes, std::size_t size, bool streamed) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(Job{data, name, bytes, size, streamed});
    }
    wake_.notify_one();
}

void SoundWorker::Begin() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (begun_) return;
        begun_ = true;
    }
    if (!ownThread_) return;
    // Started only now: a thread alive during start-up would make every stdio and allocation
    // call of the process take locks, the window system's start-up included.
    thread_ = std::thread([this] { Run(); });
}

void SoundWorker::Prioritise(const std::shared_ptr<SoundData>& data) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto job = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.data == data; });
    if (job == jobs_.end() || job == jobs_.begin()) return;
    Job moved = std::move(*job);
    jobs_.erase(job);
    jobs_.push_front(std::move(moved));
}

std::string SoundWorker::TakeFailure() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string failure;
    failure.swap(failure_);
    return failure;
}

void SoundWorker::Run() {
    LowerThisThreadPriority();  // decoding is background work: the game loop and the audio callback come first
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        Decode(job);
    }
}

bool SoundWorker::Step() {
    Job job;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (ownThread_ || !begun_ || jobs_.empty()) return false;
        job = std::move(jobs_.front());
        jobs_.pop_front();
    }
    Decode(job);
    return true;
}

void SoundWorker::Decode(Job& job) {
    try {
        OggStream stream(job.bytes, job.size);
        if (job.streamed && stream.TotalFrames() > kStreamedAboveFrames) {
            DecodeSoundNow(*job.data, job.bytes, job.size, true, false);
        } else {
            job.data->channels = stream.Channels();
            job.data->rate = stream.Rate();
            job.data->samples = stream.DecodeAll(&stopping_);
        }
    } catch (const std::exception& e) {
        // Silent from now on; the game hears of it at its next look at the system.
        std::lock_guard<std::mutex> lock(mutex_);
        if (failure_.empty()) failure_ = "cannot decode sound " + job.name + ": " + e.what();
    }
    job.data->ready.store(true, std::memory_order_release);
}

}  // namespace platform
