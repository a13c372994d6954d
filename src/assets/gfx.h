#pragma once
// Every picture the game keeps, loaded once at start-up, plus getters that load a room's
// pictures afresh each time a room is built.

#include "platform/platform.h"

class tGfx {
public:
    tGfx() = delete;

    static void Init();  // all six groups, in order
    static void initBattlebot();
    static void initDroid();
    static void initBottweiller();
    static void initBoss();
    static void initUi();
    static void initEffects();

    // Each call loads a new image (the room that asks owns it).
    static ImagePtr roomDrillpod();
    static ImagePtr roomDrillpodForeground();
    static ImagePtr roomCaves();
    static ImagePtr roomCavesForeground();
    static ImagePtr roomGraveyard();
    static ImagePtr roomGraveyardForeground();
    static ImagePtr roomGraveyardForeground02();
    static ImagePtr roomTechtree();
    static ImagePtr roomWastes();
    static ImagePtr roomMonolith();
    static ImagePtr roomMonolithForeground();

    // the battle robot
    static ImagePtr imgBbWalk, imgBbRun, imgBbIdle, imgBbPunch01Jab, imgBbPunch02Cross,
        imgBbPunch03Uppercut, imgBbFalling, imgBbPunched, imgBbRecovering, imgBbBlock, imgBbShadow,
        imgBbGrabbingIdle, imgBbGrabbingWalk, imgBbJumpKick, imgBbJump, imgBbShooting, imgBbBlast,
        imgBbBlastGlow, imgBbThunderdrop;
    // the droid
    static ImagePtr imgDroidIdle, imgDroidPunched, imgDroidPunch01, imgDroidRecovering, imgDroidShadow;
    // the Bottweiller
    static ImagePtr imgBwIdle, imgBwWalk, imgBwAttack, imgBwBark, imgBwHit, imgBwPrep;
    // the boss
    static ImagePtr imgBossIdle, imgBossHit01, imgBossHit02, imgBossHit03, imgBossWalk, imgBossPanic,
        imgSteamSheet;
    // HUD and screens
    static ImagePtr imgBarEmpty, imgBarFull, imgExitRight, imgExitLeft, imgRebuildScreen;
    // effects
    static ImagePtr imgExplosion01, imgStrike, imgBlastStrike, imgWhiteScreen;
};
