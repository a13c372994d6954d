#include "actors/object.h"

#include "app/globals.h"
#include "app/program.h"
#include "effects/shake.h"

float tObject::getX() const { return x + program->getRoomX() - getXGrabOffset() - tShake::offsetX; }

float tObject::getY() const { return y - alt - getYGrabOffset() - tShake::offsetY; }
