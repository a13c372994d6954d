// What a player hears in a real game: the sounds the game started while the autopilot played
// from the title through every wave, mixed again in the game's mixer with the music under
// them. The loudest moment must stay under full scale before the mixer's limiter, so the
// limiter never has to bend it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/program.h"
#include "autopilot/headless_run.h"
#include "platform/audio/mixer.h"
#include "platform/audio/sound_data.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "player/battlebot.h"
#include "support/game_fixture.h"
#include "support/shipped_sound.h"
#include "world/room.h"

namespace {

SoundPtr asSound(const std::string& embeddedName) {
    const std::string base = embeddedName.substr(embeddedName.find('/') + 1);
    const testsupport::Decoded& d = testsupport::shipped(base.substr(0, base.rfind('.')));
    auto data = std::make_shared<SoundData>();
    data->channels = d.channels;
    data->rate = 44100;
    for (float s : d.samples) data->samples.push_back(static_cast<std::int16_t>(std::lround(s * 32767.0f)));
    data->ready = true;
    auto sound = std::make_shared<TSound>();
    sound->name = embeddedName;
    sound->loops = embeddedName == "Music/gameboyRocker.ogg";
    sound->data = data;
    return sound;
}

TEST(PlayMix, TheLoudestMomentOfAGameStaysUnderFullScale) {
    GameFixture game;
    headless::SetDrawingEnabled(false);
    SeedRandom(7);
    autopilot::HeadlessRun run;
    run.stepMs = 16;
    run.limitMs = 10 * 60 * 1000;
    run.stopWhen = [] { return program->bot && program->bot->currentRoom->name == "Monolith"; };
    autopilot::playHeadless(run);
    const std::vector<headless::SoundStart> log = headless::SoundLog();
    ASSERT_GT(log.size(), 100u);

    // Each sound starts on its own channel as the game started it; a channel given a new sound
    // drops the old one, as in the game.
    auto mixer = platform::Mixer::Create(platform::kMasterGain);  // as the game mixes
    std::map<int, ChannelPtr> channels;
    std::map<std::string, SoundPtr> sounds;
    const int64_t from = log.front().timeMs;
    int64_t mixedMs = from;
    float loudest = 0;
    int64_t loudestAt = 0;
    std::vector<float> out;
    auto mixUntil = [&](int64_t ms) {
        const int frames = static_cast<int>((ms - mixedMs) * 441 / 10);
        if (frames <= 0) return;
        out.assign(2 * static_cast<size_t>(frames), 0.0f);
        mixer->Mix(out.data(), frames);
        for (size_t i = 0; i < out.size(); ++i)
            if (std::fabs(out[i]) > loudest) loudest = std::fabs(out[i]), loudestAt = mixedMs + static_cast<int64_t>(i / 2 / 44.1);
        mixedMs = ms;
    };
    for (const headless::SoundStart& start : log) {
        mixUntil(start.timeMs);
        auto& channel = channels[start.channel];
        if (!channel) channel = mixer->NewChannel();
        auto& sound = sounds[start.name];
        if (!sound) sound = asSound(start.name);
        platform::Mixer::Start(channel, sound, false);
    }
    mixUntil(mixedMs + 3000);

    std::ostringstream sounding;  // what started in the 600 ms before it, and when
    for (const headless::SoundStart& start : log)
        if (start.timeMs <= loudestAt && start.timeMs > loudestAt - 600)
            sounding << ' ' << start.name << " @" << start.timeMs - loudestAt << " ms";
    const std::string around = sounding.str();
    std::printf("[ measured ] %zu sounds over %.0f s of play; the loudest moment %.2f dBFS after the limiter,%s\n",
                log.size(), (mixedMs - from) / 1000.0, 20 * std::log10(loudest), around.c_str());
    // The limiter maps full scale to this; anything quieter went into it under full scale.
    EXPECT_LT(loudest, platform::SoftLimit(1.0f)) << "at " << loudestAt << " ms:" << around;
}

}  // namespace
