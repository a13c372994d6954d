// The game in a web page: the page's address takes the place of the command line, the
// browser's local storage that of the settings file, and the canvas that of the window.

#include <string>

#include "app/startup.h"
#include "autopilot/demo.h"
#include "options/command_line.h"
#include "options/page_address.h"
#include "platform/platform.h"
#include "platform/system/exit_status.h"
#include "platform/web/page.h"
#include "settings/player_settings.h"

namespace {

int play() {
    const PageArguments page = argumentsOfQuery(platform::web::PageQuery());
    const CommandLine line = parseCommandLine(page.args);
    if (const std::string error = page.error.empty() ? line.error : page.error; !error.empty()) {
        platform::web::ShowError("The address asks for what the game cannot do: " + error + ".");
        return ExitStatus::BAD_COMMAND_LINE;
    }
    UsePlayerSettings();
    if (line.demo) return autopilot::runDemo(line.start, line.loop ? Games::UNTIL_STOPPED : Games::ONE);
    return runQuendravox(line.start);
}

}  // namespace

int main() {
    const int status = play();
    platform::web::GameEnded(status);
    return status;
}
