#pragma once

// Keeps the time-recording data current without the user asking: when the window comes back
// (restored, or activated after a minute away) or the local date changed, the data reloads
// once, so that a stop made on another device shows; a selected day that was today moves to
// the new today. The views read the provider once so that it runs while any of them lives.

#include "platform/providers/providers.h"

#include <QDate>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <memory>

class PlanoTimeWake : public QObject {
    Q_OBJECT
public:
    explicit PlanoTimeWake(ProviderContainer &container);

    // Looks whether the date changed since the last look (the timer does this every minute).
    void checkDate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reload();

    ProviderContainer &m_container;
    QDate m_today;
    QElapsedTimer m_away;
    QTimer m_dateCheck;
};

extern const Provider<std::shared_ptr<PlanoTimeWake>> planoTimeWakeProvider;
