/*
 * Shows a day's entries either as an empty message or as a lazily filled grid, switching the stack
 * between the two. setGroups flattens the groups into m_rows, with heading rows only when more
 * than one group holds entries; the grid asks cellsFor and the heading callback for rows by index
 * as they come into view. The window width picks grid columns or stacked cards, and taps, long
 * presses and the Delete key all reach the owner's actions through entryAt.
 */
#include "features/planotime/plano_entry_list.h"

#include "features/records/report_texts.h"
#include "l10n/l10n.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/components/elided_label.h"
#include "ui_kit/components/icon_label.h"
#include "ui_kit/grid/app_data_grid.h"
#include "ui_kit/grid/app_grid_column.h"
#include "ui_kit/lists/lazy_list_view.h"
#include "ui_kit/support/window_width_watch.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

QList<AppGridColumn> planoEntryColumns(PlanoEntryList::Kind kind) {
    // Job services get one more column, the client and job, between service data and activity,
    // matching the labels set in retranslate.
    if (kind == PlanoEntryList::Kind::jobServices)
        return {{QString(), 1, 28}, {QString(), 3}, {QString(), 3}, {QString(), 4}};
    return {{QString(), 1, 28}, {QString(), 3}, {QString(), 4}};
}

QString planoEntryOneLine(const QString &text) {
    // Collapses each run of line breaks with its surrounding spaces into ", ", e.g. "A \n\n  B"
    // becomes "A, B".
    static const QRegularExpression lineBreaks(QStringLiteral("\\s*[\\r\\n]+\\s*"));
    return QString(text).replace(lineBreaks, QStringLiteral(", ")).trimmed();
}

QWidget *planoEntryClock(bool running) {
    // The clock turns the recording colour while the entry runs, grey otherwise.
    return new IconLabel(MaterialIcons::access_time, 20,
                         running ? BrantelColors::recordingRunning : BrantelColors::iconGrey);
}

// The narrow form of an entry: its texts stacked, one line each.
QWidget *planoEntryCard(PlanoEntryList::Kind kind, const ReportPersonDetail &entry) {
    auto *card = new QWidget;
    auto *lines = new QVBoxLayout(card);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    const auto addLine = [lines](const QString &text, bool strong) {
        const QString shown = planoEntryOneLine(text);
        // Empty texts add no line, so a card holds only the texts the entry has.
        if (shown.isEmpty())
            return;
        auto *label = new ElidedLabel(shown);
        if (strong) {
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
        } else {
            label->setForegroundRole(QPalette::PlaceholderText);
        }
        lines->addWidget(label);
    };
    // The first line pairs the type name with the value, flattened to one line like the others.
    addLine(entry.detailType.name + QStringLiteral("  ") + planoEntryOneLine(readableValue(entry)), true);
    if (kind == PlanoEntryList::Kind::jobServices) {
        addLine(clientAndLocationNameLine(entry), true);
        addLine(entry.jobNumberTitle, false);
    }
    addLine(personGroupCcmItemNameDisplay(entry), false);
    addLine(descriptionDisplay(entry), false);
    return card;
}

} // namespace

PlanoEntryList::PlanoEntryList(Kind kind, QWidget *parent)
    : QStackedWidget(parent), m_kind(kind), m_empty(new AppMessage), m_grid(new AppDataGrid(planoEntryColumns(kind))),
      m_window(new WindowWidthWatch(this)) {
    addWidget(m_empty);
    addWidget(m_grid);
    // Starts from the window's current width; later changes arrive through widthChanged.
    m_wide = m_window->width() >= gridBreakpoint;
    // Both gestures go through act, so taps on heading rows do nothing.
    m_grid->setOnRowTap([this](int row) { act(m_onTap, row); });
    m_grid->setOnRowLongPress([this](int row) { act(m_onMenu, row); });
    m_grid->view()->installEventFilter(this);
    // Reloads only when the width crosses the breakpoint; reloadRows rebuilds visible cells
    // through cellsFor, which reads m_wide.
    connect(m_window, &WindowWidthWatch::widthChanged, this, [this](int width) {
        const bool wide = width >= gridBreakpoint;
        if (wide == m_wide)
            return;
        m_wide = wide;
        m_grid->reloadRows(int(m_rows.size()));
    });
    retranslateWith(this, [this] { retranslate(); });
}

void PlanoEntryList::retranslate() {
    if (m_kind == Kind::jobServices) {
        m_empty->setText(tr("No job times."));
        m_grid->setLabels({QString(), tr("Service data"), tr("Client / Job"), tr("Activity")});
    } else {
        m_empty->setText(tr("No attendance."));
        m_grid->setLabels({QString(), tr("Service data"), tr("Activity")});
    }
}

// Groups without entries are dropped first, so headings appear only when at least two groups still
// hold entries: two employees, one with no entries, give one group and no heading.
void PlanoEntryList::setGroups(const QList<ReportPersonDetailGroup> &groups) {
    QList<ReportPersonDetailGroup> filled;
    for (const ReportPersonDetailGroup &group : groups) {
        if (!group.details.isEmpty())
            filled.append(group);
    }
    const bool headed = filled.size() > 1;
    const bool hadRows = !m_rows.isEmpty();
    m_rows.clear();
    for (const ReportPersonDetailGroup &group : filled) {
        if (headed)
            m_rows.append({group.name, {}});
        for (const ReportPersonDetail &entry : group.details)
            m_rows.append({std::nullopt, entry});
    }
    setCurrentWidget(m_rows.isEmpty() ? static_cast<QWidget *>(m_empty) : m_grid);
    // A grid that had rows is only reloaded, which keeps its scroll position; the first fill
    // installs the callbacks that read m_rows by index.
    if (hadRows) {
        m_grid->reloadRows(int(m_rows.size()));
        return;
    }
    m_grid->setRows(
        int(m_rows.size()), [this](int row) { return cellsFor(m_rows.at(row).entry); },
        [this](int row) { return m_rows.at(row).heading; });
}

void PlanoEntryList::refreshRows() { m_grid->reloadRows(int(m_rows.size())); }

AppGridRow::Cells PlanoEntryList::cellsFor(const ReportPersonDetail &entry) const {
    const bool running = entry.isRunning;
    // Cell widgets are made by factories when a row is realised; the entry is captured by copy, so
    // a card does not depend on m_rows afterwards.
    AppGridRow::Cells cells{AppGridCell::Content::custom([running] { return planoEntryClock(running); })};
    if (!m_wide) {
        const Kind kind = m_kind;
        cells.append(AppGridCell::Content::custom([kind, entry] { return planoEntryCard(kind, entry); }));
        return cells;
    }
    cells.append(AppGridCell::Content(entry.detailType.name, readableValue(entry)));
    if (m_kind == Kind::jobServices)
        cells.append(AppGridCell::Content(clientAndLocationNameLine(entry), entry.jobNumberTitle));
    cells.append(AppGridCell::Content(personGroupCcmItemNameDisplay(entry), descriptionDisplay(entry)));
    return cells;
}

bool PlanoEntryList::showsEmptyText() const { return currentWidget() == m_empty; }

QString PlanoEntryList::emptyText() const { return m_empty->text(); }

std::optional<ReportPersonDetail> PlanoEntryList::entryAt(int row) const {
    // Out-of-range rows and heading rows both give none, which lets callers pass any index.
    if (row < 0 || row >= m_rows.size() || m_rows.at(row).heading)
        return std::nullopt;
    return m_rows.at(row).entry;
}

QStringList PlanoEntryList::groupHeadings() const {
    QStringList headings;
    for (const Row &row : m_rows) {
        if (row.heading)
            headings.append(*row.heading);
    }
    return headings;
}

void PlanoEntryList::act(const EntryAction &action, int row) const {
    // Does nothing when the action is unset or the row is a heading.
    if (const std::optional<ReportPersonDetail> entry = entryAt(row); entry && action)
        action(*entry);
}

bool PlanoEntryList::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_grid->view() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        // Acts on the view's current row; the key press is consumed even when that row holds no
        // entry.
        act(m_onDelete, m_grid->view()->currentIndex());
        return true;
    }
    return QStackedWidget::eventFilter(watched, event);
}
