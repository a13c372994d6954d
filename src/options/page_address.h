#pragma once
// The options a web page of the game takes from its address, as the program takes them from
// its command line and checked by the same parser: ?start-room=ROOM, ?demo and ?demo&loop.
// The other options make no sense in a page (its window is the page, its files are none).

#include <string>
#include <string_view>
#include <vector>

struct PageArguments {
    std::vector<std::string> args;  // for parseCommandLine
    std::string error;              // one line naming what the page does not take; empty when all is well
};

// `query`: the address's part from '?' on (the '?' may be left out), as the browser gives it,
// its names and values still %-encoded.
PageArguments argumentsOfQuery(std::string_view query);
