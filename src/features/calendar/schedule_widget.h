#pragma once

// The dashboard card "Todays assignments": today's scheduled client jobs of the user
// (todaysScheduleProvider) in a small table of type, job and service, 300 high. A user with the
// service right goes to the service section with a tap on a row; for others the rows are inert.

#include "models/job.h"
#include "platform/providers/providers.h"

#include <QList>
#include <QWidget>

class AppContainerWithTitle;
class AppGridRow;
class QVBoxLayout;

class ScheduleWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int boxHeight = 300;

    explicit ScheduleWidget(ProviderContainer &container, QWidget *parent = nullptr);

    AppContainerWithTitle *box() const { return m_box; }
    // The rows shown now, one per job.
    QList<AppGridRow *> rows() const { return m_rows; }
    // The message shown instead of the table (loading, failure, no jobs); empty when none.
    QString message() const { return m_message; }

private:
    void showSchedule(const AsyncValue<QList<Job>> &value);
    void rebuild();

    ProviderContainer &m_container;
    AppContainerWithTitle *m_box;
    QVBoxLayout *m_body;
    AsyncValue<QList<Job>> m_value = AsyncValue<QList<Job>>::loading();
    bool m_allowService = false;
    QList<AppGridRow *> m_rows;
    QString m_message;
};
