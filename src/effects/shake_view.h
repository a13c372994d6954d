#pragma once
// The picture without the screen shake, for players who turned it off. Play shakes all the
// same: the offsets take part in where things are, and a game must run alike whatever the
// player sees. Only while the scene is drawn do they read 0.

class tShakeView {
public:
    tShakeView();   // the offsets read 0 from now on, if the player turned the shake off
    ~tShakeView();  // and play's own offsets are back
    tShakeView(const tShakeView&) = delete;
    tShakeView& operator=(const tShakeView&) = delete;

private:
    bool hidden_;
    float offsetX_, offsetY_;
};
