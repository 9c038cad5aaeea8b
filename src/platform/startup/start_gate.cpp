/*
 * A one-way latch: open() sets the flag once and emits openedNow, which resumes every coroutine
 * suspended in opened(), while callers arriving after opening return at once.
 */
#include "platform/startup/start_gate.h"

#include <qcoro/qcorosignal.h>

StartGate::StartGate(bool open) : m_open(open) {}

void StartGate::open() {
    if (m_open)
        return;
    m_open = true;
    emit openedNow();
}

QCoro::Task<> StartGate::opened() {
    if (m_open)
        co_return;
    co_await qCoro(this, &StartGate::openedNow);
}

const Provider<std::shared_ptr<StartGate>> startGateProvider{"startGateProvider",
                                                             [](Ref &) { return std::make_shared<StartGate>(); }};
