/*
 * Connects the game to its page through JavaScript embedded with EM_JS. Strings coming back are
 * allocated on the JavaScript side, then copied into std::string and freed by Taken. A
 * localStorage failure becomes empty text or false. The hooks on Module are called only when the
 * page defines them.
 */
#include "platform/web/page.h"

#include <emscripten.h>

#include <cstdlib>

namespace {

EM_JS(char*, qv_page_query, (), { return stringToNewUTF8(location.search || ""); });

EM_JS(char*, qv_stored_item, (const char* name), {
    let text = null;
    try {
        text = window.localStorage.getItem(UTF8ToString(name));
    } catch (e) {
        // Storage turned off for this page: the defaults stand.
    }
    return stringToNewUTF8(text || "");
});

EM_JS(int, qv_store_item, (const char* name, const char* text), {
    try {
        window.localStorage.setItem(UTF8ToString(name), UTF8ToString(text));
        return 1;
    } catch (e) {
        return 0;
    }
});

EM_JS(void, qv_show_error, (const char* message), {
    const text = UTF8ToString(message);
    if (Module.showError) Module.showError(text);
    else console.error(text);
});

// The count lives on Module across calls, so firstFrameShown fires once, on the count reaching 1.
EM_JS(void, qv_frame_shown, (), {
    Module.framesShown = (Module.framesShown || 0) + 1;
    if (Module.framesShown === 1 && Module.firstFrameShown) Module.firstFrameShown();
});

EM_JS(void, qv_game_ended, (int status), {
    if (Module.gameEnded) Module.gameEnded(status);
});

// Under Asyncify the game suspends here until the promise resolves. Both the animation frame and a
// visibility change call finish, and the done flag lets only the first one resolve and remove the
// listener.
EM_ASYNC_JS(void, qv_wait_for_frame, (), {
    await new Promise(resolve => {
        if (document.hidden) {
            setTimeout(resolve, 100);
            return;
        }
        // Hidden meanwhile, the page gets no more animation frames until it is shown again.
        let done = false;
        const finish = () => {
            if (done) return;
            done = true;
            document.removeEventListener('visibilitychange', finish);
            resolve();
        };
        document.addEventListener('visibilitychange', finish);
        requestAnimationFrame(finish);
    });
});

// Takes ownership of text from the JavaScript side; a null pointer gives "".
std::string Taken(char* text) {
    std::string copy = text ? text : "";
    std::free(text);
    return copy;
}

}  // namespace

namespace platform::web {

std::string PageQuery() { return Taken(qv_page_query()); }

std::string StoredItem(const std::string& name) { return Taken(qv_stored_item(name.c_str())); }

bool StoreItem(const std::string& name, const std::string& text) { return qv_store_item(name.c_str(), text.c_str()) != 0; }

void ShowError(const std::string& message) { qv_show_error(message.c_str()); }

void FrameShown() { qv_frame_shown(); }

void GameEnded(int status) { qv_game_ended(status); }

void WaitForFrame() { qv_wait_for_frame(); }

}  // namespace platform::web
