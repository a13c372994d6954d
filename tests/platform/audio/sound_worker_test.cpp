// The background decoder: its thread exists only from the first frame on (a thread alive during
// start-up makes the whole process slower), and what was queued before then is decoded after.

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "assets/embedded_files.h"
#include "platform/audio/sound_data.h"
#include "platform/audio/sound_worker.h"
#include "platform/embedded_store.h"
#include "support/thread_count.h"

namespace {

const platform::EmbeddedFile& JabSound() {
    static const platform::EmbeddedFile file = [] {
        registerEmbeddedFiles();
        return platform::FindEmbeddedFile("incbin::Music/sfxJab.ogg", "sound");
    }();
    return file;
}

// Waits for the worker, which has no reason to take long over one short sound.
bool BecomesReady(const SoundData& data) {
    for (int i = 0; i < 200000 && !data.ready.load(); ++i) std::this_thread::yield();
    return data.ready.load();
}

}  // namespace

TEST(SoundWorkerTest, StartsItsThreadOnlyWhenToldToBeginAndThenDecodesWhatWasQueued) {
    const int before = ThreadsOfThisProcess();
    auto first = std::make_shared<SoundData>();
    auto second = std::make_shared<SoundData>();
    {
        platform::SoundWorker worker;
        worker.Enqueue(first, "jab", JabSound().bytes, JabSound().size, false);
        EXPECT_EQ(ThreadsOfThisProcess(), before) << "a thread before the first frame";
        EXPECT_FALSE(first->ready.load());

        worker.Begin();
        worker.Begin();  // a second call changes nothing
        EXPECT_EQ(ThreadsOfThisProcess(), before + 1);
        worker.Enqueue(second, "jab again", JabSound().bytes, JabSound().size, false);
        ASSERT_TRUE(BecomesReady(*first));
        ASSERT_TRUE(BecomesReady(*second));
        EXPECT_FALSE(first->samples.empty());
        EXPECT_EQ(first->samples, second->samples);
        EXPECT_TRUE(worker.TakeFailure().empty());
    }
    EXPECT_EQ(ThreadsOfThisProcess(), before) << "the thread outlived the worker";
}

TEST(SoundWorkerTest, AWorkerThatNeverBeganEndsWithoutDecodingAnything) {
    auto data = std::make_shared<SoundData>();
    {
        platform::SoundWorker worker;
        worker.Enqueue(data, "jab", JabSound().bytes, JabSound().size, false);
    }
    EXPECT_FALSE(data->ready.load());
    EXPECT_TRUE(data->samples.empty());
}

// In a web page there are no threads: the queue is worked off by Step(), one sound a call, in
// the order loaded but for one the game is waiting for, and a damaged one is reported once.
TEST(SoundWorkerTest, WithoutAThreadEachStepDecodesOneSoundOnTheCallersThread) {
    const int before = ThreadsOfThisProcess();
    auto first = std::make_shared<SoundData>();
    auto wanted = std::make_shared<SoundData>();
    auto broken = std::make_shared<SoundData>();
    static const unsigned char kNoOgg[] = "not an ogg stream at all";
    platform::SoundWorker worker(false);
    worker.Enqueue(first, "jab", JabSound().bytes, JabSound().size, false);
    worker.Enqueue(broken, "broken", kNoOgg, sizeof kNoOgg, false);
    worker.Enqueue(wanted, "jab again", JabSound().bytes, JabSound().size, false);
    EXPECT_FALSE(worker.Step()) << "decoded before the first frame";

    worker.Begin();
    EXPECT_EQ(ThreadsOfThisProcess(), before) << "a thread where there are none to be had";
    worker.Prioritise(wanted);
    ASSERT_TRUE(worker.Step());
    EXPECT_TRUE(wanted->ready.load());
    EXPECT_FALSE(first->ready.load());
    EXPECT_FALSE(wanted->samples.empty());

    ASSERT_TRUE(worker.Step());
    EXPECT_TRUE(first->ready.load());
    EXPECT_EQ(first->samples, wanted->samples);
    EXPECT_TRUE(worker.TakeFailure().empty());

    ASSERT_TRUE(worker.Step());
    EXPECT_TRUE(broken->ready.load()) << "a damaged sound would be waited for for ever";
    EXPECT_TRUE(broken->samples.empty());
    EXPECT_NE(worker.TakeFailure().find("cannot decode sound broken"), std::string::npos);
    EXPECT_TRUE(worker.TakeFailure().empty()) << "reported twice";
    EXPECT_FALSE(worker.Step()) << "nothing left, yet something was decoded";
}
