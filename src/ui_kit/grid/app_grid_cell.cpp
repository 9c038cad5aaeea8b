/*
 * Paints the title and subtitle of a grid cell itself, measuring with the rowPainting fonts
 * instead of using child labels. The subtitle lines are worked out for one width and kept in
 * mutable fields, so layout and paint share them; setContent and setPresentation reset that cache.
 * The split presentation ignores the width and draws two body lines at fixed offsets.
 */
#include "ui_kit/grid/app_grid_cell.h"

#include "ui_kit/lists/row_painting.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/brantel_colors.h"

#include <QPainter>

namespace {

QFont titleFont(bool bold) {
    return rowPainting::withPixelSize(14, bold ? QFont::Bold : QFont::Normal);
}

// For example, "12 Main St\n  \nSpringfield " becomes "12 Main St, Springfield": parts are trimmed
// and blank ones dropped.
QString joinedLines(const QString &text) {
    QStringList parts = text.split(QLatin1Char('\n'));
    for (QString &part : parts)
        part = part.trimmed();
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}

} // namespace

AppGridCell::AppGridCell(Content content, QWidget *parent) : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Height for width lets a layout give the cell more room when its subtitle wraps.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setContent(std::move(content));
}

void AppGridCell::setContent(Content content) {
    m_content = std::move(content);
    // No width passed by layout or paint is -1, so the next call works the lines out again.
    m_linesWidth = -1;
    const QString title = m_content.title.trimmed();
    setAccessibleName(title);
    setAccessibleDescription(m_content.subtitle.value_or(QString()));
    DebugName::set(this, debugLabel("AppGridCell", title));
    updateGeometry();
    update();
}

void AppGridCell::setPresentation(Presentation presentation) {
    // An unchanged presentation keeps the cache and avoids a relayout.
    if (presentation.minimumSubtitleLines == m_presentation.minimumSubtitleLines &&
        presentation.secondLineTop == m_presentation.secondLineTop)
        return;
    m_presentation = presentation;
    m_linesWidth = -1;
    updateGeometry();
    update();
}

QString AppGridCell::shownTitle() const {
    // A title of only whitespace shows as nothing; any other title shows untrimmed.
    return m_content.title.trimmed().isEmpty() ? QString() : m_content.title;
}

int AppGridCell::subtitleLines() const {
    // A card's minimum can only raise the limit: 1 allowed with a minimum of 2 gives 2 lines.
    return qMax(m_content.subtitleMaxLines, m_presentation.minimumSubtitleLines);
}

QStringList AppGridCell::shownSubtitleLines(int width) const {
    if (width != m_linesWidth) {
        m_lines = subtitleLinesAt(width);
        m_linesWidth = width;
    }
    return m_lines;
}

QStringList AppGridCell::subtitleLinesAt(int width) const {
    const QString subtitle = m_content.subtitle.value_or(QString());
    if (subtitle.trimmed().isEmpty())
        return {};
    const int lines = subtitleLines();
    // With one line the subtitle is joined and elided at the right; with more it is wrapped to at
    // most that many lines.
    if (lines == 1) {
        const QFontMetrics metrics(rowPainting::small());
        return {metrics.elidedText(joinedLines(subtitle), Qt::ElideRight, width)};
    }
    return rowPainting::wrapLines(subtitle.trimmed(), rowPainting::small(), width, lines);
}

int AppGridCell::splitLineHeight() {
    return rowPainting::lineHeight(rowPainting::body());
}

int AppGridCell::heightForWidth(int width) const {
    // The split form's height is fixed by its offset and one body line, whatever the width.
    if (m_presentation.secondLineTop)
        return *m_presentation.secondLineTop + splitLineHeight();
    int height = 0;
    if (!shownTitle().isEmpty())
        height += rowPainting::lineHeight(titleFont(m_content.bold));
    height += int(shownSubtitleLines(width).size()) * rowPainting::lineHeight(rowPainting::small());
    return height;
}

QSize AppGridCell::sizeHint() const {
    // The hint's width is the title's advance, at least 40; its height is never under one body
    // line, so an empty cell still takes one line.
    const int width = qMax(QFontMetrics(titleFont(m_content.bold)).horizontalAdvance(m_content.title), 40);
    return {width, qMax(heightForWidth(width), rowPainting::lineHeight(rowPainting::body()))};
}

void AppGridCell::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    if (m_presentation.secondLineTop) {
        const QFont body = rowPainting::body();
        rowPainting::drawLine(painter, m_content.title, body, BrantelColors::darkText,
                              QRect(0, 0, width(), 0));
        rowPainting::drawLine(painter, m_content.subtitle.value_or(QString()), body, BrantelColors::darkText,
                              QRect(0, *m_presentation.secondLineTop, width(), 0));
        return;
    }
    int y = 0;
    const QString title = shownTitle();
    if (!title.isEmpty()) {
        const QFont font = titleFont(m_content.bold);
        rowPainting::drawLine(painter, title, font, BrantelColors::darkText, QRect(0, y, width(), 0));
        y += rowPainting::lineHeight(font);
    }
    const QFont small = rowPainting::small();
    // The same cached lines as heightForWidth, so the painted lines match the measured height.
    for (const QString &line : shownSubtitleLines(width())) {
        rowPainting::drawLine(painter, line, small, BrantelColors::greyText, QRect(0, y, width(), 0));
        y += rowPainting::lineHeight(small);
    }
}
