/*
 * Lays out and paints one grid row, either as a table line or as a card, depending on the window
 * width or setAlwaysTable. setCells keeps one widget per shown cell in m_cellWidgets. Every change
 * then drops the cached arrangement, refreshes the cells' presentation, asks for new geometry and
 * applies the arrangement. arrange caches the result for the last width, so heightForWidth during
 * layout and apply after a resize share one computation. apply places the cell widgets, and
 * paintEvent draws the card, dividers and labels from that same stored arrangement.
 */
#include "ui_kit/grid/app_grid_row.h"

#include "ui_kit/lists/row_painting.h"
#include "ui_kit/support/window_width_watch.h"
#include "ui_kit/theme/brantel_colors.h"

#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

namespace {

// Table form.
constexpr int tablePaddingX = 12;
constexpr int tablePaddingY = 8;
// Card form.
constexpr int cardMargin = 8;
constexpr int cardPadding = 8;
constexpr int cardRadius = 6;
constexpr int cardShadowRoom = 3;
constexpr int topLineGap = 4;
constexpr int labelWidth = 96;
constexpr int labelSpacing = 8;
constexpr int dividerGap = 6;
constexpr int firstLineSubtitleLines = 3;

} // namespace

AppGridRow::AppGridRow(QList<AppGridColumn> columns, Cells cells, QWidget *parent)
    : TapArea(parent), m_columns(std::move(columns)), m_window(new WindowWidthWatch(this)) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Sets the first form from the current width; followWindow keeps it current afterwards.
    m_wide = m_window->width() >= gridBreakpoint;
    connect(m_window, &WindowWidthWatch::widthChanged, this, &AppGridRow::followWindow);
    setCells(std::move(cells));
}

void AppGridRow::setCells(Cells cells) {
    m_cells = std::move(cells);
    // Cells beyond the column count stay in m_cells but get no widget, and columns without a cell
    // get none either.
    const qsizetype shown = std::min(m_cells.size(), m_columns.size());
    // Text cells are refilled in place; a caller's controls are built anew for every fill.
    for (qsizetype i = 0; i < m_cellWidgets.size(); ++i) {
        QWidget *widget = m_cellWidgets.at(i);
        // A widget survives only if it is an AppGridCell that will show text again. Widgets for
        // caller controls, for dropped cells, or where a control now replaces text are removed.
        const bool keep = i < shown && !m_cells.at(i).widget && qobject_cast<AppGridCell *>(widget);
        if (widget && !keep) {
            // Hidden at once because deleteLater removes it only once control returns to the event
            // loop.
            widget->hide();
            widget->deleteLater();
            m_cellWidgets[i] = nullptr;
        }
    }
    // Shrinking drops trailing slots already cleared above; growing adds null slots that the loop
    // below fills.
    m_cellWidgets.resize(shown);
    for (qsizetype i = 0; i < shown; ++i) {
        const AppGridCell::Content &content = m_cells.at(i);
        if (content.widget) {
            // Parented to the row, so Qt deletes it with the row unless a later fill removes it
            // first.
            QWidget *widget = content.widget();
            widget->setParent(this);
            widget->show();
            m_cellWidgets[i] = widget;
        } else if (auto *cell = qobject_cast<AppGridCell *>(m_cellWidgets.at(i))) {
            cell->setContent(content);
        } else {
            auto *created = new AppGridCell(content, this);
            created->show();
            m_cellWidgets[i] = created;
        }
    }
    // The accessible name joins the trimmed, non-blank titles of all cells, including those with
    // no column.
    QStringList titles;
    for (const AppGridCell::Content &content : std::as_const(m_cells)) {
        if (!content.title.trimmed().isEmpty())
            titles.append(content.title.trimmed());
    }
    setAccessibleName(titles.join(QStringLiteral(", ")));
    // The cache must be dropped before updateGeometry, or heightForWidth would return the old
    // layout's height.
    m_computed.reset();
    updatePresentations();
    updateGeometry();
    apply();
}

void AppGridRow::setColumns(QList<AppGridColumn> columns) {
    const auto sameLabel = [](const AppGridColumn &a, const AppGridColumn &b) { return a.label == b.label; };
    // Only labels are compared, so columns that differ just in width or flex leave the row as it
    // was.
    if (std::equal(columns.begin(), columns.end(), m_columns.begin(), m_columns.end(), sameLabel))
        return;
    m_columns = std::move(columns);
    m_computed.reset();
    updatePresentations();
    updateGeometry();
    apply();
}

QWidget *AppGridRow::cellWidget(int column) const {
    return column >= 0 && column < m_cellWidgets.size() ? m_cellWidgets.at(column) : nullptr;
}

void AppGridRow::setSideMargins(bool margins) {
    if (margins == m_sideMargins)
        return;
    m_sideMargins = margins;
    m_computed.reset();
    updateGeometry();
    apply();
}

QStringList AppGridRow::cardLabels() const {
    QStringList labels;
    for (const CardLine &line : m_arrangement.lines)
        labels.append(line.label);
    return labels;
}

int AppGridRow::heightForWidth(int width) const {
    return arrange(width).height;
}

QSize AppGridRow::sizeHint() const {
    // Until the row has a width of its own, it measures itself at 400.
    const int width = this->width() > 0 ? this->width() : 400;
    return {width, heightForWidth(width)};
}

QSize AppGridRow::minimumSizeHint() const {
    return {0, sizeHint().height()};
}

void AppGridRow::resizeEvent(QResizeEvent *event) {
    TapArea::resizeEvent(event);
    // Re-places the cells for the new width; arrange reuses the cached result when heightForWidth
    // already asked for this width.
    apply();
}

void AppGridRow::setAlwaysTable() {
    m_alwaysTable = true;
    // A width at the breakpoint forces table form, and m_alwaysTable then keeps followWindow from
    // leaving it.
    followWindow(gridBreakpoint);
}

void AppGridRow::followWindow(int width) {
    const bool wide = m_alwaysTable || width >= gridBreakpoint;
    if (wide == m_wide)
        return;
    m_wide = wide;
    m_computed.reset();
    updatePresentations();
    updateGeometry();
    apply();
}

int AppGridRow::firstFlexibleColumn() const {
    const auto found =
        std::find_if(m_columns.begin(), m_columns.end(), [](const AppGridColumn &c) { return !c.isFixed(); });
    return int(found - m_columns.begin());
}

bool AppGridRow::joinsTopLine(int column) const {
    const int flexible = firstFlexibleColumn();
    // Leading fixed columns and the first flexible one always sit on the top line; so does every
    // column when none is flexible.
    if (column <= flexible)
        return true;
    const AppGridColumn &c = m_columns.at(column);
    return c.isFixed() && c.label.trimmed().isEmpty();
}

void AppGridRow::updatePresentations() {
    const int flexible = firstFlexibleColumn();
    // Offset of a split cell's second line: one split line, a gap, the 1-pixel divider and another
    // gap, matching the spacing arrangeCard uses.
    const int splitTop = AppGridCell::splitLineHeight() + 2 * dividerGap + 1;
    for (qsizetype i = 0; i < m_cellWidgets.size(); ++i) {
        auto *cell = qobject_cast<AppGridCell *>(m_cellWidgets.at(i));
        if (!cell)
            continue;
        AppGridCell::Presentation presentation;
        // In card form the first flexible cell reserves three subtitle lines. Other cells keep the
        // default presentation, as all cells do in table form.
        if (!m_wide && i == flexible)
            presentation.minimumSubtitleLines = firstLineSubtitleLines;
        else if (!m_wide && !joinsTopLine(int(i)) && cell->content().splitsInCard())
            presentation.secondLineTop = splitTop;
        cell->setPresentation(presentation);
    }
}

int AppGridRow::cellHeight(int column, int width) const {
    const QWidget *widget = cellWidget(column);
    if (!widget)
        return 0;
    // Cells that trade height for width are measured at their slot width; others give their
    // preferred height.
    return widget->hasHeightForWidth() ? widget->heightForWidth(width) : widget->sizeHint().height();
}

AppGridRow::Arrangement AppGridRow::arrange(int width) const {
    // Only the last width is cached; arrange is const, so m_computed is mutable.
    if (!m_computed || m_computed->first != width)
        m_computed.emplace(width, m_wide ? arrangeTable(width) : arrangeCard(width));
    return m_computed->second;
}

AppGridRow::Arrangement AppGridRow::arrangeTable(int width) const {
    Arrangement result;
    result.cellRects.resize(m_columns.size());
    const QList<AppGridSlot> columnSlots = gridColumnSlots(m_columns, width - 2 * tablePaddingX);
    QList<int> heights(m_columns.size(), 0);
    int lineHeight = rowPainting::lineHeight(rowPainting::body());
    // Only columns with a widget are measured. The line is at least one body line high and as tall
    // as the tallest cell.
    for (int i = 0; i < int(m_cellWidgets.size()); ++i) {
        heights[i] = cellHeight(i, columnSlots.at(i).width);
        lineHeight = std::max(lineHeight, heights.at(i));
    }
    for (int i = 0; i < int(m_cellWidgets.size()); ++i) {
        // Each cell is centred in the line, e.g. a 20-high cell in a 36-high line starts 8 below
        // the top padding.
        result.cellRects[i] =
            QRect(tablePaddingX + columnSlots.at(i).x, tablePaddingY + (lineHeight - heights.at(i)) / 2,
                  columnSlots.at(i).width, heights.at(i));
    }
    result.height = tablePaddingY + lineHeight + tablePaddingY + 1;
    return result;
}

AppGridRow::Arrangement AppGridRow::arrangeCard(int width) const {
    Arrangement result;
    const int count = int(m_columns.size());
    result.cellRects.resize(count);
    const int margin = m_sideMargins ? cardMargin : 0;
    result.card = QRect(margin, cardMargin, std::max(0, width - 2 * margin), 0);
    const int left = result.card.x() + 1 + cardPadding;
    const int innerWidth = std::max(0, result.card.width() - 2 - 2 * cardPadding);
    result.innerLeft = left;
    result.innerWidth = innerWidth;
    const int top = result.card.y() + 1 + cardPadding;

    // The top line: leading fixed columns, the first flexible one taking the rest, then fixed
    // columns with a blank label.
    const int flexible = firstFlexibleColumn();
    QList<int> trailing;
    // Trailing top-line columns are the fixed ones after the first flexible column whose label is
    // blank.
    for (int i = flexible + 1; i < count; ++i) {
        if (joinsTopLine(i))
            trailing.append(i);
    }
    int used = 0;
    // With no flexible column, flexible equals count, so every column counts as a leading fixed
    // one.
    for (int i = 0; i < std::min(flexible, count); ++i)
        used += *m_columns.at(i).width + topLineGap;
    for (int i : trailing)
        used += topLineGap + *m_columns.at(i).width;
    // E.g. inner width 300 with a 90 leading and a 32 trailing column: used is 94 + 36 = 130, so
    // the flexible cell gets 170.
    const int restWidth = std::max(0, innerWidth - used);
    int lineHeight = 0;
    int x = left;
    const auto placeTop = [&](int column, int slotWidth) {
        const int height = cellHeight(column, slotWidth);
        if (column < int(m_cellWidgets.size()))
            result.cellRects[column] = QRect(x, top, slotWidth, height);
        lineHeight = std::max(lineHeight, height);
    };
    for (int i = 0; i < std::min(flexible, count); ++i) {
        placeTop(i, *m_columns.at(i).width);
        x += *m_columns.at(i).width + topLineGap;
    }
    if (flexible < count) {
        placeTop(flexible, restWidth);
        x += restWidth;
    }
    for (int i : trailing) {
        x += topLineGap;
        placeTop(i, *m_columns.at(i).width);
        x += *m_columns.at(i).width;
    }

    // Every other column: a line of its own under a divider, or two for a split cell.
    int y = top + lineHeight;
    const int valueLeft = left + labelWidth + labelSpacing;
    const int valueWidth = std::max(0, innerWidth - labelWidth - labelSpacing);
    for (int i = 0; i < int(m_cellWidgets.size()); ++i) {
        if (joinsTopLine(i))
            continue;
        const auto *cell = qobject_cast<const AppGridCell *>(m_cellWidgets.at(i));
        const bool split = cell && cell->content().splitsInCard();
        // Each line is a gap, the 1-pixel divider at y, another gap, then the cell.
        y += dividerGap;
        const int cellTop = y + 1 + dividerGap;
        const int height = cellHeight(i, valueWidth);
        if (split) {
            // A split cell uses its own two labels instead of the column label, with a second
            // divider after its first line.
            result.lines.append({*cell->content().titleLabel, y, cellTop});
            const int second = cellTop + AppGridCell::splitLineHeight() + dividerGap;
            result.lines.append({*cell->content().subtitleLabel, second, second + 1 + dividerGap});
        } else {
            result.lines.append({m_columns.at(i).label, y, cellTop});
        }
        // The rectangle spans both halves of a split cell; its presentation moves the second line
        // down by splitTop.
        result.cellRects[i] = QRect(valueLeft, cellTop, valueWidth, height);
        y = cellTop + height;
    }
    // The card ends one padding and the 1-pixel outline below the last cell; the row adds room
    // under it for the shadow.
    result.card.setHeight(y + cardPadding + 1 - result.card.y());
    result.height = result.card.bottom() + 1 + cardShadowRoom;
    return result;
}

void AppGridRow::apply() {
    // Stored for paintEvent, so the painted lines and card match the rectangles the cells were
    // placed in.
    m_arrangement = arrange(width());
    for (int i = 0; i < int(m_cellWidgets.size()); ++i) {
        // value() gives an empty rectangle for any index past the list.
        if (QWidget *widget = m_cellWidgets.at(i))
            widget->setGeometry(m_arrangement.cellRects.value(i));
    }
    update();
}

void AppGridRow::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    if (m_wide) {
        if (isPressed())
            painter.fillRect(rect(), rowPainting::pressedShade());
        painter.fillRect(QRect(0, height() - 1, width(), 1), BrantelColors::hairline);
        if (hasFocus()) {
            painter.setPen(QPen(BrantelColors::accent, 2));
            painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -2));
        }
        return;
    }

    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-pixel antialiased outline on whole pixels.
    const QRectF card = QRectF(m_arrangement.card).adjusted(0.5, 0.5, -0.5, -0.5);
    // A soft shadow, one pixel down, blurred over a few pixels.
    painter.setPen(Qt::NoPen);
    for (int spread = 3; spread >= 1; --spread) {
        QColor shade = BrantelColors::cardShadow;
        // Three layers, the widest faintest: spreads 3, 2 and 1 get a quarter, a third and half of
        // the shadow colour's alpha, each shifted one pixel down.
        shade.setAlphaF(shade.alphaF() / (spread + 1));
        painter.setBrush(shade);
        painter.drawRoundedRect(card.adjusted(-spread, -spread + 1, spread, spread + 1), cardRadius + spread,
                                cardRadius + spread);
    }
    painter.setBrush(BrantelColors::surface);
    painter.setPen(QPen(hasFocus() ? BrantelColors::accent : BrantelColors::cardOutline, hasFocus() ? 2 : 1));
    painter.drawRoundedRect(card, cardRadius, cardRadius);
    if (isPressed()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(rowPainting::pressedShade());
        painter.drawRoundedRect(card, cardRadius, cardRadius);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QFont small = rowPainting::small();
    const int valueLine = rowPainting::lineHeight(rowPainting::body());
    for (const CardLine &line : m_arrangement.lines) {
        painter.fillRect(QRect(m_arrangement.innerLeft, line.dividerY, m_arrangement.innerWidth, 1),
                         BrantelColors::hairline);
        // Each label sits beside its cell in a box 96 wide and one body line high.
        rowPainting::drawLine(painter, line.label, small, BrantelColors::greyText,
                              QRect(m_arrangement.innerLeft, line.top, labelWidth, valueLine));
    }
}
