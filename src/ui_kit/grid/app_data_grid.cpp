/*
 * A header above a lazy list that builds row widgets only when the list asks for an index, passing
 * back a widget to refill when it has one. buildRow asks the group source first and makes a group
 * heading or a data row filled from the row source. Column labels live in m_columns and are pushed
 * to the header and to rows already built; rows built later take them in buildRow. The window's
 * width picks the list's background.
 */
#include "ui_kit/grid/app_data_grid.h"

#include "ui_kit/grid/app_grid_group_row.h"
#include "ui_kit/grid/app_grid_header.h"
#include "ui_kit/lists/lazy_list_view.h"
#include "ui_kit/support/window_width_watch.h"

#include <QVBoxLayout>

#include <algorithm>

AppDataGrid::AppDataGrid(QList<AppGridColumn> columns, QWidget *parent)
    : QWidget(parent), m_columns(std::move(columns)), m_header(new AppGridHeader(m_columns)),
      m_view(new LazyListView), m_window(new WindowWidthWatch(this)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(m_view, 1);
    // Focusing the grid focuses the list.
    setFocusProxy(m_view);
    // Group rows refuse selection, so the keyboard passes over them.
    m_view->setSelectable([this](int row) { return !isGroupRow(row); });
    connect(m_window, &WindowWidthWatch::widthChanged, this, &AppDataGrid::followWindow);
    // Called once here, so the background fits the window before any width change.
    followWindow(m_window->width());
}

void AppDataGrid::setRows(int count, RowSource source, GroupSource groups) {
    // The sources are stored before setItems, so they are in place whenever the view calls
    // buildRow.
    m_source = std::move(source);
    m_groups = std::move(groups);
    m_view->setItems(count, [this](int row, QWidget *reuse) { return buildRow(row, reuse); });
}

void AppDataGrid::setRows(QList<AppGridRow::Cells> rows) {
    const int count = int(rows.size());
    // The lambda owns the rows, and no group source is given, so every row is a data row.
    setRows(count, [rows = std::move(rows)](int row) { return rows.at(row); });
}

void AppDataGrid::reloadRows(int count) {
    m_view->reload(count);
}

int AppDataGrid::rowCount() const {
    return m_view->count();
}

void AppDataGrid::setInSearchPanel(bool inPanel) {
    m_inPanel = inPanel;
    // Only built rows are changed here; rows built later read m_inPanel in buildRow.
    for (int row : m_view->builtIndexes()) {
        if (AppGridRow *widget = rowWidget(row))
            widget->setSideMargins(!inPanel);
        else if (AppGridGroupRow *heading = groupRowWidget(row))
            heading->setSideMargins(!inPanel);
    }
}

void AppDataGrid::setLabels(const QStringList &labels) {
    // With 3 columns, 5 labels set the first three; 2 labels leave the third column's label as it
    // was.
    for (qsizetype i = 0; i < std::min(labels.size(), m_columns.size()); ++i)
        m_columns[i].label = labels.at(i);
    m_header->setColumns(m_columns);
    // Rows kept for refilling take the labels when they are filled.
    for (int row : m_view->builtIndexes()) {
        if (AppGridRow *widget = rowWidget(row))
            widget->setColumns(m_columns);
    }
}

bool AppDataGrid::isWide() const {
    return m_window->width() >= gridBreakpoint;
}

AppGridRow *AppDataGrid::rowWidget(int row) const {
    return qobject_cast<AppGridRow *>(m_view->itemWidget(row));
}

AppGridGroupRow *AppDataGrid::groupRowWidget(int row) const {
    return qobject_cast<AppGridGroupRow *>(m_view->itemWidget(row));
}

bool AppDataGrid::isGroupRow(int row) const {
    // The group source is asked again on each call; without one every row is a data row.
    return m_groups && m_groups(row).has_value();
}

QWidget *AppDataGrid::buildRow(int row, QWidget *reuse) {
    if (m_groups) {
        if (const std::optional<QString> label = m_groups(row))
            return buildGroupRow(*label, reuse);
    }
    // A widget to reuse can be a heading; the cast then gives null and a new data row is built.
    auto *widget = qobject_cast<AppGridRow *>(reuse);
    if (widget) {
        widget->setColumns(m_columns);
        widget->setCells(m_source(row));
    } else {
        widget = new AppGridRow(m_columns, m_source(row));
    }
    widget->setSideMargins(!m_inPanel);
    // Set on every fill because a reused widget now stands for another index.
    widget->setOnTap([this, row] {
        if (m_onTap)
            m_onTap(row);
    });
    widget->setOnLongPress([this, row] {
        if (m_onLongPress)
            m_onLongPress(row);
    });
    return widget;
}

QWidget *AppDataGrid::buildGroupRow(const QString &label, QWidget *reuse) {
    auto *heading = qobject_cast<AppGridGroupRow *>(reuse);
    if (heading)
        heading->setLabel(label);
    else
        heading = new AppGridGroupRow(label);
    heading->setSideMargins(!m_inPanel);
    return heading;
}

void AppDataGrid::followWindow(int width) {
    // Cards lie on the page's grey, table rows on white.
    m_view->viewport()->setBackgroundRole(width >= gridBreakpoint ? QPalette::Base : QPalette::Window);
}
