/*
 * Loads every sprite of play into the shared static handles of tGfx, group by group, from files
 * registered under the incbin:: prefix, and sets each picture's pivot. Within a group the pictures
 * load before the pivots, because several pivots and some strips' cell sizes are read from a
 * picture that is already loaded. Init fills all the handles again on each call; the startup code
 * calls it once, behind the first title. Room backgrounds are not kept: each room function loads a
 * new picture per call.
 */
#include "assets/gfx.h"

ImagePtr tGfx::imgBbWalk, tGfx::imgBbRun, tGfx::imgBbIdle, tGfx::imgBbPunch01Jab,
    tGfx::imgBbPunch02Cross, tGfx::imgBbPunch03Uppercut, tGfx::imgBbFalling, tGfx::imgBbPunched,
    tGfx::imgBbRecovering, tGfx::imgBbBlock, tGfx::imgBbShadow, tGfx::imgBbGrabbingIdle,
    tGfx::imgBbGrabbingWalk, tGfx::imgBbJumpKick, tGfx::imgBbJump, tGfx::imgBbShooting,
    tGfx::imgBbBlast, tGfx::imgBbBlastGlow, tGfx::imgBbThunderdrop;
ImagePtr tGfx::imgDroidIdle, tGfx::imgDroidPunched, tGfx::imgDroidPunch01, tGfx::imgDroidRecovering,
    tGfx::imgDroidShadow;
ImagePtr tGfx::imgBwIdle, tGfx::imgBwWalk, tGfx::imgBwAttack, tGfx::imgBwBark, tGfx::imgBwHit,
    tGfx::imgBwPrep;
ImagePtr tGfx::imgBossIdle, tGfx::imgBossHit01, tGfx::imgBossHit02, tGfx::imgBossHit03,
    tGfx::imgBossWalk, tGfx::imgBossPanic, tGfx::imgSteamSheet;
ImagePtr tGfx::imgBarEmpty, tGfx::imgBarFull, tGfx::imgExitRight, tGfx::imgExitLeft,
    tGfx::imgRebuildScreen;
ImagePtr tGfx::imgExplosion01, tGfx::imgStrike, tGfx::imgBlastStrike, tGfx::imgWhiteScreen;

namespace {

// Both loaders prefix the name with incbin:: so that it is looked up among the embedded files; the
// names keep the backslashes they were registered under.
ImagePtr single(const char* name) { return LoadImageFile(std::string("incbin::") + name, 0); }

// Loads a sheet as an animation strip of count cells, each cellWidth by cellHeight px.
ImagePtr strip(const char* name, int cellWidth, int cellHeight, int count) {
    return LoadImageStrip(std::string("incbin::") + name, cellWidth, cellHeight, 0, count, 0);
}

// Gives every listed picture the same pivot, so that the poses of one character share an anchor
// and do not jump when one replaces another.
void pivotAll(std::initializer_list<ImagePtr> images, float x, float y) {
    for (const ImagePtr& image : images) SetImagePivot(image, x, y);
}

}  // namespace

// Each group reads sizes only from its own pictures, so the groups may run in any order.
void tGfx::Init() {
    initBattlebot();
    initDroid();
    initBottweiller();
    initBoss();
    initUi();
    initEffects();
}

void tGfx::initBattlebot() {
    // The walk sheet is 463 px for four frames: cells are 115.75 px truncated, so the last
    // columns of every robot sheet are never shown.
    const int cellWidth = static_cast<int>(463 / 4.0f);
    // Every battlebot strip below uses these same 115 × 130 px cells, whatever its own sheet
    // width.
    const int cellHeight = 130;
    imgBbWalk = strip("Gfx\\Battlebot\\bbWalk.png", cellWidth, cellHeight, 4);
    imgBbRun = strip("Gfx\\Battlebot\\bbRun.png", cellWidth, cellHeight, 4);
    imgBbIdle = single("Gfx\\Battlebot\\bbIdle.png");
    imgBbPunch01Jab = strip("Gfx\\Battlebot\\bbPunch01_jab.png", cellWidth, cellHeight, 2);
    imgBbPunch02Cross = strip("Gfx\\Battlebot\\bbPunch02_cross.png", cellWidth, cellHeight, 3);
    imgBbPunch03Uppercut = strip("Gfx\\Battlebot\\bbPunch03_uppercut.png", cellWidth, cellHeight, 3);
    imgBbFalling = strip("Gfx\\Battlebot\\bbFalling.png", cellWidth, cellHeight, 3);
    imgBbPunched = single("Gfx\\Battlebot\\bbPunched.png");
    imgBbRecovering = single("Gfx\\Battlebot\\bbRecovering.png");
    imgBbBlock = single("Gfx\\Battlebot\\bbBlock.png");
    imgBbShadow = single("Gfx\\Battlebot\\bbShadow.png");
    imgBbGrabbingIdle = single("Gfx\\Battlebot\\bbGrabbingIdle.png");
    imgBbGrabbingWalk = strip("Gfx\\Battlebot\\bbGrabbingWalk.png", cellWidth, cellHeight, 4);
    imgBbJumpKick = single("Gfx\\Battlebot\\bbJumpKick.png");
    imgBbJump = single("Gfx\\Battlebot\\bbJump.png");
    imgBbShooting = single("Gfx\\Battlebot\\bbShooting.png");
    imgBbBlast = single("Gfx\\Battlebot\\bbBlast.png");
    imgBbBlastGlow = single("Gfx\\Battlebot\\bbBlastGlow.png");
    imgBbThunderdrop = single("Gfx\\Battlebot\\bbThunderdrop.png");

    // The common pivot is half the idle picture's width, halved as an integer, and 116 px down;
    // every pose shares it except the blast and its glow, which get their own pivots below.
    const float footX = static_cast<float>(imgBbIdle->width / 2), footY = 116;
    pivotAll({imgBbWalk, imgBbRun, imgBbIdle, imgBbPunch01Jab, imgBbPunch02Cross, imgBbPunch03Uppercut,
              imgBbFalling, imgBbPunched, imgBbRecovering, imgBbBlock, imgBbShadow, imgBbGrabbingIdle,
              imgBbGrabbingWalk, imgBbJumpKick, imgBbJump, imgBbShooting, imgBbThunderdrop},
             footX, footY);
    // The shot flies at chest height: its handle lies far below the picture.
    SetImagePivot(imgBbBlast, static_cast<float>(imgBbBlast->width / 2), 116 / 2 - 6);
    // The glow takes the shot's pivot, 116 / 2 − 6 = 52 px down in integer arithmetic, so the two
    // pictures stay aligned.
    SetImagePivot(imgBbBlastGlow, static_cast<float>(imgBbBlastGlow->width / 2), 116 / 2 - 6);
}

void tGfx::initDroid() {
    imgDroidIdle = single("Gfx\\Droid\\droidIdle.png");
    imgDroidPunched = single("Gfx\\Droid\\droidPunched.png");
    imgDroidPunch01 = strip("Gfx\\Droid\\droidPunch01.png", 112, 84, 2);
    imgDroidRecovering = single("Gfx\\Droid\\droidRecovering.png");
    imgDroidShadow = single("Gfx\\Droid\\droidShadow.png");
    // All droid pictures share the fixed pivot (55, 78), which is not derived from any picture's
    // size, so a resized droid sheet needs these numbers changed.
    pivotAll({imgDroidIdle, imgDroidPunched, imgDroidPunch01, imgDroidRecovering, imgDroidShadow}, 55, 78);
}

void tGfx::initBottweiller() {
    imgBwIdle = single("Gfx\\Bottweiller\\bwIdle.png");
    // The walk cells take the idle picture's size, so imgBwIdle has to be loaded before this line.
    imgBwWalk = strip("Gfx\\Bottweiller\\bwWalk.png", imgBwIdle->width, imgBwIdle->height, 4);
    imgBwAttack = single("Gfx\\Bottweiller\\bwAttack.png");
    imgBwBark = single("Gfx\\Bottweiller\\bwBark.png");
    imgBwHit = single("Gfx\\Bottweiller\\bwHit.png");
    imgBwPrep = single("Gfx\\Bottweiller\\bwPrep.png");
    // The pivot is the idle picture's integer half width and 59 px down, shared by every
    // Bottweiller pose.
    pivotAll({imgBwIdle, imgBwWalk, imgBwAttack, imgBwBark, imgBwHit, imgBwPrep},
             static_cast<float>(imgBwIdle->width / 2), 59);
}

void tGfx::initBoss() {
    imgBossIdle = single("Gfx\\Boss01\\bossIdle.png");
    imgBossHit01 = single("Gfx\\Boss01\\bossHit01.png");
    imgBossHit02 = single("Gfx\\Boss01\\bossHit02.png");
    imgBossHit03 = single("Gfx\\Boss01\\bossHit03.png");
    // As with the Bottweiller, the walk cells copy the idle picture's size, which must already be
    // loaded.
    imgBossWalk = strip("Gfx\\Boss01\\bossWalk.png", imgBossIdle->width, imgBossIdle->height, 2);
    imgBossPanic = single("Gfx\\Boss01\\bossPanic.png");
    imgSteamSheet = strip("Gfx\\Boss01\\steamSheet.png", 84, 64, 8);
    // The boss poses share half the idle width and 117 px down; the steam is left out of this list
    // and gets its own pivot.
    pivotAll({imgBossIdle, imgBossHit01, imgBossHit02, imgBossHit03, imgBossWalk, imgBossPanic},
             static_cast<float>(imgBossIdle->width / 2), 117);
    // The steam rises from a vent 10 px left of the cloud's bottom centre.
    SetImagePivot(imgSteamSheet, static_cast<float>(imgSteamSheet->width / 2 - 10),
                  static_cast<float>(imgSteamSheet->height));
}

void tGfx::initUi() {
    imgBarEmpty = single("Gfx\\UI\\bar_empty.png");
    imgBarFull = single("Gfx\\UI\\bar_full.png");
    imgExitRight = single("Gfx\\UI\\imgExitRight.png");
    imgExitLeft = single("Gfx\\UI\\imgExitLeft.png");
    imgRebuildScreen = single("GFX\\UI\\rebuildScreen.png");
    // Exit arrows hang on the edge that touches the exit, at half height.
    SetImagePivot(imgExitRight, static_cast<float>(imgExitRight->width),
                  static_cast<float>(imgExitRight->height / 2));
    // The left arrow hangs from x 0, its left edge, mirroring the right arrow's pivot at its full
    // width.
    SetImagePivot(imgExitLeft, 0, static_cast<float>(imgExitLeft->height / 2));
}

void tGfx::initEffects() {
    // Effect pictures get a centred pivot; the white screen keeps the default pivot.
    imgExplosion01 = strip("Gfx\\Effects\\explosion01.png", 32, 32, 16);
    imgStrike = strip("Gfx\\Effects\\strike.png", 38, 38, 6);
    imgBlastStrike = strip("Gfx\\Battlebot\\bbBlastStrike.png", 38, 38, 6);
    imgWhiteScreen = single("Gfx\\Effects\\whiteScreen.png");
    CenterImagePivot(imgExplosion01);
    CenterImagePivot(imgStrike);
    CenterImagePivot(imgBlastStrike);
}

// Rooms are not cached: each call loads the picture again and returns a new handle for the caller
// to hold.
ImagePtr tGfx::roomDrillpod() { return single("Gfx\\Rooms\\imgDrillpod.png"); }
ImagePtr tGfx::roomDrillpodForeground() { return single("Gfx\\Rooms\\imgDrillpodForeground.png"); }
ImagePtr tGfx::roomCaves() { return single("Gfx\\Rooms\\imgCaves.png"); }
ImagePtr tGfx::roomCavesForeground() { return single("Gfx\\Rooms\\imgCavesForeground.png"); }
ImagePtr tGfx::roomGraveyard() { return single("Gfx\\Rooms\\imgGraveyard.png"); }
ImagePtr tGfx::roomGraveyardForeground() { return single("Gfx\\Rooms\\imgGraveyardForeground.png"); }
ImagePtr tGfx::roomGraveyardForeground02() { return single("Gfx\\Rooms\\imgGraveyardForeground02.png"); }
ImagePtr tGfx::roomTechtree() { return single("Gfx\\Rooms\\roomTechTree.png"); }
ImagePtr tGfx::roomWastes() { return single("Gfx\\Rooms\\roomWastes.png"); }
ImagePtr tGfx::roomMonolith() { return single("Gfx\\Rooms\\imgMonolith.png"); }
ImagePtr tGfx::roomMonolithForeground() { return single("Gfx\\Rooms\\imgMonolithForeground.png"); }
