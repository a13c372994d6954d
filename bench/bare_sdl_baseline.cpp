// The yardstick for the game's numbers: a bare SDL2 program that opens the same window, decodes
// the same pictures with libpng, presents the title, then draws two full-screen layers and
// fifteen sprites as fast as it can. Prints the same "name value" lines as the game's bench.

#include <SDL.h>
#include <png.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/process_clock.h"

namespace {

SDL_Texture* loadTexture(SDL_Renderer* renderer, const std::string& path) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return nullptr;
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                             image.width, image.height);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bare_sdl_baseline <data-dir>\n");
        return 2;
    }
    const std::filesystem::path data = argv[1];
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_Window* window = SDL_CreateWindow("baseline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);

    std::vector<SDL_Texture*> pictures;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data / "Gfx"))
        if (entry.path().extension() == ".png" && entry.path().string().find("Rooms") == std::string::npos &&
            entry.path().string().find("Intro") == std::string::npos)
            pictures.push_back(loadTexture(renderer, entry.path().string()));
    SDL_Texture* title = loadTexture(renderer, (data / "Gfx/Intro/titleScreen.png").string());
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, title, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    std::printf("first_frame_ms %.1f\n", msSinceProcessStart());

    SDL_Texture* background = loadTexture(renderer, (data / "Gfx/Rooms/imgDrillpod.png").string());
    SDL_Texture* foreground = loadTexture(renderer, (data / "Gfx/Rooms/imgDrillpodForeground.png").string());
    SDL_Texture* sprite = loadTexture(renderer, (data / "Gfx/Droid/droidIdle.png").string());
    const Uint32 start = SDL_GetTicks();
    long frames = 0;
    while (SDL_GetTicks() - start < 5000) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {}
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        for (int i = 0; i < 15; ++i) {
            SDL_FRect where{150.0f + 36.0f * i - 110, 300.0f + 20.0f * (i % 5), 226, 170};
            SDL_RenderCopyExF(renderer, sprite, nullptr, &where, 0, nullptr, i % 2 ? SDL_FLIP_NONE : SDL_FLIP_HORIZONTAL);
        }
        SDL_RenderCopy(renderer, foreground, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        ++frames;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("frames_per_second %.1f\n", frames / 5.0);
    std::printf("peak_memory_mb %.1f\n", usage.ru_maxrss / 1024.0);
    for (SDL_Texture* t : pictures) SDL_DestroyTexture(t);
    SDL_Quit();
    return 0;
}
