/*
 * Loads every sound the game plays, plus one channel for music, into the static members Sfx
 * declares. Load runs once at start-up, after the embedded files are registered, which is the
 * order runAutopilotHeadless keeps.
 */
#include "assets/sfx.h"

ChannelPtr Sfx::musicChannel;
SoundPtr Sfx::sndGameboyRocker;
SoundPtr Sfx::sndExplosion01, Sfx::sndExplosion02, Sfx::sndExplosion03;
SoundPtr Sfx::sndJab, Sfx::sndCross, Sfx::sndUppercut;
SoundPtr Sfx::sndRobotBlaf, Sfx::sndOw, Sfx::sndBotShoot, Sfx::sndMetalDoing, Sfx::sndSteam;
SoundPtr Sfx::sndBossCounter, Sfx::sndBossPunch, Sfx::sndEmergency, Sfx::sndBossExplosion;
SoundPtr Sfx::sndBleep, Sfx::sndThud;

namespace {

// Prefixes each name with "incbin::" before handing it to LoadSound, and passes the flags through
// unchanged.
SoundPtr load(const char* name, int flags) { return LoadSound(std::string("incbin::") + name, flags); }

}  // namespace

void Sfx::Load() {
    // The channel is taken before any sound is loaded, and visitState hands each new game a
    // freshly allocated one.
    musicChannel = AllocChannel();
    // The music alone is loaded with flag 1, and every effect below passes 0.
    sndGameboyRocker = load("Music/gameboyRocker.ogg", 1);
    sndExplosion01 = load("Music/explosion01.ogg", 0);
    sndExplosion02 = load("Music/explosion02.ogg", 0);
    sndExplosion03 = load("Music/explosion03.ogg", 0);
    sndJab = load("Music/sfxJab.ogg", 0);
    sndCross = load("Music/sfxCross.ogg", 0);
    sndUppercut = load("Music/sfxUppercut.ogg", 0);
    sndRobotBlaf = load("Music/robotBlaf.ogg", 0);
    sndOw = load("Music/ow.ogg", 0);
    sndBotShoot = load("Music/botShoot.ogg", 0);
    sndMetalDoing = load("Music/metalDoing.ogg", 0);
    sndSteam = load("Music/steam.ogg", 0);
    sndBossCounter = load("Music/bossCounter.ogg", 0);
    sndBossPunch = load("Music/bossPunch.ogg", 0);
    sndEmergency = load("Music/emergency.ogg", 0);
    sndBossExplosion = load("Music/bossExplosion.ogg", 0);
    sndBleep = load("Music/bleep.ogg", 0);
    sndThud = load("Music/thud.ogg", 0);
}
