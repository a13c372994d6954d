#pragma once
// Background threads step aside for the game loop and the audio callback.

namespace platform {

// Lowers the priority of the calling thread only; where the system cannot, nothing changes.
void LowerThisThreadPriority();

}  // namespace platform
