/*
 * Lays out a bottom bar whose actions share the row through equal stretch. The row is a plain
 * child placed by hand in resizeEvent rather than by a layout, so it can be narrower than the bar.
 * rowWidth derives its width from the available width, the width factor and the optional cap.
 */
#include "ui_kit/components/app_bottom_action_bar.h"

#include <QHBoxLayout>

namespace {
constexpr int horizontalPadding = 16;
constexpr int verticalPadding = 12;
constexpr int wideLayout = 1400;
} // namespace

AppBottomActionBar::AppBottomActionBar(const QList<QWidget *> &actions, qreal widthFactor, std::optional<int> maxWidth,
                                       QWidget *parent)
    : ThemedFrame(PanelLooks::bottomBar(), parent), m_row(new QWidget(this)), m_widthFactor(widthFactor), m_maxWidth(maxWidth) {
    // A fixed vertical policy keeps the bar at its hint height; only its width follows the page.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(m_row);
    row->setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding);
    row->setSpacing(12);
    for (QWidget *action : actions)
        row->addWidget(action, 1);
}

int AppBottomActionBar::rowWidth(int available, qreal widthFactor, std::optional<int> maxWidth) {
    // The factor applies only above 1400: 1600 with 0.75 gives 1200, and a maxWidth of 1000 then
    // cuts that to 1000; 1200 available stays 1200.
    int width = available > wideLayout ? int(available * widthFactor) : available;
    if (maxWidth)
        width = qMin(width, *maxWidth);
    return width;
}

QSize AppBottomActionBar::sizeHint() const {
    // One pixel for the hairline above the row.
    return {m_row->sizeHint().width(), m_row->sizeHint().height() + 1};
}

QSize AppBottomActionBar::minimumSizeHint() const {
    return {m_row->minimumSizeHint().width(), m_row->sizeHint().height() + 1};
}

void AppBottomActionBar::resizeEvent(QResizeEvent *event) {
    QFrame::resizeEvent(event);
    const QRect area = contentsRect();
    // The row starts at the content rect's left, so any width it gives up stays empty on the
    // right.
    m_row->setGeometry(area.left(), area.top(), rowWidth(area.width(), m_widthFactor, m_maxWidth), area.height());
}
