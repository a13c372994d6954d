#include "app/step_watch.h"

namespace {

StepWatcher*& watching() {
    static StepWatcher* watcher = nullptr;
    return watcher;
}

}  // namespace

void watchSteps(StepWatcher* watcher) { watching() = watcher; }

void stepBegins() {
    if (StepWatcher* watcher = watching()) watcher->stepBegins();
}

void stepEnds() {
    if (StepWatcher* watcher = watching()) watcher->stepEnds();
}
