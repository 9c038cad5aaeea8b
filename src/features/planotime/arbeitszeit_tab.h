#pragma once

// The working-time overview: the week bar and the user's job-time rows of that week as the
// server sums them up (date, job, begin, end, break, net time); read-only. Rows the server
// marked deleted are left out.

#include "models/report_persons_day_list.h"
#include "navigation/reloadable.h"
#include "platform/providers/providers.h"
#include "ui_kit/grid/app_grid_row.h"

#include <QDate>
#include <QWidget>

class AppDataGrid;
class AppMessage;
class AppTabbedListPanel;
class PlanoWeekBar;
class QStackedWidget;
class WindowWidthWatch;

class ArbeitszeitTab : public QWidget, public Reloadable {
    Q_OBJECT
public:
    explicit ArbeitszeitTab(ProviderContainer &container, QWidget *parent = nullptr);

    // F5: every time-recording view loads anew.
    void reload() override;

    PlanoWeekBar *weekBar() const { return m_weekBar; }
    AppDataGrid *grid() const { return m_grid; }
    bool showsLoading() const;
    bool showsFailure() const;
    bool showsEmpty() const;
    bool showsRows() const;
    QString messageText() const;
    // The rows shown, in order.
    const QList<ReportPerson> &rows() const { return m_rows; }

private:
    void follow(const AsyncValue<ReportPersonsDayList> &value);
    void showRows(bool keepPosition);
    void retranslate();
    AppGridRow::Cells cellsFor(const ReportPerson &row) const;

    ProviderContainer &m_container;
    PlanoWeekBar *m_weekBar;
    AppTabbedListPanel *m_panel;
    QStackedWidget *m_state;
    QWidget *m_loading;
    AppMessage *m_failure;
    AppMessage *m_empty;
    AppDataGrid *m_grid;
    WindowWidthWatch *m_window;
    QList<ReportPerson> m_rows;
    // The Monday of the week whose rows show; invalid before the first.
    QDate m_shownMonday;
    bool m_wide = true;
};
