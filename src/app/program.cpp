#include "app/program.h"

#include "actors/object.h"
#include "app/constants.h"
#include "app/delta.h"
#include "app/globals.h"
#include "app/pause_screen.h"
#include "app/step_watch.h"
#include "app/utils.h"
#include "assets/gfx.h"
#include "assets/sfx.h"
#include "effects/messenger.h"
#include "effects/shake.h"
#include "effects/shake_view.h"
#include "input/input.h"
#include "player/battlebot.h"
#include "world/exit_finder.h"
#include "world/room.h"

std::shared_ptr<tProgram> tProgram::Create() {
    auto p = std::make_shared<tProgram>();
    p->timeStarted = ClockMs();
    p->time = 0;
    const int h = FontHeight();
    p->messages = tMessenger::Create(2.0f * h, static_cast<float>(Constants::SCREEN_HEIGHT - 2 * h));
    p->flipTimer = static_cast<int32_t>(p->time + 2);
    p->state = gamestates::NORMAL;
    return p;
}

void tProgram::run(const StartPoint& start) {
    Delta::Start();
    // Keys pressed on the title, the intro and the systems check are not moves of the robot:
    // two arrow taps while reading the intro would otherwise set it running. The hit counts
    // stay, so Escape that left the systems check still ends the game at once.
    while (TakeEvent() != 0) {}
    PauseRequested();  // P on the screens before, or the window left meanwhile, is no pause
    input->clearBuffer();
    room = tRoom::loadRoom(start.room);
    bot = tBattleBot::Create(start.x, start.y, room, 0);
    list.AddLast(bot);
    Cue(Sfx::sndGameboyRocker, Sfx::musicChannel);
    Sfx::musicChannel->SetPaused(0);

    while (true) {
        // Paced, the pass waits for its frame before it takes in the keys, so that a key shows
        // in the very frame presented at the end of the pass.
        if (paced()) WaitForNextFrame();
        if (onPass) onPass();
        // The one look at the window system of this pass: the step, the drawing and the checks
        // below all read the keyboard as it stood here.
        PollEvents();
        if (state == gamestates::NORMAL) doStateNormal();
        else if (state == gamestates::PLAYER_DIED) doStatePlayerDied();
        else if (state == gamestates::COMPLETED) break;
        if (KeyPresses(Keys::ESCAPE) != 0 || CloseRequested() != 0 || QuitPending()) break;
        // Asked for during the rebuild sequence, the pause begins as soon as it has ended.
        if (state != gamestates::COMPLETED && PauseRequested() && !doPause()) break;
    }
}

void tProgram::drawPaused() {
    const tShakeView view;
    ClearScreen();
    drawRoom();
    drawWorldObjects();
    drawRoomForeground();
    for (ObjectPtr entry : listUi)
        if (isInPlayerRoom(entry)) std::static_pointer_cast<tObject>(entry)->draw();
    messages->showMessages();
    drawPauseScreen();
    PresentFrame(PresentSync::AT_ONCE);
}

bool tProgram::doPause() {
    HoldGame(true);
    bool resumed = false;
    // Nothing moves: the scene is drawn once, and again only when the window asks for it.
    WindowChanged();
    drawPaused();
    while (true) {
        RestAFrame();
        PollEvents();
        if (KeyPresses(Keys::ESCAPE) != 0 || CloseRequested() != 0 || QuitPending()) break;
        if (KeyPresses(Keys::P) != 0) {
            resumed = true;
            break;
        }
        if (WindowChanged()) drawPaused();
    }
    PauseRequested();  // the window may have lost the keyboard again meanwhile
    HoldGame(false);
    // Keys pressed while paused are no moves: two taps of an arrow would set the robot running.
    while (TakeEvent() != 0) {}
    return resumed;
}

bool tProgram::paced() { return ChosenFramePacing() == FramePacing::DISPLAY; }

bool tProgram::frameDue() { return paced() || timerElapsed(flipTimer, 2); }

void tProgram::doStateNormal() {
    update();
    if (frameDue()) {
        ClearScreen();
        draw();
        PresentFrame(PresentSync::AT_ONCE);
    }
}

void tProgram::update() {
    stepBegins();
    Delta::Update();
    time = getTime();
    input->update();
    tExitFinder::update();
    tShake::update();
    room->update();
    for (ObjectPtr entry : list)
        if (auto object = objectAs<tObject>(entry)) object->update();
    for (ObjectPtr entry : listUi)
        if (isInPlayerRoom(entry)) std::static_pointer_cast<tObject>(entry)->update();
    messages->update();
    stepEnds();
}

void tProgram::draw() {
    const tShakeView view;
    drawRoom();
    list.Sort(true, SortByY);
    drawWorldObjects();
    drawRoomForeground();
    for (ObjectPtr entry : listUi)
        if (isInPlayerRoom(entry)) std::static_pointer_cast<tObject>(entry)->draw();
    messages->showMessages();
}

void tProgram::drawWorldObjects() {
    for (ObjectPtr entry : list)
        if (isInPlayerRoom(entry)) std::static_pointer_cast<tObject>(entry)->draw();
}

bool tProgram::isInPlayerRoom(const ObjectPtr& entry) const {
    auto object = objectAs<tObject>(entry);
    return object && bot && object->currentRoom == bot->currentRoom;
}

void tProgram::drawRoom() {
    SetDrawScale(2, 2);
    SetAlpha(1);
    DrawImageFrame(room->img, getRoomX() - tShake::offsetX, 0 - tShake::offsetY, 0);
}

void tProgram::drawRoomForeground() {
    if (!room->imgForeground) return;
    SetDrawScale(2, 2);
    SetAlpha(1);
    DrawImageFrame(room->imgForeground, getRoomX() - tShake::offsetX, 0 - tShake::offsetY, 0);
}

float tProgram::getRoomX() const {
    const int half = Constants::SCREEN_WIDTH / 2;
    tRoom& r = *bot->currentRoom;
    const float w = static_cast<float>(r.width);
    if (r.enemyCounter > 0) {
        if (r.lastPlayerX < half) r.lastPlayerX = static_cast<float>(half);
        else if (r.lastPlayerX > w - half) r.lastPlayerX = w - half;
        return half - r.lastPlayerX;
    }
    const float px = bot->x;
    if (px - half < 0) return 0;
    if (px > w - half) return Constants::SCREEN_WIDTH - w;
    return half - px;
}

int64_t tProgram::getTime() const { return ClockMs() - timeStarted; }

int tProgram::SortByY(const ObjectPtr& a, const ObjectPtr& b) {
    auto& oa = static_cast<const tObject&>(*a);
    auto& ob = static_cast<const tObject&>(*b);
    return static_cast<int>(oa.y - ob.y);
}

int tProgram::SortByDist(const ObjectPtr& a, const ObjectPtr& b) {
    auto& aa = static_cast<const tActor&>(*a);
    auto& ab = static_cast<const tActor&>(*b);
    return static_cast<int>(aa.distToPlayer - ab.distToPlayer);
}

void tProgram::setState(int newState) {
    if (newState == gamestates::NORMAL || newState == gamestates::PLAYER_DIED) {
        state = newState;
    } else if (newState == gamestates::COMPLETED) {
        gameCompleted = 1;
        state = gamestates::COMPLETED;
    }
}

void tProgram::drawRebuildOverlay(float alpha) {
    SetDrawScale(2, 2);
    SetAlpha(alpha);
    DrawImageFrame(tGfx::imgRebuildScreen, 0, 0, 0);
}

void tProgram::doStatePlayerDied() {
    // Fade the rebuild screen in over the scene as it was when the robot fell.
    float a = 0.0f;
    while (a < 1.0f && !QuitPending()) {
        if (paced()) WaitForNextFrame();
        Delta::Update();
        a += 1.2f * Delta::Time();
        if (frameDue()) {
            const tShakeView view;
            ClearScreen();
            drawRoom();
            drawWorldObjects();
            drawRoomForeground();
            drawRebuildOverlay(a);
            PresentFrame(PresentSync::AT_ONCE);
        }
        PollEvents();  // the window stays responsive, and Escape is counted for the play loop
    }
    if (QuitPending()) return;
    SleepMs(1000);
    Delta::Update();

    const float x = bot->x, y = bot->y;
    list.Remove(bot);
    for (ObjectPtr entry : list)
        if (auto actor = objectAs<tActor>(entry)) actor->setStateWait(3000);
    bot = tBattleBot::Create(x, y, room, 800);
    list.AddLast(bot);
    bot->setStateRespawn(0);

    a = 1.0f;
    while (a >= 0.0f && !QuitPending()) {
        if (paced()) WaitForNextFrame();
        Delta::Update();
        a -= 1.5f * Delta::Time();
        if (frameDue()) {
            const tShakeView view;
            ClearScreen();
            drawRoom();
            list.Sort(true, SortByY);
            drawWorldObjects();
            drawRoomForeground();
            drawRebuildOverlay(a);
            PresentFrame(PresentSync::AT_ONCE);
        }
        PollEvents();
    }
    SetAlpha(1);
    setState(gamestates::NORMAL);
}
