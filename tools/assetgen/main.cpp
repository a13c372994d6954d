// assetgen: draws every picture and synthesises every sound of the game.
//   assetgen <data-dir> [name-filter]   writes the files under data-dir by their embedded names
//   assetgen --contact-sheet <out.png>  one sheet with every picture, its frames and pivots
//   assetgen --list                     prints what it makes
//   assetgen --loudness                 prints each sound's loudness, peaks and mono fold-down loss

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

#include "catalog.h"
#include "contact_sheet.h"
#include "ogg_writer.h"
#include "sound_loudness.h"
#include "windows_icon.h"

namespace fs = std::filesystem;

namespace {

// Runs the spec's draw function and throws when the canvas size differs from the catalog's; both
// the file writer and the contact sheet draw through here, so a mis-sized picture stops the run
// instead of being written.
Canvas drawChecked(const PictureSpec& spec) {
    Canvas canvas = spec.draw();
    if (canvas.width() != spec.width || canvas.height() != spec.height)
        throw std::runtime_error(spec.name + " drawn at " + std::to_string(canvas.width()) + "x" +
                                 std::to_string(canvas.height()) + ", expected " +
                                 std::to_string(spec.width) + "x" + std::to_string(spec.height));
    return canvas;
}

// Synthesises the sound, then masters it in place for its channel count at the spec's level; the
// loudness report measures this same mastered output, so its figures describe what gets written.
std::vector<float> mastered(const SoundSpec& spec) {
    std::vector<float> samples = spec.synthesise();
    sfx::master(samples, spec.channels, spec.level);
    return samples;
}

void writeAll(const fs::path& dir, const std::string& filter) {
    for (const PictureSpec& spec : pictureCatalog()) {
        // A plain substring test on the embedded name; an empty filter matches every name, because
        // find("") returns 0.
        if (spec.name.find(filter) == std::string::npos) continue;
        fs::path path = dir / dataPath(spec.name);
        // Embedded names can include folders, such as the icon sizes under "icons/", so the parent
        // folders are made before each write.
        fs::create_directories(path.parent_path());
        writePng(path.string(), drawChecked(spec), spec.kind);
    }
    for (const SoundSpec& spec : soundCatalog()) {
        if (spec.name.find(filter) == std::string::npos) continue;
        fs::path path = dir / dataPath(spec.name);
        fs::create_directories(path.parent_path());
        writeOgg(path.string(), mastered(spec), spec.channels);
    }
    writeWindowsIcon(dir, filter);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // An empty string when no argument is given; that case reaches the usage message below,
        // because argc is then 1.
        std::string first = argc > 1 ? argv[1] : "";
        if (first == "--list") {
            for (const PictureSpec& p : pictureCatalog()) std::cout << p.name << '\n';
            for (const SoundSpec& s : soundCatalog()) std::cout << s.name << '\n';
            return 0;
        }
        if (first == "--loudness") {
            std::printf("%-32s %8s %8s %8s %10s\n", "sound", "LUFS", "peak dB", "dBTP", "mono loss");
            for (const SoundSpec& s : soundCatalog()) {
                const std::vector<float> samples = mastered(s);
                std::printf("%-32s %8.1f %8.1f %8.1f %10.1f\n", s.name.c_str(), sfx::loudnessLufs(samples, s.channels),
                            sfx::peakDbfs(samples), sfx::truePeakDbtp(samples, s.channels),
                            sfx::monoFoldLossLu(samples, s.channels));
            }
            return 0;
        }
        // Every picture is drawn before the sheet is built, so one mis-sized picture aborts the
        // sheet with exit code 1. A --contact-sheet without exactly one path falls through to the
        // usage check.
        if (first == "--contact-sheet" && argc == 3) {
            std::vector<std::pair<const PictureSpec*, Canvas>> drawn;
            for (const PictureSpec& spec : pictureCatalog()) drawn.emplace_back(&spec, drawChecked(spec));
            writePng(argv[2], contactSheet(drawn), PngKind::Rgba);
            return 0;
        }
        // rfind with position 0 tests for a "--" prefix, so unknown options get the usage text and
        // exit code 2, kept apart from a failed run's 1.
        if (argc < 2 || first.rfind("--", 0) == 0) {
            std::cerr << "usage: assetgen <data-dir> [name-filter] | --contact-sheet <out.png> | --list | --loudness\n";
            return 2;
        }
        writeAll(first, argc > 2 ? argv[2] : "");
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "assetgen: " << e.what() << '\n';
        return 1;
    }
}
