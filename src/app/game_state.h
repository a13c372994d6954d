#pragma once
// Every place the game keeps state from one step to the next, in one list. A fresh game puts
// it back and the world checksum reads it, both by walking this list, so that a field added to
// any holder is reset and fingerprinted alike.
//
// Each holder names its fields to a visitor with these calls:
//   v.field(name, value, fresh)     a static or a global, and the value a fresh game gives it
//   v.object(name, holder, make)    an object a fresh game makes anew with make(); its own
//                                   visitState names its fields with v.member(name, value)
//   v.resource(name, holder, make)  a thing of the platform's (a sound channel) a fresh game
//                                   takes anew with make(); what is inside is the device's
// The pictures and sounds are loaded once and are no part of it.

#include "app/delta.h"
#include "app/globals.h"
#include "assets/sfx.h"
#include "effects/shake.h"
#include "world/exit_finder.h"

template <typename Visitor>
void visitGameState(Visitor& v) {
    Delta::visitState(v);
    tShake::visitState(v);
    tExitFinder::visitState(v);
    Sfx::visitState(v);
    visitGlobals(v);
}
