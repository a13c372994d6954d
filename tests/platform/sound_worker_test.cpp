// The background decoder: its thread exists only from the first frame on (a thread alive during
// start-up makes the whole process slower), and what was queued before then is decoded after.

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "assets/embedded_files.h"
#include "platform/embedded_store.h"
#include "platform/sound_data.h"
#include "platform/sound_worker.h"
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
