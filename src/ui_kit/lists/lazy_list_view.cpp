/*
 * Shows a long list by building widgets only for the items that overlap the viewport, through a
 * builder callback that may refill a widget handed back for reuse. Each item's height is measured
 * once its widget is built. An unmeasured item counts with the rounded mean of the measured ones
 * (48 before any), and a table of cumulative offsets built from these heights maps scroll
 * positions to items and back. relayout is the single entry point for scrolling, resizing and
 * content changes, and widgets that leave the view go to a spare pool. A current index driven by
 * keys and clicks is shown by a ring over its row.
 */
#include "ui_kit/lists/lazy_list_view.h"

#include "ui_kit/lists/tap_area.h"
#include "ui_kit/theme/brantel_colors.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>

#include <algorithm>

namespace {

// Items not built yet count with this height until one has been measured.
constexpr int defaultItemHeight = 48;
// Widgets kept for refilling beyond those in view.
constexpr std::size_t spareLimit = 64;
// Measuring can move items into or out of view; a few passes settle it.
constexpr int maxLayoutPasses = 4;

// The keyboard's current item: a ring over its widget.
class FocusMark final : public QWidget {
public:
    // Ignores the mouse so clicks reach the row beneath it; it stays hidden until updateFocusMark
    // places it.
    explicit FocusMark(QWidget *parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(BrantelColors::accent, 2));
        // Inset by one pixel so the 2-pixel pen stays inside the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
    }
};

} // namespace

LazyListView::LazyListView(QWidget *parent)
    : QAbstractScrollArea(parent), m_focusMark(new FocusMark(viewport())) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    // Rows always take the viewport's width, so there is never anything to scroll sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(24);
}

// Discards every live and spare widget because the old builder made them, then starts over at the
// top with every height unknown. Live widgets are hidden now and deleted later.
void LazyListView::setItems(int count, Builder builder) {
    for (const auto &[index, widget] : m_live) {
        widget->hide();
        widget->deleteLater();
    }
    for (QWidget *widget : m_spare)
        widget->deleteLater();
    m_live.clear();
    m_spare.clear();
    m_builder = std::move(builder);
    m_count = std::max(0, count);
    m_heights.assign(std::size_t(m_count), -1);
    m_knownSum = 0;
    m_knownCount = 0;
    m_offsetsDirty = true;
    m_current = -1;
    verticalScrollBar()->setValue(0);
    relayout();
}

// Keeps the builder and the rows in view. Each live index that is still in range is refilled with
// its own widget as the reuse candidate, and the others go to the spare pool. All heights are
// forgotten, so the next relayout measures again, and the current index is fitted to the new
// count.
void LazyListView::reload(int count) {
    m_count = std::max(0, count);
    m_heights.assign(std::size_t(m_count), -1);
    m_knownSum = 0;
    m_knownCount = 0;
    m_offsetsDirty = true;
    std::map<int, QWidget *> refilled;
    for (const auto &[index, widget] : m_live) {
        if (index < m_count)
            refilled[index] = build(index, widget);
        else
            release(widget);
    }
    m_live = std::move(refilled);
    if (m_current >= 0)
        setCurrentIndex(m_current);
    relayout();
}

QWidget *LazyListView::itemWidget(int index) const {
    const auto found = m_live.find(index);
    return found == m_live.end() ? nullptr : found->second;
}

// The indexes come out ascending, because the live widgets are kept in an ordered map.
std::vector<int> LazyListView::builtIndexes() const {
    std::vector<int> indexes;
    for (const auto &[index, widget] : m_live)
        indexes.push_back(index);
    return indexes;
}

void LazyListView::setSelectable(Selectable selectable) {
    m_selectable = std::move(selectable);
    // A new rule can make the current item unselectable, so it is looked up again.
    if (m_current >= 0)
        setCurrentIndex(m_current);
}

// Clamps into range, takes the nearest selectable item at or after that point, and falls back to
// the nearest one before it; if nothing is selectable the current index becomes -1. Example: count
// 10, index 12, item 9 a heading: clamped to 9, nothing selectable from 9 upward, so it searches
// down and takes 8. It does not scroll.
void LazyListView::setCurrentIndex(int index) {
    if (m_count == 0) {
        m_current = -1;
    } else {
        const int clamped = std::clamp(index, 0, m_count - 1);
        m_current = selectableFrom(clamped, 1);
        if (m_current < 0)
            m_current = selectableFrom(clamped, -1);
    }
    updateFocusMark();
}

// Scrolls by the least needed: up until the item's top shows, or down until its bottom meets the
// viewport's bottom. An item already fully visible leaves the position alone. Unmeasured items
// count with the estimate.
void LazyListView::scrollToIndex(int index) {
    if (index < 0 || index >= m_count)
        return;
    ensureOffsets();
    QScrollBar *bar = verticalScrollBar();
    const qint64 top = m_offsets[std::size_t(index)];
    const qint64 bottom = top + heightOf(index);
    if (top < bar->value())
        bar->setValue(int(top));
    else if (bottom > bar->value() + viewport()->height())
        bar->setValue(int(bottom - viewport()->height()));
}

void LazyListView::resizeEvent(QResizeEvent *event) {
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

void LazyListView::changeEvent(QEvent *event) {
    QAbstractScrollArea::changeEvent(event);
    // The rows in view were built with the texts of the language before.
    if (event->type() == QEvent::LanguageChange && m_builder)
        reload(m_count);
}

// The scroll bar's value is the only record of position; relayout reads it and places the rows, so
// the pixel deltas are not needed.
void LazyListView::scrollContentsBy(int, int) {
    relayout();
}

bool LazyListView::viewportEvent(QEvent *event) {
    // A built widget whose contents changed asks for a new layout: measure the widgets anew.
    if (event->type() == QEvent::LayoutRequest && !m_inLayout) {
        relayout(Measure::builtAgain);
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

// Only the built rows are filtered (see build). A press on a selectable row makes it current, and
// the press still reaches the row.
bool LazyListView::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonPress) {
        for (const auto &[index, widget] : m_live) {
            if (widget == watched) {
                if (isSelectable(index))
                    setCurrentIndex(index);
                break;
            }
        }
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

void LazyListView::keyPressEvent(QKeyEvent *event) {
    if (m_count == 0) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // A page moves by as many estimated rows as fit in the viewport, at least one: a viewport 480
    // high with an estimate of 48 moves 10.
    const int perPage = std::max(1, viewport()->height() / std::max(1, estimate()));
    const int current = m_current < 0 ? 0 : m_current;
    switch (event->key()) {
    case Qt::Key_Up:
        // With no current item, Up starts at the first selectable item instead of moving.
        if (m_current < 0)
            moveCurrentTo(0, 1);
        else
            moveCurrentTo(current - 1, -1);
        return;
    case Qt::Key_Down:
        moveCurrentTo(m_current < 0 ? 0 : current + 1, 1);
        return;
    case Qt::Key_PageUp:
        moveCurrentTo(current - perPage, -1);
        return;
    case Qt::Key_PageDown:
        moveCurrentTo(current + perPage, 1);
        return;
    case Qt::Key_Home:
        moveCurrentTo(0, 1);
        return;
    case Qt::Key_End:
        moveCurrentTo(m_count - 1, -1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        activate(m_current);
        return;
    case Qt::Key_Menu:
        requestContext(m_current);
        return;
    // Shift+F10 asks for a context action like the menu key; a plain F10 goes to the base class.
    case Qt::Key_F10:
        if (event->modifiers() & Qt::ShiftModifier) {
            requestContext(m_current);
            return;
        }
        break;
    default:
        break;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

bool LazyListView::isSelectable(int index) const {
    return !m_selectable || m_selectable(index);
}

// Walks from index in the direction of step and returns the first selectable index, or -1 once it
// leaves the range.
int LazyListView::selectableFrom(int index, int step) const {
    for (int i = index; i >= 0 && i < m_count; i += step) {
        if (isSelectable(i))
            return i;
    }
    return -1;
}

// Unlike setCurrentIndex this scrolls, and it leaves the current item unchanged when nothing is
// selectable. Searching first in the direction of travel and then back keeps Down on the last
// selectable item when only headings follow it.
void LazyListView::moveCurrentTo(int index, int step) {
    const int clamped = std::clamp(index, 0, m_count - 1);
    int found = selectableFrom(clamped, step);
    if (found < 0)
        found = selectableFrom(clamped, -step);
    if (found < 0)
        return;
    m_current = found;
    // A heading right above the new current item comes into view with it.
    if (found > 0 && !isSelectable(found - 1))
        scrollToIndex(found - 1);
    // The heading is scrolled to first and the item second, so the item wins when both do not fit.
    scrollToIndex(found);
    updateFocusMark();
}

// A built TapArea row is tapped as if clicked; the signal is emitted either way, also for rows not
// built.
void LazyListView::activate(int index) {
    if (index < 0)
        return;
    if (auto *row = qobject_cast<TapArea *>(itemWidget(index)))
        row->tap();
    emit activated(index);
}

void LazyListView::requestContext(int index) {
    if (index < 0)
        return;
    if (auto *row = qobject_cast<TapArea *>(itemWidget(index)))
        row->longPress();
    emit contextRequested(index);
}

void LazyListView::focusInEvent(QFocusEvent *event) {
    QAbstractScrollArea::focusInEvent(event);
    updateFocusMark();
}

void LazyListView::focusOutEvent(QFocusEvent *event) {
    QAbstractScrollArea::focusOutEvent(event);
    updateFocusMark();
}

// Re-entry is blocked for the whole call, because building, measuring and setting the scroll bar
// can all lead back here. The anchor records the top item and how far into it the view begins, as
// a fraction, so the same point stays at the top after heights change. Example: 30 pixels into a
// 60 estimate is 0.5; if the item measures 100, the view starts 50 into it.
void LazyListView::relayout(Measure measure) {
    if (m_inLayout)
        return;
    const QScopedValueRollback guard(m_inLayout, true);
    QScrollBar *bar = verticalScrollBar();
    // The item at the top keeps its place on the screen while heights around it are measured.
    std::optional<Anchor> anchor;
    if (m_count > 0) {
        ensureOffsets();
        const int index = indexAt(bar->value());
        const qint64 into = bar->value() - m_offsets[std::size_t(index)];
        anchor = Anchor{index, qreal(into) / std::max(1, heightOf(index))};
    }
    const int width = viewport()->width();
    // A new width can change every height, so all are forgotten; otherwise builtAgain forgets only
    // the heights of the live rows.
    if (width != m_measuredWidth) {
        m_measuredWidth = width;
        forgetHeights();
    } else if (measure == Measure::builtAgain) {
        for (const auto &[index, widget] : m_live)
            setHeight(index, -1);
    }
    // Each pass sets the range, restores the anchor, then builds and measures what is in view. New
    // heights shift the offsets and so what is in view, so the loop repeats, at most 4 times,
    // until a pass measures nothing new.
    for (int pass = 0; pass < maxLayoutPasses; ++pass) {
        ensureOffsets();
        const qint64 total = m_offsets.back();
        bar->setRange(0, int(std::max<qint64>(0, total - viewport()->height())));
        bar->setPageStep(viewport()->height());
        if (anchor)
            bar->setValue(int(m_offsets[std::size_t(anchor->index)] +
                              qRound(anchor->fraction * heightOf(anchor->index))));
        if (!layoutPass(bar->value()))
            break;
    }
    // The last pass may have measured new heights, so the range is set once more before the rows
    // are placed.
    ensureOffsets();
    bar->setRange(0, int(std::max<qint64>(0, m_offsets.back() - viewport()->height())));
    place(bar->value());
    updateFocusMark();
}

// Returns whether any height was measured. The first item is the one under top, the last is the
// final one whose top lies above the viewport's bottom. Rows outside that span are released, and
// missing rows are built, from a spare when there is one.
bool LazyListView::layoutPass(int top) {
    if (m_count == 0) {
        for (const auto &[index, widget] : m_live)
            release(widget);
        m_live.clear();
        return false;
    }
    const int first = indexAt(top);
    const qint64 bottom = qint64(top) + viewport()->height();
    int last = first;
    while (last + 1 < m_count && m_offsets[std::size_t(last + 1)] < bottom)
        ++last;
    for (auto it = m_live.begin(); it != m_live.end();) {
        if (it->first < first || it->first > last) {
            release(it->second);
            it = m_live.erase(it);
        } else {
            ++it;
        }
    }
    bool changed = false;
    for (int index = first; index <= last; ++index) {
        // operator[] inserts a null entry for an index not yet built, which the next line fills.
        QWidget *&widget = m_live[index];
        if (!widget) {
            QWidget *reuse = nullptr;
            if (!m_spare.empty()) {
                reuse = m_spare.back();
                m_spare.pop_back();
            }
            widget = build(index, reuse);
        }
        if (m_heights[std::size_t(index)] < 0) {
            setHeight(index, measure(widget));
            changed = true;
        }
    }
    return changed;
}

// Each row's y is its offset minus the scroll position, so the top row can start above the
// viewport; every row spans the full width.
void LazyListView::place(int top) {
    const int width = viewport()->width();
    for (const auto &[index, widget] : m_live) {
        widget->setGeometry(0, int(m_offsets[std::size_t(index)] - top), width, heightOf(index));
        if (widget->isHidden())
            widget->show();
    }
}

void LazyListView::forgetHeights() {
    std::fill(m_heights.begin(), m_heights.end(), -1);
    m_knownSum = 0;
    m_knownCount = 0;
    m_offsetsDirty = true;
}

// Keeps the running sum and count of known heights in step with the table, so estimate needs no
// scan; -1 marks a height as unknown.
void LazyListView::setHeight(int index, int height) {
    int &stored = m_heights[std::size_t(index)];
    if (stored >= 0) {
        m_knownSum -= stored;
        --m_knownCount;
    }
    stored = height;
    if (height >= 0) {
        m_knownSum += height;
        ++m_knownCount;
    }
    m_offsetsDirty = true;
}

int LazyListView::heightOf(int index) const {
    const int height = m_heights[std::size_t(index)];
    return height >= 0 ? height : estimate();
}

int LazyListView::estimate() const {
    // Rounded mean of the measured heights: 50 and 51 give (101 + 1) / 2 = 51.
    return m_knownCount > 0 ? int((m_knownSum + m_knownCount / 2) / m_knownCount) : defaultItemHeight;
}

// The table has count + 1 entries: entry i is the top of item i and the last entry is the total
// height. It is rebuilt in full when dirty, with unmeasured items at the current estimate, and
// summed in 64 bits.
void LazyListView::ensureOffsets() {
    if (!m_offsetsDirty && m_offsets.size() == std::size_t(m_count) + 1)
        return;
    m_offsets.resize(std::size_t(m_count) + 1);
    const int unknown = estimate();
    qint64 y = 0;
    for (int index = 0; index < m_count; ++index) {
        m_offsets[std::size_t(index)] = y;
        const int height = m_heights[std::size_t(index)];
        y += height >= 0 ? height : unknown;
    }
    m_offsets[std::size_t(m_count)] = y;
    m_offsetsDirty = false;
}

// upper_bound finds the first top beyond y, and the item before it contains y. Example: with tops
// 0, 40 and 90, y 40 gives item 1 and y 39 gives item 0. A y past the end is clamped to the last
// item.
int LazyListView::indexAt(qint64 y) {
    ensureOffsets();
    const auto after = std::upper_bound(m_offsets.begin(), m_offsets.end(), y);
    const int index = int(after - m_offsets.begin()) - 1;
    return std::clamp(index, 0, std::max(0, m_count - 1));
}

// Widgets whose height depends on width are asked at the viewport's width. The result is at least
// 1, so every item takes up some space.
int LazyListView::measure(QWidget *widget) const {
    const int width = viewport()->width();
    const int height =
        widget->hasHeightForWidth() ? widget->heightForWidth(width) : widget->sizeHint().height();
    return std::max(1, height);
}

// When the builder returns a new widget instead of refilling the spare, the spare is discarded. A
// widget not yet on the viewport is moved there and filtered for presses; a reused one already is.
QWidget *LazyListView::build(int index, QWidget *reuse) {
    QWidget *widget = m_builder(index, reuse);
    if (reuse && widget != reuse) {
        reuse->hide();
        reuse->deleteLater();
    }
    // The list takes the keyboard for its rows, so Tab does not walk through every row in view.
    if (qobject_cast<TapArea *>(widget))
        widget->setFocusPolicy(Qt::NoFocus);
    if (widget->parentWidget() != viewport()) {
        widget->setParent(viewport());
        widget->installEventFilter(this);
    }
    return widget;
}

// Hidden spares are kept up to 64; beyond that they are deleted later.
void LazyListView::release(QWidget *widget) {
    widget->hide();
    if (m_spare.size() < spareLimit)
        m_spare.push_back(widget);
    else
        widget->deleteLater();
}

// The ring shows only while the list has focus and the current row is built. It copies that row's
// geometry, which is why relayout refreshes it after placing.
void LazyListView::updateFocusMark() {
    QWidget *widget = hasFocus() ? itemWidget(m_current) : nullptr;
    if (!widget) {
        m_focusMark->hide();
        return;
    }
    m_focusMark->setGeometry(widget->geometry());
    m_focusMark->raise();
    m_focusMark->show();
}
