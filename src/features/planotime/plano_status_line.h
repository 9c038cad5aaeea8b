#pragma once

// The one-line time-recording status of today: a timer icon (green while something runs), the
// status in bold with an ellipsis, and optionally an upward arrow that says a tap opens more.

#include "models/report_persons_detail_list.h"
#include "platform/providers/providers.h"

#include <QString>
#include <QTimer>
#include <QWidget>

#include <optional>

class ElidedLabel;
class IconLabel;
class QHBoxLayout;

// What the status says: the running recordings while something runs; that nothing runs, also
// before the first answer; that the status could not be loaded after a failure.
struct PlanoBarStatus {
    QString text;
    bool running = false;
};
PlanoBarStatus planoBarStatus(const AsyncValue<ReportPersonsDetailList> &value);

class PlanoStatusLine : public QWidget {
    Q_OBJECT
public:
    PlanoStatusLine(ProviderContainer &container, bool withArrow, QWidget *parent = nullptr);

    QString text() const;
    bool isRunning() const { return m_status.running; }

signals:
    void statusChanged();

private:
    void render();

    IconLabel *m_runningIcon;
    IconLabel *m_idleIcon;
    ElidedLabel *m_text;
    QTimer m_minute;
    std::optional<AsyncValue<ReportPersonsDetailList>> m_value;
    PlanoBarStatus m_status;
};
