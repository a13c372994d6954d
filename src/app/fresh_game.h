#pragma once
// Everything a game leaves behind in the program's globals, put back as a freshly started
// program holds it before its title: nothing completed, one robot used, no frame time, no
// shake, the exit arrows due at once, the drawing untinted (the ending's robots line leaves it
// yellow), opaque, unscaled and alpha-blended, a new music channel, a new keyboard reader and a
// new program object. The pictures and sounds stay loaded. The fields come from the one list
// of the game's state (game_state.h), which the world checksum reads as well.

// Call with the backend selected and the sounds loaded (the program object reads its clock).
void resetGameState();
