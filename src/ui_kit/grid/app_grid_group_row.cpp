/*
 * Paints a group heading as a grey band with a bottom hairline and one label. It switches between
 * table and card form as the window crosses the grid breakpoint. The constructor reads the window
 * width once, and followWindow keeps m_wide in step after that. band() picks the painted rectangle
 * from m_wide and m_sideMargins, and sizeHint adds the card margin above the band only in card
 * form.
 */
#include "ui_kit/grid/app_grid_group_row.h"

#include "ui_kit/grid/app_grid_column.h"
#include "ui_kit/lists/row_painting.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/support/window_width_watch.h"
#include "ui_kit/theme/brantel_colors.h"

#include <QPainter>

namespace {

// The table form's cell padding, so the label starts where the first column's texts start.
constexpr int groupRowTablePaddingX = 12;
constexpr int groupRowPaddingY = 6;
// The card form: the cards' margin above and beside the band, their inner padding before the label.
constexpr int groupRowCardMargin = 8;
constexpr int groupRowCardInset = 9;

QFont groupRowFont() {
    return rowPainting::withPixelSize(13, QFont::DemiBold);
}

} // namespace

AppGridGroupRow::AppGridGroupRow(const QString &label, QWidget *parent)
    : QWidget(parent), m_window(new WindowWidthWatch(this)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Taken from the current width now, so the first layout gets the right height before any width
    // change arrives.
    m_wide = m_window->width() >= gridBreakpoint;
    connect(m_window, &WindowWidthWatch::widthChanged, this, &AppGridGroupRow::followWindow);
    setLabel(label);
}

void AppGridGroupRow::setLabel(const QString &label) {
    m_label = label;
    setAccessibleName(label);
    DebugName::set(this, debugLabel("AppGridGroupRow", label));
    update();
}

void AppGridGroupRow::setSideMargins(bool margins) {
    if (margins == m_sideMargins)
        return;
    m_sideMargins = margins;
    update();
}

void AppGridGroupRow::followWindow(int width) {
    const bool wide = width >= gridBreakpoint;
    // Only a crossing of the breakpoint changes the height or look, so other width changes do
    // nothing.
    if (wide == m_wide)
        return;
    m_wide = wide;
    updateGeometry();
    update();
}

QSize AppGridGroupRow::sizeHint() const {
    // Padding above and below one line of the heading font, plus 1 for the hairline.
    const int band = groupRowPaddingY + rowPainting::lineHeight(groupRowFont()) + groupRowPaddingY + 1;
    return {400, m_wide ? band : groupRowCardMargin + band};
}

QSize AppGridGroupRow::minimumSizeHint() const {
    return {0, sizeHint().height()};
}

QRect AppGridGroupRow::band() const {
    if (m_wide)
        return rect();
    const int margin = m_sideMargins ? groupRowCardMargin : 0;
    // In card form the band starts a card's margin down and is inset at the sides only while side
    // margins are on.
    return rect().adjusted(margin, groupRowCardMargin, -margin, 0);
}

void AppGridGroupRow::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QRect area = band();
    painter.fillRect(area, BrantelColors::barBackground);
    // bottom() is the band's last pixel row, so the hairline covers that row inside the band.
    painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), BrantelColors::hairline);
    const int inset = m_wide ? groupRowTablePaddingX : groupRowCardInset;
    rowPainting::drawLine(painter, m_label, groupRowFont(), BrantelColors::darkText,
                          QRect(area.left() + inset, area.top() + groupRowPaddingY, area.width() - 2 * inset, 0));
}
