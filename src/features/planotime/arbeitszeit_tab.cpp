/*
 * Shows one week of working-time rows under the week bar. A provider watch passes each async value
 * to follow. follow switches a stacked widget between loading, failure, empty and grid pages and
 * keeps only the rows not marked deleted. The grid pulls cells by row index through cellsFor.
 * cellsFor builds either the seven wide columns or a clock plus a stacked card, depending on
 * whether the window is at least gridBreakpoint wide. Crossing that breakpoint reloads the rows so
 * they are rebuilt in the other form.
 */
#include "features/planotime/arbeitszeit_tab.h"

#include "data/plano_time_providers.h"
#include "features/planotime/plano_dates.h"
#include "features/planotime/plano_week_bar.h"
#include "features/planotime/worktime_row_texts.h"
#include "l10n/l10n.h"
#include "ui_kit/components/app_loading.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/components/elided_label.h"
#include "ui_kit/components/icon_label.h"
#include "ui_kit/grid/app_data_grid.h"
#include "ui_kit/grid/app_grid_column.h"
#include "ui_kit/panels/app_tabbed_list_panel.h"
#include "ui_kit/support/window_width_watch.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Handed to the grid as a factory, so each row's cell gets its own icon widget.
QWidget *worktimeClock() { return new IconLabel(MaterialIcons::access_time, 20, BrantelColors::recordingAdd); }

// Bold marks the headline line of a card; the other lines take the palette's placeholder colour.
ElidedLabel *worktimeLine(const QString &text, bool bold) {
    auto *label = new ElidedLabel(text);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    } else {
        label->setForegroundRole(QPalette::PlaceholderText);
    }
    return label;
}

// The narrow form of a row: date and title, the location, then begin/end, break and net time
// where they are given.
QWidget *worktimeCard(const ReportPerson &row) {
    auto *card = new QWidget;
    auto *lines = new QVBoxLayout(card);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    lines->addWidget(worktimeLine(row.dateDisplay() + QStringLiteral("  ") + worktimeRowTitle(row), true));
    lines->addWidget(worktimeLine(worktimeRowLocation(row), false));
    // The begin/end line is left out when the range is blank after trimming, while the break line
    // always appears.
    const QString range = row.timeRange();
    if (!range.trimmed().isEmpty())
        lines->addWidget(worktimeLine(ArbeitszeitTab::tr("Start/End: %1").arg(range), false));
    lines->addWidget(worktimeLine(ArbeitszeitTab::tr("Break: %1").arg(worktimeRowBreak(row)), false));
    // Net time is trimmed both for the test and for display, so a value of only spaces adds no
    // line.
    if (!row.timeNetto.trimmed().isEmpty())
        lines->addWidget(worktimeLine(ArbeitszeitTab::tr("Time (net): %1").arg(row.timeNetto.trimmed()), false));
    return card;
}

} // namespace

ArbeitszeitTab::ArbeitszeitTab(ProviderContainer &container, QWidget *parent)
    : QWidget(parent), m_container(container), m_weekBar(new PlanoWeekBar(container)),
      m_panel(new AppTabbedListPanel), m_state(new QStackedWidget), m_loading(new AppLoading),
      m_failure(new AppMessage), m_empty(new AppMessage),
      m_grid(new AppDataGrid({{QString(), 1, 28},
                              {QString(), 10},
                              {QString(), 15},
                              {QString(), 8},
                              {QString(), 8},
                              {QString(), 8},
                              {QString(), 15}})),
      m_window(new WindowWidthWatch(this)) {
    // The first page added becomes current, so the tab shows the spinner until follow switches
    // pages.
    m_state->addWidget(m_loading);
    m_state->addWidget(m_failure);
    m_state->addWidget(m_empty);
    m_state->addWidget(m_grid);
    m_panel->addTab(m_state);
    m_panel->setObjectName(QStringLiteral("worktimePanel"));
    auto *body = new QWidget;
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(12, 12, 12, 12);
    bodyLayout->addWidget(m_panel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_weekBar);
    layout->addWidget(body, 1);

    // A width change on the same side of gridBreakpoint does nothing. Crossing it flips m_wide and
    // reloads the same row count, so cellsFor produces the other form for every row.
    m_wide = m_window->width() >= gridBreakpoint;
    connect(m_window, &WindowWidthWatch::widthChanged, this, [this](int width) {
        const bool wide = width >= gridBreakpoint;
        if (wide == m_wide)
            return;
        m_wide = wide;
        m_grid->reloadRows(int(m_rows.size()));
    });
    // The grid asks for rows by index into m_rows, so the count it is given must never exceed
    // m_rows.size().
    m_grid->setRows(0, [this](int row) { return cellsFor(m_rows.at(row)); });
    retranslateWith(this, [this] { retranslate(); });
    container.watch(this, worktimePersonsProvider,
                    [this](const AsyncValue<ReportPersonsDayList> &value) { follow(value); });
}

void ArbeitszeitTab::retranslate() {
    m_panel->setTabText(0, tr("Working time overview"));
    m_failure->setText(tr("Working time could not be loaded."));
    m_empty->setText(tr("No working time entries this week."));
    m_grid->setLabels({QString(), tr("Date"), tr("Job"), tr("Start"), tr("End"), tr("Break"), tr("Time (net)")});
}

void ArbeitszeitTab::reload() { invalidatePlanoTimeData(m_container); }

bool ArbeitszeitTab::showsLoading() const { return m_state->currentWidget() == m_loading; }
bool ArbeitszeitTab::showsFailure() const { return m_state->currentWidget() == m_failure; }
bool ArbeitszeitTab::showsEmpty() const { return m_state->currentWidget() == m_empty; }
bool ArbeitszeitTab::showsRows() const { return m_state->currentWidget() == m_grid; }

// Empty while loading or while rows show.
QString ArbeitszeitTab::messageText() const {
    if (showsFailure())
        return m_failure->text();
    return showsEmpty() ? m_empty->text() : QString();
}

void ArbeitszeitTab::follow(const AsyncValue<ReportPersonsDayList> &value) {
    // The week is read when the value arrives, so the week bar's current choice decides whether
    // this is the same week.
    const QDate monday = planoWeekMonday(m_container.read(worktimeWeekProvider));
    if (value.isLoading()) {
        // A reload of the same week keeps its rows; another week shows the spinner.
        if (monday != m_shownMonday || !showsRows())
            m_state->setCurrentWidget(m_loading);
        return;
    }
    // Neither m_shownMonday nor m_rows changes here. Because the grid is no longer current, the
    // next success counts as a new week and goes through setRows.
    if (value.hasError()) {
        m_state->setCurrentWidget(m_failure);
        return;
    }
    // Computed before m_shownMonday is overwritten, and only true while the grid is the current
    // page.
    const bool sameWeek = monday == m_shownMonday && showsRows();
    m_shownMonday = monday;
    m_rows.clear();
    // Server order is kept; only rows flagged deleted are dropped.
    for (const ReportPerson &row : value.value().reportPersons) {
        if (!row.isDeleted)
            m_rows.append(row);
    }
    showRows(sameWeek);
}

void ArbeitszeitTab::showRows(bool keepPosition) {
    // An empty week replaces the grid with the message page, even if rows showed before.
    if (m_rows.isEmpty()) {
        m_state->setCurrentWidget(m_empty);
        return;
    }
    m_state->setCurrentWidget(m_grid);
    // The same week refreshes the grid through reloadRows; any other case installs the row
    // callback afresh through setRows.
    if (keepPosition)
        m_grid->reloadRows(int(m_rows.size()));
    else
        m_grid->setRows(int(m_rows.size()), [this](int row) { return cellsFor(m_rows.at(row)); });
}

AppGridRow::Cells ArbeitszeitTab::cellsFor(const ReportPerson &row) const {
    // The clock comes first in both forms, so a narrow row has two cells and a wide row seven.
    AppGridRow::Cells cells{AppGridCell::Content::custom(worktimeClock)};
    if (!m_wide) {
        // The row is captured by copy, so the card factory still works after m_rows is cleared by
        // the next value.
        cells.append(AppGridCell::Content::custom([row] { return worktimeCard(row); }));
        return cells;
    }
    cells.append(AppGridCell::Content(row.dateDisplay()));
    // The job cell pairs the title with the location and is the only bold cell.
    cells.append(AppGridCell::Content(worktimeRowTitle(row), worktimeRowLocation(row)).setBold());
    cells.append(AppGridCell::Content(row.timeBegin));
    cells.append(AppGridCell::Content(row.timeEnd));
    cells.append(AppGridCell::Content(worktimeRowBreak(row)));
    cells.append(AppGridCell::Content(row.timeNetto.trimmed()));
    return cells;
}
