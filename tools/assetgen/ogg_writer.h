#pragma once
#include <string>
#include <vector>

// Encodes 44.1 kHz samples (interleaved when stereo, range -1..1) as Ogg Vorbis.
// Deterministic: a fixed stream serial number and fixed encoder settings.
void writeOgg(const std::string& path, const std::vector<float>& samples, int channels);
