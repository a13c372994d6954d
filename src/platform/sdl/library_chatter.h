#pragma once
// The system's sound and display libraries print messages of their own on the terminal when
// they find no sound card or no compositor: dozens of lines a player cannot act on. The game
// says what matters itself, in one line, and keeps theirs off the terminal.

namespace platform {

// From now on the sound library's (ALSA's) own error lines are dropped. Safe to call from any
// thread, any number of times; nothing where there is no such library.
void SilenceSoundLibrary();

// While hushed, the display library's (libwayland's) own lines are dropped: when the window
// system is started, its look for a compositor that is not there says so on its own, and the
// game then says itself that it has no window. Outside that, its lines pass as they would.
void HushDisplayLibrary(bool hushed);

}  // namespace platform
