#pragma once
// The game's sounds and the music channel, loaded once at start-up.

#include "platform/platform.h"

class Sfx {
public:
    Sfx() = delete;
    static void Load();  // allocates the music channel, then loads the sounds in order

    static ChannelPtr musicChannel;
    static SoundPtr sndGameboyRocker;  // loops
    static SoundPtr sndExplosion01, sndExplosion02, sndExplosion03;
    static SoundPtr sndJab, sndCross, sndUppercut;
    static SoundPtr sndRobotBlaf, sndOw, sndBotShoot, sndMetalDoing, sndSteam;
    static SoundPtr sndBossCounter, sndBossPunch, sndEmergency, sndBossExplosion;
    static SoundPtr sndBleep, sndThud;

    // What a game changes here: the music channel. The boss stops the music of the game
    // before, so every game takes a channel of its own. The sounds stay loaded.
    template <typename Visitor>
    static void visitState(Visitor& v) {
        v.resource("Sfx::musicChannel", musicChannel, AllocChannel);
    }
};
