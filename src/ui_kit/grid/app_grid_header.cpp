/*
 * Paints the table header, placing its labels with gridColumnSlots over the width less 12 on each
 * side, so they line up with the rows' cells. It hides itself below the grid breakpoint unless
 * setAlwaysTable was called. AppGridHeaderLine is a 1-pixel hairline that stretches across the
 * width.
 */
#include "ui_kit/grid/app_grid_header.h"

#include "ui_kit/lists/row_painting.h"
#include "ui_kit/support/window_width_watch.h"
#include "ui_kit/theme/brantel_colors.h"

#include <QPainter>

namespace {

constexpr int paddingX = 12;
constexpr int paddingY = 5;

} // namespace

AppGridHeader::AppGridHeader(QList<AppGridColumn> columns, QWidget *parent)
    : QWidget(parent), m_window(new WindowWidthWatch(this)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setColumns(std::move(columns));
    connect(m_window, &WindowWidthWatch::widthChanged, this, &AppGridHeader::followWindow);
    // Applies the current window width now rather than waiting for the first widthChanged.
    followWindow(m_window->width());
}

void AppGridHeader::setColumns(QList<AppGridColumn> columns) {
    m_columns = std::move(columns);
    QStringList labels;
    for (const AppGridColumn &column : std::as_const(m_columns))
        labels.append(column.label);
    setAccessibleName(labels.join(QStringLiteral(", ")));
    update();
}

void AppGridHeader::setAlwaysTable() {
    m_alwaysTable = true;
    // Passing the breakpoint makes followWindow show the header; the flag keeps later narrow
    // widths from hiding it.
    followWindow(gridBreakpoint);
}

void AppGridHeader::followWindow(int width) {
    setVisible(m_alwaysTable || width >= gridBreakpoint);
}

QSize AppGridHeader::sizeHint() const {
    return {400, paddingY + rowPainting::lineHeight(rowPainting::smallSemiBold()) + paddingY + 1};
}

QSize AppGridHeader::minimumSizeHint() const {
    return {0, sizeHint().height()};
}

void AppGridHeader::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), BrantelColors::barBackground);
    painter.fillRect(QRect(0, height() - 1, width(), 1), BrantelColors::hairline);
    const QFont font = rowPainting::smallSemiBold();
    // Label boxes span the whole height above the hairline.
    const int lineHeight = height() - 1;
    const QList<AppGridSlot> columnSlots = gridColumnSlots(m_columns, width() - 2 * paddingX);
    // gridColumnSlots returns one slot per column, so the slot indices match the column indices.
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        rowPainting::drawLine(painter, m_columns.at(i).label, font, BrantelColors::greyText,
                              QRect(paddingX + columnSlots.at(i).x, 0, columnSlots.at(i).width, lineHeight));
    }
}

AppGridHeaderLine::AppGridHeaderLine(QWidget *parent) : QWidget(parent) {
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void AppGridHeaderLine::paintEvent(QPaintEvent *) {
    QPainter(this).fillRect(rect(), BrantelColors::hairline);
}
