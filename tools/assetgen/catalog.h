#pragma once
// Every picture and sound the generator makes, with what the game expects of it.
// Each generator file registers its assets with a static Register... object, so adding a
// picture never touches another file.

#include <functional>
#include <string>
#include <vector>

#include "canvas.h"
#include "png_writer.h"
#include "sound_loudness.h"

struct PictureSpec {
    std::string name;      // embedded name, e.g. "Gfx\\Battlebot\\bbWalk.png"
    int width, height;     // whole picture, px
    PngKind kind;
    int cellWidth, cellHeight, cellCount;  // how the game cuts it (1 cell for single pictures)
    int pivotX, pivotY;    // handle within a cell
    std::function<Canvas()> draw;
};

struct SoundSpec {
    std::string name;      // embedded name, e.g. "Music/sfxJab.ogg"
    int channels;          // 1 or 2
    std::function<std::vector<float>()> synthesise;  // 44.1 kHz, interleaved, -1..1
    sfx::Level level;      // where it sits in the mix: loudness and peak ceiling
};

std::vector<PictureSpec>& pictureCatalog();
std::vector<SoundSpec>& soundCatalog();

struct RegisterPicture {
    explicit RegisterPicture(PictureSpec spec) { pictureCatalog().push_back(std::move(spec)); }
};
struct RegisterSound {
    explicit RegisterSound(SoundSpec spec) { soundCatalog().push_back(std::move(spec)); }
};

// "Gfx\\Rooms\\imgCaves.png" -> "Gfx/Rooms/imgCaves.png": where the file lives under data/.
std::string dataPath(const std::string& embeddedName);
