#pragma once

// What the app starts only once its first frame is on the screen: the font faces the first
// screen does not show, and the work held back by the start gate (secure store, database,
// server).

#include <QObject>

#include <memory>

class QWidget;
class StartGate;

class FirstFrameStart : public QObject {
public:
    // Watches `view` for its first paint; a view that is not painted soon (a window started
    // hidden) does not hold the start back for longer than a moment.
    FirstFrameStart(QWidget &view, std::shared_ptr<StartGate> gate);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startRest();

    std::shared_ptr<StartGate> m_gate;
    bool m_scheduled = false;
};
