#include "world/jump_controller.h"

std::shared_ptr<tJumpController> tJumpController::Create(float x, float y, float width, float height) {
    auto controller = std::make_shared<tJumpController>();
    controller->x = x;
    controller->y = y;
    controller->width = width;
    controller->height = height;
    return controller;
}
