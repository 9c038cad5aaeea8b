#pragma once

// Holds back the start-up work the first frame does not need (the secure store, the database, the
// server) until the app has shown that frame. Open unless whoever shows the app closes it first.

#include "platform/providers/providers.h"

#include <QObject>

#include <qcoro/qcorotask.h>

#include <memory>

class StartGate : public QObject {
    Q_OBJECT
public:
    explicit StartGate(bool open = true);

    bool isOpen() const { return m_open; }
    // Lets the waiting work run; later calls do nothing.
    void open();
    // Completes at once when open, otherwise once it is opened.
    QCoro::Task<> opened();

signals:
    void openedNow();

private:
    bool m_open;
};

// Open: without an app that shows a first frame (tests, tools) nothing waits.
extern const Provider<std::shared_ptr<StartGate>> startGateProvider;
