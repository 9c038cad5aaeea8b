#pragma once

// The entries of a day in one list of the day tab (job services or attendance): a grid row per
// entry in wide windows, a stacked card in narrow ones, a heading per employee when the day
// holds more than one, and the empty text when there is nothing. Rows are built lazily.

#include "models/report_person_detail.h"
#include "models/report_person_detail_group.h"
#include "ui_kit/grid/app_grid_row.h"

#include <QList>
#include <QStackedWidget>

#include <functional>
#include <optional>

class AppDataGrid;
class AppMessage;
class WindowWidthWatch;

class PlanoEntryList : public QStackedWidget {
    Q_OBJECT
public:
    enum class Kind { jobServices, attendance };
    using EntryAction = std::function<void(const ReportPersonDetail &entry)>;

    explicit PlanoEntryList(Kind kind, QWidget *parent = nullptr);

    // Keeps the scroll position when the list had rows already.
    void setGroups(const QList<ReportPersonDetailGroup> &groups);
    // Fills the rows in view again from the entries shown (their running times move on).
    void refreshRows();

    void setOnTap(EntryAction action) { m_onTap = std::move(action); }
    void setOnMenu(EntryAction action) { m_onMenu = std::move(action); }
    void setOnDelete(EntryAction action) { m_onDelete = std::move(action); }

    AppDataGrid *grid() const { return m_grid; }
    bool showsEmptyText() const;
    QString emptyText() const;
    // The row's entry; none for a group heading.
    std::optional<ReportPersonDetail> entryAt(int row) const;
    int rowCount() const { return int(m_rows.size()); }
    // The group headings in order.
    QStringList groupHeadings() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Row {
        std::optional<QString> heading;
        ReportPersonDetail entry;
    };

    void retranslate();
    void act(const EntryAction &action, int row) const;
    AppGridRow::Cells cellsFor(const ReportPersonDetail &entry) const;

    Kind m_kind;
    AppMessage *m_empty;
    AppDataGrid *m_grid;
    WindowWidthWatch *m_window;
    QList<Row> m_rows;
    bool m_wide = true;
    EntryAction m_onTap;
    EntryAction m_onMenu;
    EntryAction m_onDelete;
};
