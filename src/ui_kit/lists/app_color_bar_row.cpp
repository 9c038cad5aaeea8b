/*
 * Paints a tappable list row: a coloured bar, an optional bold line over a body line, and a bottom
 * hairline. sizeHint adds one title line only while the bold line is non-empty.
 */
#include "ui_kit/lists/app_color_bar_row.h"

#include "ui_kit/lists/row_painting.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/brantel_colors.h"

#include <QPainter>

namespace {

constexpr int colorBarRowPaddingY = 8;
constexpr int colorBarRowGap = 10;

} // namespace

AppColorBarRow::AppColorBarRow(QColor color, QString boldLine, QString body, QWidget *parent) : TapArea(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setContent(color, std::move(boldLine), std::move(body));
}

void AppColorBarRow::setContent(QColor color, QString boldLine, QString body) {
    // The height depends only on whether a bold line exists, so new geometry is requested only
    // when that flips.
    const bool heightChanges = boldLine.isEmpty() != m_boldLine.isEmpty();
    m_color = color;
    m_boldLine = std::move(boldLine);
    m_body = std::move(body);
    // The accessible name is the bold line and body joined by a space, or the body alone.
    setAccessibleName(m_boldLine.isEmpty() ? m_body : m_boldLine + QLatin1Char(' ') + m_body);
    DebugName::set(this, debugLabel("AppColorBarRow", m_body));
    if (heightChanges)
        updateGeometry();
    update();
}

QSize AppColorBarRow::sizeHint() const {
    int texts = rowPainting::lineHeight(rowPainting::body());
    if (!m_boldLine.isEmpty())
        texts += rowPainting::lineHeight(rowPainting::title());
    return {240, colorBarRowPaddingY + texts + colorBarRowPaddingY + 1};
}

QSize AppColorBarRow::minimumSizeHint() const {
    return {0, sizeHint().height()};
}

void AppColorBarRow::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    if (isPressed())
        painter.fillRect(rect(), rowPainting::pressedShade());
    // The bar stops above the hairline, which spans the full width.
    painter.fillRect(QRect(0, 0, barWidth, height() - 1), m_color);
    painter.fillRect(QRect(0, height() - 1, width(), 1), BrantelColors::hairline);
    if (hasFocus()) {
        painter.setPen(QPen(BrantelColors::accent, 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -2));
    }
    const int left = barWidth + colorBarRowGap;
    // The text keeps the same gap on its right as between bar and text.
    const int textWidth = width() - left - colorBarRowGap;
    int y = colorBarRowPaddingY;
    // Without a bold line the body moves up to the top padding.
    if (!m_boldLine.isEmpty()) {
        rowPainting::drawLine(painter, m_boldLine, rowPainting::title(), BrantelColors::darkText,
                              QRect(left, y, textWidth, 0));
        y += rowPainting::lineHeight(rowPainting::title());
    }
    rowPainting::drawLine(painter, m_body, rowPainting::body(), BrantelColors::darkText, QRect(left, y, textWidth, 0));
}
