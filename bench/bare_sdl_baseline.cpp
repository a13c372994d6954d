// The yardstick for the game's figures: the fastest plain SDL2 program doing the game's work.
// It chooses its renderer as the game does (SDL_RENDER_DRIVER honoured, the software renderer
// with an unaccelerated window surface when there is no graphics hardware), opens the same
// window, decodes the title with libpng and presents it, then opens the audio device as the
// game does. In play it draws the frame the game shows in the Drillpod while the robot walks
// under its two help lines: the room, the robot's half-transparent shadow and the robot, its
// energy bar, the room's foreground, and the two lines, every outline first, then the letters.
// The pictures, sizes, places and blends are the game's; each picture is scaled to its drawn
// size once, so each draw is a 1:1 copy, opaque ones are copied without blending from textures
// in the screen's own format, the room covers the window so nothing is cleared under it, and
// the spaces between words are not drawn at all.
//
// Unpaced it draws at most one frame every 2 ms, as the game's unpaced loop does; with `paced`
// one frame each 1/60 s, sleeping until the next in between, as the game paced to a 60 Hz display
// without vertical sync does.
//
// usage: bare_sdl_baseline DATA-DIR PLAY-SECONDS [paced]; prints "name value" lines as the
// game's --timing-log writes them.

#include <SDL.h>
#include <png.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/images/font8x16.h"
#include "platform/system/process_clock.h"

namespace {

constexpr int kScale = 2;  // screen pixels per art pixel, as in the game's 800 x 600 window
constexpr int kDrawIntervalMs = 2;  // the game's shortest time between two drawn frames, unpaced
constexpr double kPacedHz = 60;     // paced: the display's rate when it does not say

// Seconds of CPU the whole process (every thread) has used so far.
double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Sprite {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // drawn size
};

// The texture formats drawing copies from without converting each pixel: ARGB8888, and for
// opaque pictures the window's own format when the renderer takes it (as the game chooses).
Uint32 blendedFormat = SDL_PIXELFORMAT_ABGR8888, opaqueFormat = SDL_PIXELFORMAT_ABGR8888;

void ChooseFormats(SDL_Renderer* renderer, SDL_Window* window) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return;
    const auto takes = [&info](Uint32 format) {
        return std::find(info.texture_formats, info.texture_formats + info.num_texture_formats, format) !=
               info.texture_formats + info.num_texture_formats;
    };
    if (takes(SDL_PIXELFORMAT_ARGB8888)) blendedFormat = opaqueFormat = SDL_PIXELFORMAT_ARGB8888;
    if (SDL_GetWindowPixelFormat(window) == SDL_PIXELFORMAT_RGB888 && takes(SDL_PIXELFORMAT_RGB888))
        opaqueFormat = SDL_PIXELFORMAT_RGB888;
}

// The `width` x `height` RGBA pixels at the left of a picture `pitch` pixels wide, scaled
// `kScale` times by repeating each one, with blending only when some are not opaque.
Sprite MakeSprite(SDL_Renderer* renderer, const std::vector<unsigned char>& rgba, int pitch, int width, int height) {
    const int w = width * kScale, h = height * kScale;
    std::vector<unsigned char> scaled(static_cast<std::size_t>(w) * h * 4);
    bool opaque = true;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = &rgba[(static_cast<std::size_t>(y / kScale) * pitch + x / kScale) * 4];
            std::memcpy(&scaled[(static_cast<std::size_t>(y) * w + x) * 4], p, 4);
            opaque = opaque && p[3] == 255;
        }
    const Uint32 format = opaque ? opaqueFormat : blendedFormat;
    std::vector<unsigned char> converted(scaled.size());
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_ABGR8888, scaled.data(), w * 4, format, converted.data(), w * 4);
    Sprite sprite{SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, w, h), w, h};
    SDL_UpdateTexture(sprite.texture, nullptr, converted.data(), w * 4);
    SDL_SetTextureBlendMode(sprite.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return sprite;
}

// The picture in that PNG, or its `cellWidth` wide first cell when it is a strip.
Sprite LoadSprite(SDL_Renderer* renderer, const std::filesystem::path& path, int cellWidth = 0) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        std::fprintf(stderr, "bare_sdl_baseline: cannot read %s\n", path.c_str());
        std::exit(1);
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
    const int width = static_cast<int>(image.width);
    return MakeSprite(renderer, pixels, width, cellWidth > 0 ? cellWidth : width, static_cast<int>(image.height));
}

bool Inked(int glyph, int x, int y) {
    return x >= 0 && y >= 0 && x < font8x16::kWidth && y < font8x16::kHeight &&
           (font8x16::kGlyphs[glyph][y] & (0x80 >> x)) != 0;
}

// The font's glyphs, white on clear, at their drawn size.
std::vector<Sprite> MakeGlyphs(SDL_Renderer* renderer) {
    std::vector<Sprite> glyphs;
    const int w = font8x16::kWidth, h = font8x16::kHeight;
    for (int g = 0; g < font8x16::kGlyphCount; ++g) {
        std::vector<unsigned char> rgba(static_cast<std::size_t>(w) * h * 4, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (Inked(g, x, y)) std::memset(&rgba[(static_cast<std::size_t>(y) * w + x) * 4], 255, 4);
        glyphs.push_back(MakeSprite(renderer, rgba, w, w, h));
    }
    return glyphs;
}

// The game's dark ring around each glyph: the clear pixels touching the letter, diagonals too,
// in cells one font pixel larger on every side.
std::vector<Sprite> MakeOutlines(SDL_Renderer* renderer) {
    std::vector<Sprite> outlines;
    const int w = font8x16::kWidth + 2, h = font8x16::kHeight + 2;
    for (int g = 0; g < font8x16::kGlyphCount; ++g) {
        std::vector<unsigned char> rgba(static_cast<std::size_t>(w) * h * 4, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                bool ring = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) ring = ring || Inked(g, x - 1 + dx, y - 1 + dy);
                if (!ring || Inked(g, x - 1, y - 1)) continue;
                unsigned char* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
                p[0] = 12, p[1] = 10, p[2] = 20, p[3] = 255;
            }
        outlines.push_back(MakeSprite(renderer, rgba, w, w, h));
    }
    return outlines;
}

void Copy(SDL_Renderer* renderer, const Sprite& sprite, int x, int y) {
    const SDL_Rect where{x, y, sprite.width, sprite.height};
    SDL_RenderCopy(renderer, sprite.texture, nullptr, &where);
}

// A line of text whose first letter's top-left is at (x, y): its ring, or its letters.
void CopyText(SDL_Renderer* renderer, const std::vector<Sprite>& font, const char* text, int x, int y) {
    for (const char* c = text; *c; ++c, x += font8x16::kWidth * kScale)
        if (*c != ' ') Copy(renderer, font[static_cast<unsigned char>(*c) - font8x16::kFirstChar], x, y);
}

struct PlayScene {
    Sprite room, foreground, robot, robotShadow, barEmpty, barFull;
    std::vector<Sprite> glyphs, outlines;
};

// The Drillpod as the game draws it while the robot walks under the help lines: every place,
// size and blend as the game's frame has it, in window pixels of the 800 x 600 window.
void DrawPlayFrame(SDL_Renderer* renderer, const PlayScene& scene) {
    static const char* const kLines[] = {"Jump up from red jump pad to exit drillpod.",
                                         "Jump near hole to re-enter drillpod."};
    constexpr int kTextX = 32, kTextY = 568, kLineStep = 21;
    Copy(renderer, scene.room, 0, 0);  // the whole window, opaque: no clear needed under it
    Copy(renderer, scene.robotShadow, 281, 329);
    Copy(renderer, scene.robot, 281, 329);
    Copy(renderer, scene.barEmpty, 347, 581);
    Copy(renderer, scene.barFull, 347, 581);
    Copy(renderer, scene.foreground, 0, 0);
    for (int i = 0; i < 2; ++i)  // the ring's cell starts a font pixel up and left of the letter
        CopyText(renderer, scene.outlines, kLines[i], kTextX - kScale, kTextY - kLineStep * i - kScale);
    for (int i = 0; i < 2; ++i) CopyText(renderer, scene.glyphs, kLines[i], kTextX, kTextY - kLineStep * i);
    SDL_RenderPresent(renderer);
}

bool HasGraphicsHardware() {
    std::error_code error;
    return std::filesystem::exists("/dev/dri", error) || std::filesystem::exists("/dev/nvidia0", error);
}

void Silence(void*, Uint8* stream, int bytes) { std::memset(stream, 0, static_cast<std::size_t>(bytes)); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && !(argc == 4 && std::string(argv[3]) == "paced")) {
        std::fprintf(stderr, "usage: bare_sdl_baseline DATA-DIR PLAY-SECONDS [paced]\n");
        return 2;
    }
    const std::filesystem::path data = argv[1];
    const double playSeconds = std::atof(argv[2]);
    const bool paced = argc == 4;
    const std::filesystem::path gfx = data / "Gfx";

    // The game's choice of renderer and window surface.
    const bool accelerated = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr || HasGraphicsHardware();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    if (!accelerated) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("baseline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600,
                                          SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = nullptr;
    if (window && accelerated) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return 1;
    ChooseFormats(renderer, window);

    const Sprite title = LoadSprite(renderer, gfx / "Intro/titleScreen.png");
    SDL_RenderClear(renderer);
    Copy(renderer, title, 0, 0);
    SDL_RenderPresent(renderer);
    const double titleMs = msSinceProcessStart();

    SDL_InitSubSystem(SDL_INIT_AUDIO);
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Silence;
    SDL_AudioSpec have{};
    if (SDL_AudioDeviceID audio = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0)) SDL_PauseAudioDevice(audio, 0);

    PlayScene scene;
    scene.room = LoadSprite(renderer, gfx / "Rooms/imgDrillpod.png");
    scene.foreground = LoadSprite(renderer, gfx / "Rooms/imgDrillpodForeground.png");
    scene.robot = LoadSprite(renderer, gfx / "Battlebot/bbWalk.png", 115);
    scene.robotShadow = LoadSprite(renderer, gfx / "Battlebot/bbShadow.png");
    SDL_SetTextureAlphaMod(scene.robotShadow.texture, 191);  // the game's shadows: alpha 0.75
    scene.barEmpty = LoadSprite(renderer, gfx / "UI/bar_empty.png");
    scene.barFull = LoadSprite(renderer, gfx / "UI/bar_full.png");
    scene.glyphs = MakeGlyphs(renderer);
    scene.outlines = MakeOutlines(renderer);

    // The game draws a pass only when 2 ms of its millisecond clock have gone by since the
    // last one drawn, so it never draws more than 500 frames a second; pace the same way, on
    // one reading of the clock a pass.
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::duration<double>(playSeconds);
    const double cpuAtStart = CpuSeconds();
    long frames = 0;
    double drawingSeconds = 0;  // from the clear to the end of the present
    double gapSum = 0, gapSquares = 0;  // between presents, ms
    auto now = start, lastShown = start;
    long long nextDrawMs = 0;
    const auto interval = std::chrono::duration<double>(1.0 / kPacedHz);
    auto nextFrame = start;
    while (true) {
        if (paced) {
            std::this_thread::sleep_until(nextFrame);
            nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(interval);
        }
        SDL_Event event;
        while (SDL_PollEvent(&event)) {}
        now = std::chrono::steady_clock::now();
        if (now >= end) break;
        const long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count();
        if (!paced && ms < nextDrawMs) continue;
        nextDrawMs = ms + kDrawIntervalMs;
        DrawPlayFrame(renderer, scene);
        const auto shown = std::chrono::steady_clock::now();
        drawingSeconds += std::chrono::duration<double>(shown - now).count();
        if (frames > 0) {
            const double gap = std::chrono::duration<double, std::milli>(shown - lastShown).count();
            gapSum += gap;
            gapSquares += gap * gap;
        }
        lastShown = shown;
        ++frames;
    }
    const double seconds = std::chrono::duration<double>(now - start).count();
    const double cpu = CpuSeconds() - cpuAtStart;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("title_ms %.2f\nplay_seconds %.3f\nplay_frames %ld\nplay_fps %.2f\n", titleMs, seconds, frames,
                frames / seconds);
    std::printf("play_cpu_percent %.2f\n", cpu / seconds * 100.0);
    if (frames > 0) std::printf("play_frame_draw_ms %.4f\n", drawingSeconds * 1000.0 / static_cast<double>(frames));
    if (frames > 0) std::printf("play_cpu_ms_per_frame %.4f\n", cpu * 1000.0 / static_cast<double>(frames));
    if (frames > 2) {
        const double n = static_cast<double>(frames - 1), mean = gapSum / n;
        std::printf("present_gap_mean_ms %.4f\npresent_gap_sd_ms %.4f\n", mean,
                    std::sqrt(std::max(0.0, (gapSquares - n * mean * mean) / (n - 1))));
    }
    std::printf("peak_memory_mb %.1f\n", usage.ru_maxrss / 1024.0);
    SDL_Quit();
    return 0;
}
