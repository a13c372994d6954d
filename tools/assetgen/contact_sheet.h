#pragma once
#include <utility>
#include <vector>

#include "catalog.h"

// Every picture at scale 2 under its name, then each strip cut into its frames as the game
// cuts them, with the pivot marked by a red cross.
Canvas contactSheet(const std::vector<std::pair<const PictureSpec*, Canvas>>& pictures);
