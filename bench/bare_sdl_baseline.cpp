// The yardstick for the game's figures: the fastest plain SDL2 program doing the game's work.
// It chooses its renderer as the game does (SDL_RENDER_DRIVER honoured, the software renderer
// with an unaccelerated window surface when there is no graphics hardware), opens the same
// window, decodes the title with libpng and presents it, then opens the audio device as the
// game does. In play it draws a typical frame of the Drillpod: the room, shadows and sprites
// for the robot and six droids, the foreground, the energy bar and a line of text. Every
// picture is scaled to its drawn size once, so each draw is a 1:1 copy, and opaque ones are
// copied without blending.
//
// usage: bare_sdl_baseline DATA-DIR PLAY-SECONDS; prints "name value" lines as the game's
// --timing-log writes them.

#include <SDL.h>
#include <png.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/process_clock.h"
#include "platform/font8x16.h"

namespace {

constexpr int kScale = 2;  // screen pixels per art pixel, as in the game's 800 x 600 window
constexpr Uint32 kDrawIntervalMs = 2;  // the game's shortest time between two drawn frames

struct Sprite {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // drawn size
};

// RGBA pixels scaled `kScale` times by repeating each one, and whether all are opaque.
Sprite MakeSprite(SDL_Renderer* renderer, const std::vector<unsigned char>& rgba, int width, int height) {
    const int w = width * kScale, h = height * kScale;
    std::vector<unsigned char> scaled(static_cast<std::size_t>(w) * h * 4);
    bool opaque = true;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = &rgba[(static_cast<std::size_t>(y / kScale) * width + x / kScale) * 4];
            std::memcpy(&scaled[(static_cast<std::size_t>(y) * w + x) * 4], p, 4);
            opaque = opaque && p[3] == 255;
        }
    Sprite sprite{SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h), w, h};
    SDL_UpdateTexture(sprite.texture, nullptr, scaled.data(), w * 4);
    SDL_SetTextureBlendMode(sprite.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return sprite;
}

Sprite LoadSprite(SDL_Renderer* renderer, const std::filesystem::path& path) {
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
    return MakeSprite(renderer, pixels, static_cast<int>(image.width), static_cast<int>(image.height));
}

// The font's glyphs, white on clear, at their drawn size.
std::vector<Sprite> MakeGlyphs(SDL_Renderer* renderer) {
    std::vector<Sprite> glyphs;
    for (int g = 0; g < font8x16::kGlyphCount; ++g) {
        std::vector<unsigned char> rgba(font8x16::kWidth * font8x16::kHeight * 4, 0);
        for (int y = 0; y < font8x16::kHeight; ++y)
            for (int x = 0; x < font8x16::kWidth; ++x)
                if (font8x16::kGlyphs[g][y] & (0x80 >> x)) std::memset(&rgba[(y * font8x16::kWidth + x) * 4], 255, 4);
        glyphs.push_back(MakeSprite(renderer, rgba, font8x16::kWidth, font8x16::kHeight));
    }
    return glyphs;
}

void Copy(SDL_Renderer* renderer, const Sprite& sprite, int x, int y, bool mirrored = false) {
    const SDL_Rect where{x, y, sprite.width, sprite.height};
    if (mirrored) SDL_RenderCopyEx(renderer, sprite.texture, nullptr, &where, 0, nullptr, SDL_FLIP_HORIZONTAL);
    else SDL_RenderCopy(renderer, sprite.texture, nullptr, &where);
}

bool HasGraphicsHardware() {
    std::error_code error;
    return std::filesystem::exists("/dev/dri", error) || std::filesystem::exists("/dev/nvidia0", error);
}

void Silence(void*, Uint8* stream, int bytes) { std::memset(stream, 0, static_cast<std::size_t>(bytes)); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bare_sdl_baseline DATA-DIR PLAY-SECONDS\n");
        return 2;
    }
    const std::filesystem::path data = argv[1];
    const double playSeconds = std::atof(argv[2]);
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

    const Sprite room = LoadSprite(renderer, gfx / "Rooms/imgDrillpod.png");
    const Sprite foreground = LoadSprite(renderer, gfx / "Rooms/imgDrillpodForeground.png");
    const Sprite robot = LoadSprite(renderer, gfx / "Battlebot/bbIdle.png");
    const Sprite robotShadow = LoadSprite(renderer, gfx / "Battlebot/bbShadow.png");
    const Sprite droid = LoadSprite(renderer, gfx / "Droid/droidIdle.png");
    const Sprite droidShadow = LoadSprite(renderer, gfx / "Droid/droidShadow.png");
    const Sprite barEmpty = LoadSprite(renderer, gfx / "UI/bar_empty.png");
    const Sprite barFull = LoadSprite(renderer, gfx / "UI/bar_full.png");
    const std::vector<Sprite> glyphs = MakeGlyphs(renderer);
    const char* text = "Wave 2 of 3: the droids are coming";

    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::duration<double>(playSeconds);
    long frames = 0;
    auto now = start;
    // The game draws a pass only when 2 ms of its millisecond clock have gone by since the
    // last one drawn, so it never draws more than 500 frames a second; pace the same way.
    Uint32 nextDraw = SDL_GetTicks();
    while (now < end) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {}
        now = std::chrono::steady_clock::now();
        if (!SDL_TICKS_PASSED(SDL_GetTicks(), nextDraw)) continue;
        nextDraw = SDL_GetTicks() + kDrawIntervalMs;
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        Copy(renderer, room, 0, 0);
        Copy(renderer, robotShadow, 300, 420);
        for (int i = 0; i < 6; ++i) Copy(renderer, droidShadow, 100 + 100 * i, 430 + 10 * (i % 3));
        Copy(renderer, robot, 300, 300);
        for (int i = 0; i < 6; ++i) Copy(renderer, droid, 100 + 100 * i, 330 + 10 * (i % 3), i % 2 == 1);
        Copy(renderer, foreground, 0, 0);
        Copy(renderer, barEmpty, 20, 20);
        Copy(renderer, barFull, 20, 20);
        int x = 100;
        for (const char* c = text; *c; ++c, x += font8x16::kWidth * kScale)
            Copy(renderer, glyphs[static_cast<unsigned char>(*c) - font8x16::kFirstChar], x, 64);
        SDL_RenderPresent(renderer);
        ++frames;
        now = std::chrono::steady_clock::now();
    }
    const double seconds = std::chrono::duration<double>(now - start).count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("title_ms %.2f\nplay_seconds %.3f\nplay_frames %ld\nplay_fps %.2f\npeak_memory_mb %.1f\n", titleMs,
                seconds, frames, frames / seconds, usage.ru_maxrss / 1024.0);
    SDL_Quit();
    return 0;
}
