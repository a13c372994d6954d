#include "effects/shake.h"

float tShake::offsetX = 0;
float tShake::offsetY = 0;
