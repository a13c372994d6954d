#pragma once
// The program's icon for Windows: one .ico file holding the desktop icon at every size it is
// drawn at, each as its PNG (which Windows reads inside an .ico since Vista).

#include <filesystem>
#include <string>
#include <vector>

struct IconImage {
    int size;         // width and height, 1 to 256
    std::string png;  // the PNG file's bytes
};

// The bytes of an .ico file holding these images in this order.
std::string windowsIcon(const std::vector<IconImage>& images);

// Packs the icon's PNGs already written under `dir` into dir/icons/quendravox.ico, when `filter`
// (as assetgen's name filter) lets it through.
void writeWindowsIcon(const std::filesystem::path& dir, const std::string& filter);
