#pragma once

#include <functional>

// Started from a console, the program writes to that console. Started from a debugger without
// one, it opens a new console, points standard output and error at it and calls
// resyncEngineStreams so that the engine's streams follow.
void attachToConsole(const std::function<void()> &resyncEngineStreams);
