/*
 * Paints a tappable list row itself, without child widgets. setContent stores the content, updates
 * the accessible texts and asks for a new size and a repaint. sizeHint derives the fixed height
 * from the number of subtitle lines. paintEvent lays out the icon, the trailing text and the text
 * lines with the same paddings and line heights, so the two methods must change together.
 */
#include "ui_kit/lists/app_list_row.h"

#include "ui_kit/lists/row_painting.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/brantel_colors.h"

#include <QPainter>

namespace {

constexpr int rowPaddingX = 12;
constexpr int rowPaddingY = 10;
constexpr int iconSize = 22;
constexpr int gap = 12;

} // namespace

AppListRow::AppListRow(Content content, QWidget *parent) : TapArea(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setContent(std::move(content));
}

// The title becomes the accessible name and the subtitle lines, joined by newlines, the
// description. updateGeometry is needed because the number of subtitle lines sets the row's
// height.
void AppListRow::setContent(Content content) {
    m_content = std::move(content);
    setAccessibleName(m_content.title);
    setAccessibleDescription(m_content.subtitleLines.join(QLatin1Char('\n')));
    DebugName::set(this, debugLabel("AppListRow", m_content.title));
    updateGeometry();
    update();
}

QSize AppListRow::sizeHint() const {
    const int texts = rowPainting::lineHeight(rowPainting::title()) +
                      int(m_content.subtitleLines.size()) * rowPainting::lineHeight(rowPainting::small());
    return {240, rowPaddingY + qMax(iconSize, texts) + rowPaddingY + 1};
}

// Every text is elided, so the row may shrink to any width, but never below the computed height.
QSize AppListRow::minimumSizeHint() const {
    return {0, sizeHint().height()};
}

// The pressed shade goes first so the hairline and the focus ring are drawn over it.
void AppListRow::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    if (isPressed())
        painter.fillRect(rect(), rowPainting::pressedShade());
    painter.fillRect(QRect(0, height() - 1, width(), 1), BrantelColors::hairline);
    if (hasFocus()) {
        painter.setPen(QPen(BrantelColors::accent, 2));
        // The ring is inset by one pixel, and by two at the bottom, so it stays clear of the
        // hairline in the last pixel row.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -2));
    }

    int left = rowPaddingX;
    // Without an icon the texts start at the left padding; with one they shift right by 22 + 12 =
    // 34.
    if (!m_content.icon.isNull()) {
        m_content.icon.paint(painter, QRectF(left, rowPaddingY, iconSize, iconSize),
                             m_content.iconColor.value_or(BrantelColors::accent));
        left += iconSize + gap;
    }
    int right = width() - rowPaddingX;
    const QFont small = rowPainting::small();
    if (!m_content.trailing.isEmpty()) {
        const QFontMetrics metrics(small);
        // The trailing text takes its natural width, capped at half the room between left and
        // right, so it cannot crowd out the title. Example: with 300 free, a text 200 wide is cut
        // to 150 and elided.
        const int trailingWidth = qMin(metrics.horizontalAdvance(m_content.trailing), (right - left) / 2);
        painter.setFont(small);
        painter.setPen(BrantelColors::greyText);
        painter.drawText(
            QRect(right - trailingWidth, rowPaddingY, trailingWidth, rowPainting::lineHeight(small)),
            Qt::AlignRight | Qt::AlignVCenter,
            metrics.elidedText(m_content.trailing, Qt::ElideRight, trailingWidth));
        // The title and subtitles end one gap before the trailing text.
        right -= trailingWidth + gap;
    }
    int y = rowPaddingY;
    // Lines stack from the top padding, each advanced by its font's line height, which matches the
    // sum used in sizeHint.
    rowPainting::drawLine(painter, m_content.title, rowPainting::title(), BrantelColors::darkText,
                          QRect(left, y, right - left, 0));
    y += rowPainting::lineHeight(rowPainting::title());
    for (const QString &line : m_content.subtitleLines) {
        rowPainting::drawLine(painter, line, small, BrantelColors::greyText, QRect(left, y, right - left, 0));
        y += rowPainting::lineHeight(small);
    }
}
