/*
 * Forwards each step mark to the watcher that watchSteps installed; with nullptr installed, both
 * marks do nothing.
 */
#include "app/step_watch.h"

#include "platform/installed.h"

void watchSteps(StepWatcher* watcher) { Installed<StepWatcher>() = watcher; }

void stepBegins() {
    if (StepWatcher* watcher = Installed<StepWatcher>()) watcher->stepBegins();
}

void stepEnds() {
    if (StepWatcher* watcher = Installed<StepWatcher>()) watcher->stepEnds();
}
