#include "assets/embedded_files.h"

#include "platform/platform.h"

extern "C" {
extern const unsigned char qv_blob_0[], qv_blob_0_end[];
extern const unsigned char qv_blob_1[], qv_blob_1_end[];
extern const unsigned char qv_blob_2[], qv_blob_2_end[];
extern const unsigned char qv_blob_3[], qv_blob_3_end[];
extern const unsigned char qv_blob_4[], qv_blob_4_end[];
extern const unsigned char qv_blob_5[], qv_blob_5_end[];
extern const unsigned char qv_blob_6[], qv_blob_6_end[];
extern const unsigned char qv_blob_7[], qv_blob_7_end[];
extern const unsigned char qv_blob_8[], qv_blob_8_end[];
extern const unsigned char qv_blob_9[], qv_blob_9_end[];
extern const unsigned char qv_blob_10[], qv_blob_10_end[];
extern const unsigned char qv_blob_11[], qv_blob_11_end[];
extern const unsigned char qv_blob_12[], qv_blob_12_end[];
extern const unsigned char qv_blob_13[], qv_blob_13_end[];
extern const unsigned char qv_blob_14[], qv_blob_14_end[];
extern const unsigned char qv_blob_15[], qv_blob_15_end[];
extern const unsigned char qv_blob_16[], qv_blob_16_end[];
extern const unsigned char qv_blob_17[], qv_blob_17_end[];
extern const unsigned char qv_blob_18[], qv_blob_18_end[];
extern const unsigned char qv_blob_19[], qv_blob_19_end[];
extern const unsigned char qv_blob_20[], qv_blob_20_end[];
extern const unsigned char qv_blob_21[], qv_blob_21_end[];
extern const unsigned char qv_blob_22[], qv_blob_22_end[];
extern const unsigned char qv_blob_23[], qv_blob_23_end[];
extern const unsigned char qv_blob_24[], qv_blob_24_end[];
extern const unsigned char qv_blob_25[], qv_blob_25_end[];
extern const unsigned char qv_blob_26[], qv_blob_26_end[];
extern const unsigned char qv_blob_27[], qv_blob_27_end[];
extern const unsigned char qv_blob_28[], qv_blob_28_end[];
extern const unsigned char qv_blob_29[], qv_blob_29_end[];
extern const unsigned char qv_blob_30[], qv_blob_30_end[];
extern const unsigned char qv_blob_31[], qv_blob_31_end[];
extern const unsigned char qv_blob_32[], qv_blob_32_end[];
extern const unsigned char qv_blob_33[], qv_blob_33_end[];
extern const unsigned char qv_blob_34[], qv_blob_34_end[];
extern const unsigned char qv_blob_35[], qv_blob_35_end[];
extern const unsigned char qv_blob_36[], qv_blob_36_end[];
extern const unsigned char qv_blob_37[], qv_blob_37_end[];
extern const unsigned char qv_blob_38[], qv_blob_38_end[];
extern const unsigned char qv_blob_39[], qv_blob_39_end[];
extern const unsigned char qv_blob_40[], qv_blob_40_end[];
extern const unsigned char qv_blob_41[], qv_blob_41_end[];
extern const unsigned char qv_blob_42[], qv_blob_42_end[];
extern const unsigned char qv_blob_43[], qv_blob_43_end[];
extern const unsigned char qv_blob_44[], qv_blob_44_end[];
extern const unsigned char qv_blob_45[], qv_blob_45_end[];
extern const unsigned char qv_blob_46[], qv_blob_46_end[];
extern const unsigned char qv_blob_47[], qv_blob_47_end[];
extern const unsigned char qv_blob_48[], qv_blob_48_end[];
extern const unsigned char qv_blob_49[], qv_blob_49_end[];
extern const unsigned char qv_blob_50[], qv_blob_50_end[];
extern const unsigned char qv_blob_51[], qv_blob_51_end[];
extern const unsigned char qv_blob_52[], qv_blob_52_end[];
extern const unsigned char qv_blob_53[], qv_blob_53_end[];
extern const unsigned char qv_blob_54[], qv_blob_54_end[];
extern const unsigned char qv_blob_55[], qv_blob_55_end[];
extern const unsigned char qv_blob_56[], qv_blob_56_end[];
extern const unsigned char qv_blob_57[], qv_blob_57_end[];
extern const unsigned char qv_blob_58[], qv_blob_58_end[];
extern const unsigned char qv_blob_59[], qv_blob_59_end[];
extern const unsigned char qv_blob_60[], qv_blob_60_end[];
extern const unsigned char qv_blob_61[], qv_blob_61_end[];
extern const unsigned char qv_blob_62[], qv_blob_62_end[];
extern const unsigned char qv_blob_63[], qv_blob_63_end[];
extern const unsigned char qv_blob_64[], qv_blob_64_end[];
extern const unsigned char qv_blob_65[], qv_blob_65_end[];
extern const unsigned char qv_blob_66[], qv_blob_66_end[];
extern const unsigned char qv_blob_67[], qv_blob_67_end[];
extern const unsigned char qv_blob_68[], qv_blob_68_end[];
extern const unsigned char qv_blob_69[], qv_blob_69_end[];
extern const unsigned char qv_blob_70[], qv_blob_70_end[];
extern const unsigned char qv_blob_71[], qv_blob_71_end[];
extern const unsigned char qv_blob_72[], qv_blob_72_end[];
extern const unsigned char qv_blob_73[], qv_blob_73_end[];
extern const unsigned char qv_blob_74[], qv_blob_74_end[];
extern const unsigned char qv_blob_75[], qv_blob_75_end[];
extern const unsigned char qv_blob_76[], qv_blob_76_end[];
extern const unsigned char qv_blob_77[], qv_blob_77_end[];
extern const unsigned char qv_blob_78[], qv_blob_78_end[];
extern const unsigned char qv_blob_79[], qv_blob_79_end[];
extern const unsigned char qv_blob_80[], qv_blob_80_end[];
extern const unsigned char qv_blob_81[], qv_blob_81_end[];
}

namespace {

struct Blob {
    const char* name;
    const unsigned char* begin;
    const unsigned char* end;
};

// Pictures first (robot, Bottweiller, droid, boss, rooms, UI, effects, intro, end), then the
// sounds (music, title jingle, effects).
const Blob kBlobs[] = {
    {"Gfx\\Battlebot\\bbWalk.png", qv_blob_0, qv_blob_0_end},
    {"Gfx\\Battlebot\\bbRun.png", qv_blob_1, qv_blob_1_end},
    {"Gfx\\Battlebot\\bbIdle.png", qv_blob_2, qv_blob_2_end},
    {"Gfx\\Battlebot\\bbPunch01_jab.png", qv_blob_3, qv_blob_3_end},
    {"Gfx\\Battlebot\\bbPunch02_cross.png", qv_blob_4, qv_blob_4_end},
    {"Gfx\\Battlebot\\bbPunch03_uppercut.png", qv_blob_5, qv_blob_5_end},
    {"Gfx\\Battlebot\\bbFalling.png", qv_blob_6, qv_blob_6_end},
    {"Gfx\\Battlebot\\bbPunched.png", qv_blob_7, qv_blob_7_end},
    {"Gfx\\Battlebot\\bbRecovering.png", qv_blob_8, qv_blob_8_end},
    {"Gfx\\Battlebot\\bbBlock.png", qv_blob_9, qv_blob_9_end},
    {"Gfx\\Battlebot\\bbShadow.png", qv_blob_10, qv_blob_10_end},
    {"Gfx\\Battlebot\\bbGrabbingIdle.png", qv_blob_11, qv_blob_11_end},
    {"Gfx\\Battlebot\\bbGrabbingWalk.png", qv_blob_12, qv_blob_12_end},
    {"Gfx\\Battlebot\\bbJumpKick.png", qv_blob_13, qv_blob_13_end},
    {"Gfx\\Battlebot\\bbJump.png", qv_blob_14, qv_blob_14_end},
    {"Gfx\\Battlebot\\bbShooting.png", qv_blob_15, qv_blob_15_end},
    {"Gfx\\Battlebot\\bbBlast.png", qv_blob_16, qv_blob_16_end},
    {"Gfx\\Battlebot\\bbBlastGlow.png", qv_blob_17, qv_blob_17_end},
    {"Gfx\\Battlebot\\bbThunderdrop.png", qv_blob_18, qv_blob_18_end},
    {"Gfx\\Bottweiller\\bwIdle.png", qv_blob_19, qv_blob_19_end},
    {"Gfx\\Bottweiller\\bwWalk.png", qv_blob_20, qv_blob_20_end},
    {"Gfx\\Bottweiller\\bwAttack.png", qv_blob_21, qv_blob_21_end},
    {"Gfx\\Bottweiller\\bwBark.png", qv_blob_22, qv_blob_22_end},
    {"Gfx\\Bottweiller\\bwHit.png", qv_blob_23, qv_blob_23_end},
    {"Gfx\\Bottweiller\\bwPrep.png", qv_blob_24, qv_blob_24_end},
    {"Gfx\\Droid\\droidIdle.png", qv_blob_25, qv_blob_25_end},
    {"Gfx\\Droid\\droidPunched.png", qv_blob_26, qv_blob_26_end},
    {"Gfx\\Droid\\droidPunch01.png", qv_blob_27, qv_blob_27_end},
    {"Gfx\\Droid\\droidRecovering.png", qv_blob_28, qv_blob_28_end},
    {"Gfx\\Droid\\droidShadow.png", qv_blob_29, qv_blob_29_end},
    {"Gfx\\Boss01\\bossIdle.png", qv_blob_30, qv_blob_30_end},
    {"Gfx\\Boss01\\bossHit01.png", qv_blob_31, qv_blob_31_end},
    {"Gfx\\Boss01\\bossHit02.png", qv_blob_32, qv_blob_32_end},
    {"Gfx\\Boss01\\bossHit03.png", qv_blob_33, qv_blob_33_end},
    {"Gfx\\Boss01\\bossWalk.png", qv_blob_34, qv_blob_34_end},
    {"Gfx\\Boss01\\bossPanic.png", qv_blob_35, qv_blob_35_end},
    {"Gfx\\Boss01\\steamSheet.png", qv_blob_36, qv_blob_36_end},
    {"Gfx\\Rooms\\imgDrillpod.png", qv_blob_37, qv_blob_37_end},
    {"Gfx\\Rooms\\imgDrillpodForeground.png", qv_blob_38, qv_blob_38_end},
    {"Gfx\\Rooms\\imgCaves.png", qv_blob_39, qv_blob_39_end},
    {"Gfx\\Rooms\\imgCavesForeground.png", qv_blob_40, qv_blob_40_end},
    {"Gfx\\Rooms\\imgGraveyard.png", qv_blob_41, qv_blob_41_end},
    {"Gfx\\Rooms\\imgGraveyardForeground.png", qv_blob_42, qv_blob_42_end},
    {"Gfx\\Rooms\\imgGraveyardForeground02.png", qv_blob_43, qv_blob_43_end},
    {"Gfx\\Rooms\\roomTechTree.png", qv_blob_44, qv_blob_44_end},
    {"Gfx\\Rooms\\roomWastes.png", qv_blob_45, qv_blob_45_end},
    {"Gfx\\Rooms\\imgMonolith.png", qv_blob_46, qv_blob_46_end},
    {"Gfx\\Rooms\\imgMonolithForeground.png", qv_blob_47, qv_blob_47_end},
    {"Gfx\\UI\\bar_empty.png", qv_blob_48, qv_blob_48_end},
    {"Gfx\\UI\\bar_full.png", qv_blob_49, qv_blob_49_end},
    {"Gfx\\UI\\imgExitRight.png", qv_blob_50, qv_blob_50_end},
    {"Gfx\\UI\\imgExitLeft.png", qv_blob_51, qv_blob_51_end},
    {"GFX\\UI\\rebuildScreen.png", qv_blob_52, qv_blob_52_end},
    {"Gfx\\Effects\\explosion01.png", qv_blob_53, qv_blob_53_end},
    {"Gfx\\Effects\\strike.png", qv_blob_54, qv_blob_54_end},
    {"Gfx\\Battlebot\\bbBlastStrike.png", qv_blob_55, qv_blob_55_end},
    {"Gfx\\Effects\\whiteScreen.png", qv_blob_56, qv_blob_56_end},
    {"Gfx\\Intro\\titleScreen.png", qv_blob_57, qv_blob_57_end},
    {"Gfx\\Intro\\introText.png", qv_blob_58, qv_blob_58_end},
    {"Gfx\\Intro\\systemsCheck.png", qv_blob_59, qv_blob_59_end},
    {"Gfx\\End\\endMessage.png", qv_blob_60, qv_blob_60_end},
    {"Gfx\\End\\endFader.png", qv_blob_61, qv_blob_61_end},
    {"Music/gameboyRocker.ogg", qv_blob_62, qv_blob_62_end},
    {"Music/titleJingle.ogg", qv_blob_63, qv_blob_63_end},
    {"Music/explosion01.ogg", qv_blob_64, qv_blob_64_end},
    {"Music/explosion02.ogg", qv_blob_65, qv_blob_65_end},
    {"Music/explosion03.ogg", qv_blob_66, qv_blob_66_end},
    {"Music/sfxJab.ogg", qv_blob_67, qv_blob_67_end},
    {"Music/sfxCross.ogg", qv_blob_68, qv_blob_68_end},
    {"Music/sfxUppercut.ogg", qv_blob_69, qv_blob_69_end},
    {"Music/robotBlaf.ogg", qv_blob_70, qv_blob_70_end},
    {"Music/ow.ogg", qv_blob_71, qv_blob_71_end},
    {"Music/botShoot.ogg", qv_blob_72, qv_blob_72_end},
    {"Music/metalDoing.ogg", qv_blob_73, qv_blob_73_end},
    {"Music/steam.ogg", qv_blob_74, qv_blob_74_end},
    {"Music/bossCounter.ogg", qv_blob_75, qv_blob_75_end},
    {"Music/bossPunch.ogg", qv_blob_76, qv_blob_76_end},
    {"Music/emergency.ogg", qv_blob_77, qv_blob_77_end},
    {"Music/bossExplosion.ogg", qv_blob_78, qv_blob_78_end},
    {"Music/bleep.ogg", qv_blob_79, qv_blob_79_end},
    {"Music/thud.ogg", qv_blob_80, qv_blob_80_end},
    {"Gfx\\Intro\\keyCaps.png", qv_blob_81, qv_blob_81_end},
};

}  // namespace

void registerEmbeddedFiles() {
    for (const Blob& blob : kBlobs)
        RegisterEmbeddedFile(blob.name, blob.begin, static_cast<std::size_t>(blob.end - blob.begin));
}

extern "C" const unsigned char qv_window_icon[], qv_window_icon_end[];

EmbeddedBytes windowIconPng() {
    return {qv_window_icon, static_cast<std::size_t>(qv_window_icon_end - qv_window_icon)};
}

std::vector<std::string> embeddedFileNames() {
    std::vector<std::string> names;
    for (const Blob& blob : kBlobs) names.emplace_back(blob.name);
    return names;
}
