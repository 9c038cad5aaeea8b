#pragma once

#include <windows.h>

#include <functional>

// Dispatches this thread's messages until done() holds (checked after every message) or the
// time is up; tells whether done() held. A quit message is swallowed and noted in quitSeen.
bool pumpUntil(const std::function<bool()> &done, DWORD timeoutMilliseconds, bool *quitSeen = nullptr);
