// Every picture and sound under data/, assembled into the program's read-only data.
// The table in embedded_files.cpp gives each blob its embedded name.
	.section .rodata
	.balign 16
	.global qv_blob_0
	.global qv_blob_0_end
qv_blob_0:
	.incbin "Gfx/Battlebot/bbWalk.png"
qv_blob_0_end:
	.balign 16
	.global qv_blob_1
	.global qv_blob_1_end
qv_blob_1:
	.incbin "Gfx/Battlebot/bbRun.png"
qv_blob_1_end:
	.balign 16
	.global qv_blob_2
	.global qv_blob_2_end
qv_blob_2:
	.incbin "Gfx/Battlebot/bbIdle.png"
qv_blob_2_end:
	.balign 16
	.global qv_blob_3
	.global qv_blob_3_end
qv_blob_3:
	.incbin "Gfx/Battlebot/bbPunch01_jab.png"
qv_blob_3_end:
	.balign 16
	.global qv_blob_4
	.global qv_blob_4_end
qv_blob_4:
	.incbin "Gfx/Battlebot/bbPunch02_cross.png"
qv_blob_4_end:
	.balign 16
	.global qv_blob_5
	.global qv_blob_5_end
qv_blob_5:
	.incbin "Gfx/Battlebot/bbPunch03_uppercut.png"
qv_blob_5_end:
	.balign 16
	.global qv_blob_6
	.global qv_blob_6_end
qv_blob_6:
	.incbin "Gfx/Battlebot/bbFalling.png"
qv_blob_6_end:
	.balign 16
	.global qv_blob_7
	.global qv_blob_7_end
qv_blob_7:
	.incbin "Gfx/Battlebot/bbPunched.png"
qv_blob_7_end:
	.balign 16
	.global qv_blob_8
	.global qv_blob_8_end
qv_blob_8:
	.incbin "Gfx/Battlebot/bbRecovering.png"
qv_blob_8_end:
	.balign 16
	.global qv_blob_9
	.global qv_blob_9_end
qv_blob_9:
	.incbin "Gfx/Battlebot/bbBlock.png"
qv_blob_9_end:
	.balign 16
	.global qv_blob_10
	.global qv_blob_10_end
qv_blob_10:
	.incbin "Gfx/Battlebot/bbShadow.png"
qv_blob_10_end:
	.balign 16
	.global qv_blob_11
	.global qv_blob_11_end
qv_blob_11:
	.incbin "Gfx/Battlebot/bbGrabbingIdle.png"
qv_blob_11_end:
	.balign 16
	.global qv_blob_12
	.global qv_blob_12_end
qv_blob_12:
	.incbin "Gfx/Battlebot/bbGrabbingWalk.png"
qv_blob_12_end:
	.balign 16
	.global qv_blob_13
	.global qv_blob_13_end
qv_blob_13:
	.incbin "Gfx/Battlebot/bbJumpKick.png"
qv_blob_13_end:
	.balign 16
	.global qv_blob_14
	.global qv_blob_14_end
qv_blob_14:
	.incbin "Gfx/Battlebot/bbJump.png"
qv_blob_14_end:
	.balign 16
	.global qv_blob_15
	.global qv_blob_15_end
qv_blob_15:
	.incbin "Gfx/Battlebot/bbShooting.png"
qv_blob_15_end:
	.balign 16
	.global qv_blob_16
	.global qv_blob_16_end
qv_blob_16:
	.incbin "Gfx/Battlebot/bbBlast.png"
qv_blob_16_end:
	.balign 16
	.global qv_blob_17
	.global qv_blob_17_end
qv_blob_17:
	.incbin "Gfx/Battlebot/bbBlastGlow.png"
qv_blob_17_end:
	.balign 16
	.global qv_blob_18
	.global qv_blob_18_end
qv_blob_18:
	.incbin "Gfx/Battlebot/bbThunderdrop.png"
qv_blob_18_end:
	.balign 16
	.global qv_blob_19
	.global qv_blob_19_end
qv_blob_19:
	.incbin "Gfx/Bottweiller/bwIdle.png"
qv_blob_19_end:
	.balign 16
	.global qv_blob_20
	.global qv_blob_20_end
qv_blob_20:
	.incbin "Gfx/Bottweiller/bwWalk.png"
qv_blob_20_end:
	.balign 16
	.global qv_blob_21
	.global qv_blob_21_end
qv_blob_21:
	.incbin "Gfx/Bottweiller/bwAttack.png"
qv_blob_21_end:
	.balign 16
	.global qv_blob_22
	.global qv_blob_22_end
qv_blob_22:
	.incbin "Gfx/Bottweiller/bwBark.png"
qv_blob_22_end:
	.balign 16
	.global qv_blob_23
	.global qv_blob_23_end
qv_blob_23:
	.incbin "Gfx/Bottweiller/bwHit.png"
qv_blob_23_end:
	.balign 16
	.global qv_blob_24
	.global qv_blob_24_end
qv_blob_24:
	.incbin "Gfx/Bottweiller/bwPrep.png"
qv_blob_24_end:
	.balign 16
	.global qv_blob_25
	.global qv_blob_25_end
qv_blob_25:
	.incbin "Gfx/Droid/droidIdle.png"
qv_blob_25_end:
	.balign 16
	.global qv_blob_26
	.global qv_blob_26_end
qv_blob_26:
	.incbin "Gfx/Droid/droidPunched.png"
qv_blob_26_end:
	.balign 16
	.global qv_blob_27
	.global qv_blob_27_end
qv_blob_27:
	.incbin "Gfx/Droid/droidPunch01.png"
qv_blob_27_end:
	.balign 16
	.global qv_blob_28
	.global qv_blob_28_end
qv_blob_28:
	.incbin "Gfx/Droid/droidRecovering.png"
qv_blob_28_end:
	.balign 16
	.global qv_blob_29
	.global qv_blob_29_end
qv_blob_29:
	.incbin "Gfx/Droid/droidShadow.png"
qv_blob_29_end:
	.balign 16
	.global qv_blob_30
	.global qv_blob_30_end
qv_blob_30:
	.incbin "Gfx/Boss01/bossIdle.png"
qv_blob_30_end:
	.balign 16
	.global qv_blob_31
	.global qv_blob_31_end
qv_blob_31:
	.incbin "Gfx/Boss01/bossHit01.png"
qv_blob_31_end:
	.balign 16
	.global qv_blob_32
	.global qv_blob_32_end
qv_blob_32:
	.incbin "Gfx/Boss01/bossHit02.png"
qv_blob_32_end:
	.balign 16
	.global qv_blob_33
	.global qv_blob_33_end
qv_blob_33:
	.incbin "Gfx/Boss01/bossHit03.png"
qv_blob_33_end:
	.balign 16
	.global qv_blob_34
	.global qv_blob_34_end
qv_blob_34:
	.incbin "Gfx/Boss01/bossWalk.png"
qv_blob_34_end:
	.balign 16
	.global qv_blob_35
	.global qv_blob_35_end
qv_blob_35:
	.incbin "Gfx/Boss01/bossPanic.png"
qv_blob_35_end:
	.balign 16
	.global qv_blob_36
	.global qv_blob_36_end
qv_blob_36:
	.incbin "Gfx/Boss01/steamSheet.png"
qv_blob_36_end:
	.balign 16
	.global qv_blob_37
	.global qv_blob_37_end
qv_blob_37:
	.incbin "Gfx/Rooms/imgDrillpod.png"
qv_blob_37_end:
	.balign 16
	.global qv_blob_38
	.global qv_blob_38_end
qv_blob_38:
	.incbin "Gfx/Rooms/imgDrillpodForeground.png"
qv_blob_38_end:
	.balign 16
	.global qv_blob_39
	.global qv_blob_39_end
qv_blob_39:
	.incbin "Gfx/Rooms/imgCaves.png"
qv_blob_39_end:
	.balign 16
	.global qv_blob_40
	.global qv_blob_40_end
qv_blob_40:
	.incbin "Gfx/Rooms/imgCavesForeground.png"
qv_blob_40_end:
	.balign 16
	.global qv_blob_41
	.global qv_blob_41_end
qv_blob_41:
	.incbin "Gfx/Rooms/imgGraveyard.png"
qv_blob_41_end:
	.balign 16
	.global qv_blob_42
	.global qv_blob_42_end
qv_blob_42:
	.incbin "Gfx/Rooms/imgGraveyardForeground.png"
qv_blob_42_end:
	.balign 16
	.global qv_blob_43
	.global qv_blob_43_end
qv_blob_43:
	.incbin "Gfx/Rooms/imgGraveyardForeground02.png"
qv_blob_43_end:
	.balign 16
	.global qv_blob_44
	.global qv_blob_44_end
qv_blob_44:
	.incbin "Gfx/Rooms/roomTechTree.png"
qv_blob_44_end:
	.balign 16
	.global qv_blob_45
	.global qv_blob_45_end
qv_blob_45:
	.incbin "Gfx/Rooms/roomWastes.png"
qv_blob_45_end:
	.balign 16
	.global qv_blob_46
	.global qv_blob_46_end
qv_blob_46:
	.incbin "Gfx/Rooms/imgMonolith.png"
qv_blob_46_end:
	.balign 16
	.global qv_blob_47
	.global qv_blob_47_end
qv_blob_47:
	.incbin "Gfx/Rooms/imgMonolithForeground.png"
qv_blob_47_end:
	.balign 16
	.global qv_blob_48
	.global qv_blob_48_end
qv_blob_48:
	.incbin "Gfx/UI/bar_empty.png"
qv_blob_48_end:
	.balign 16
	.global qv_blob_49
	.global qv_blob_49_end
qv_blob_49:
	.incbin "Gfx/UI/bar_full.png"
qv_blob_49_end:
	.balign 16
	.global qv_blob_50
	.global qv_blob_50_end
qv_blob_50:
	.incbin "Gfx/UI/imgExitRight.png"
qv_blob_50_end:
	.balign 16
	.global qv_blob_51
	.global qv_blob_51_end
qv_blob_51:
	.incbin "Gfx/UI/imgExitLeft.png"
qv_blob_51_end:
	.balign 16
	.global qv_blob_52
	.global qv_blob_52_end
qv_blob_52:
	.incbin "GFX/UI/rebuildScreen.png"
qv_blob_52_end:
	.balign 16
	.global qv_blob_53
	.global qv_blob_53_end
qv_blob_53:
	.incbin "Gfx/Effects/explosion01.png"
qv_blob_53_end:
	.balign 16
	.global qv_blob_54
	.global qv_blob_54_end
qv_blob_54:
	.incbin "Gfx/Effects/strike.png"
qv_blob_54_end:
	.balign 16
	.global qv_blob_55
	.global qv_blob_55_end
qv_blob_55:
	.incbin "Gfx/Battlebot/bbBlastStrike.png"
qv_blob_55_end:
	.balign 16
	.global qv_blob_56
	.global qv_blob_56_end
qv_blob_56:
	.incbin "Gfx/Effects/whiteScreen.png"
qv_blob_56_end:
	.balign 16
	.global qv_blob_57
	.global qv_blob_57_end
qv_blob_57:
	.incbin "Gfx/Intro/titleScreen.png"
qv_blob_57_end:
	.balign 16
	.global qv_blob_58
	.global qv_blob_58_end
qv_blob_58:
	.incbin "Gfx/Intro/introText.png"
qv_blob_58_end:
	.balign 16
	.global qv_blob_59
	.global qv_blob_59_end
qv_blob_59:
	.incbin "Gfx/Intro/systemsCheck.png"
qv_blob_59_end:
	.balign 16
	.global qv_blob_60
	.global qv_blob_60_end
qv_blob_60:
	.incbin "Gfx/End/endMessage.png"
qv_blob_60_end:
	.balign 16
	.global qv_blob_61
	.global qv_blob_61_end
qv_blob_61:
	.incbin "Gfx/End/endFader.png"
qv_blob_61_end:
	.balign 16
	.global qv_blob_62
	.global qv_blob_62_end
qv_blob_62:
	.incbin "Music/gameboyRocker.ogg"
qv_blob_62_end:
	.balign 16
	.global qv_blob_63
	.global qv_blob_63_end
qv_blob_63:
	.incbin "Music/titleJingle.ogg"
qv_blob_63_end:
	.balign 16
	.global qv_blob_64
	.global qv_blob_64_end
qv_blob_64:
	.incbin "Music/explosion01.ogg"
qv_blob_64_end:
	.balign 16
	.global qv_blob_65
	.global qv_blob_65_end
qv_blob_65:
	.incbin "Music/explosion02.ogg"
qv_blob_65_end:
	.balign 16
	.global qv_blob_66
	.global qv_blob_66_end
qv_blob_66:
	.incbin "Music/explosion03.ogg"
qv_blob_66_end:
	.balign 16
	.global qv_blob_67
	.global qv_blob_67_end
qv_blob_67:
	.incbin "Music/sfxJab.ogg"
qv_blob_67_end:
	.balign 16
	.global qv_blob_68
	.global qv_blob_68_end
qv_blob_68:
	.incbin "Music/sfxCross.ogg"
qv_blob_68_end:
	.balign 16
	.global qv_blob_69
	.global qv_blob_69_end
qv_blob_69:
	.incbin "Music/sfxUppercut.ogg"
qv_blob_69_end:
	.balign 16
	.global qv_blob_70
	.global qv_blob_70_end
qv_blob_70:
	.incbin "Music/robotBlaf.ogg"
qv_blob_70_end:
	.balign 16
	.global qv_blob_71
	.global qv_blob_71_end
qv_blob_71:
	.incbin "Music/ow.ogg"
qv_blob_71_end:
	.balign 16
	.global qv_blob_72
	.global qv_blob_72_end
qv_blob_72:
	.incbin "Music/botShoot.ogg"
qv_blob_72_end:
	.balign 16
	.global qv_blob_73
	.global qv_blob_73_end
qv_blob_73:
	.incbin "Music/metalDoing.ogg"
qv_blob_73_end:
	.balign 16
	.global qv_blob_74
	.global qv_blob_74_end
qv_blob_74:
	.incbin "Music/steam.ogg"
qv_blob_74_end:
	.balign 16
	.global qv_blob_75
	.global qv_blob_75_end
qv_blob_75:
	.incbin "Music/bossCounter.ogg"
qv_blob_75_end:
	.balign 16
	.global qv_blob_76
	.global qv_blob_76_end
qv_blob_76:
	.incbin "Music/bossPunch.ogg"
qv_blob_76_end:
	.balign 16
	.global qv_blob_77
	.global qv_blob_77_end
qv_blob_77:
	.incbin "Music/emergency.ogg"
qv_blob_77_end:
	.balign 16
	.global qv_blob_78
	.global qv_blob_78_end
qv_blob_78:
	.incbin "Music/bossExplosion.ogg"
qv_blob_78_end:
	.balign 16
	.global qv_blob_79
	.global qv_blob_79_end
qv_blob_79:
	.incbin "Music/bleep.ogg"
qv_blob_79_end:
	.balign 16
	.global qv_blob_80
	.global qv_blob_80_end
qv_blob_80:
	.incbin "Music/thud.ogg"
qv_blob_80_end:
	.balign 16
	.global qv_blob_81
	.global qv_blob_81_end
qv_blob_81:
	.incbin "Gfx/Intro/keyCaps.png"
qv_blob_81_end:
	// The window's icon: not one of the game's pictures, so not in the table.
	.balign 16
	.global qv_window_icon
	.global qv_window_icon_end
qv_window_icon:
	.incbin "icons/quendravox-64.png"
qv_window_icon_end:
#if defined(__ELF__)
	.section .note.GNU-stack,"",@progbits  // the stack need not be executable
#endif
