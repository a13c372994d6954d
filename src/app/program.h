#pragma once
// The program object: the world and UI lists, the current room, the player's robot, the
// on-screen messages, the program state and the frame loop.

#include <cstdint>
#include <functional>
#include <memory>

#include "app/start_point.h"
#include "platform/platform.h"

class tRoom;
class tBattleBot;
class tMessenger;

class tProgram {
public:
    static std::shared_ptr<tProgram> Create();

    // the frame loop
    // The game from `start` (a new game: the Drillpod) until Escape, close or completion.
    void run(const StartPoint& start = StartPoint{});
    void update();              // one logic step
    void draw();                // one frame into the back buffer (no clear, no present)
    void drawRoom();
    void drawRoomForeground();

    // queries
    float getRoomX() const;     // screen x of the room's left edge (the camera), <= 0
    int64_t getTime() const;    // ms since Create: every game timer counts in this time

    // depth order
    static int SortByY(const ObjectPtr& a, const ObjectPtr& b);
    static int SortByDist(const ObjectPtr& a, const ObjectPtr& b);

    // program states
    void setState(int newState);
    void doStateNormal();
    void doStatePlayerDied();   // the whole rebuild sequence; blocks until it ends
    // Holds the game still under the pause screen until the player resumes (true) or quits
    // (false: Escape or the window closed). The program clock and the sound stand still
    // meanwhile, so every timer carries on afterwards where it stopped.
    bool doPause();

    int64_t timeStarted = 0;    // ClockMs() when created
    int64_t time = 0;           // ms of program time at the start of the current step
    TList list;                 // world objects of every room
    TList listUi;               // drawn over the room foreground: exit arrows, the white flash
    std::shared_ptr<tRoom> room;
    std::shared_ptr<tBattleBot> bot;
    int32_t flipTimer = 0;      // ms of program time: earliest time the next frame may be drawn, unpaced
    int32_t state = 0;          // a gamestates value
    std::shared_ptr<tMessenger> messages;
    // Called at the start of every pass of run()'s loop, before the state's work: the
    // autopilot reads the world here and presses its keys. Empty in ordinary play.
    std::function<void()> onPass;

    // Every field above that carries the game from one step to the next; a fresh game makes a
    // new program rather than resetting them one by one. onPass is a hook for whoever drives
    // the program, not a part of the game.
    template <typename Visitor>
    void visitState(Visitor& v) {
        v.member("timeStarted", timeStarted);
        v.member("time", time);
        v.member("list", list);
        v.member("listUi", listUi);
        v.member("room", room);
        v.member("bot", bot);
        v.member("flipTimer", flipTimer);
        v.member("state", state);
        v.member("messages", messages);
    }

private:
    // Paced to the display, every pass waits for its frame and draws; unpaced, logic runs on
    // every pass and a pass draws when 2 ms have gone by since the last frame drawn.
    static bool paced();
    bool frameDue();
    void drawPaused();                       // the scene still, dimmed, under the pause's words
    void drawWorldObjects();                 // the player's room only, in the list's order
    void drawRebuildOverlay(float alpha);
    bool isInPlayerRoom(const ObjectPtr& entry) const;
};
