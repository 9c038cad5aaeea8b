#pragma once

#include <QObject>
#include <QString>

#include <optional>

// The one re-login running for the requests of a client, which every request refused meanwhile
// awaits (its `landed` signal), and the token whose re-login the server refused.
class ReloginFlight : public QObject {
    Q_OBJECT

public:
    bool isRunning() const { return m_running; }
    bool lastOutcome() const { return m_lastOutcome; }

    void takeOff() { m_running = true; }
    void land(bool renewed) {
        m_running = false;
        m_lastOutcome = renewed;
        emit landed(renewed);
    }

    std::optional<QString> refusedToken;

signals:
    void landed(bool renewed);

private:
    bool m_running = false;
    bool m_lastOutcome = false;
};
