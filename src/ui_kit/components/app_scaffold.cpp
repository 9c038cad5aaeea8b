/*
 * Stacks a title bar, a body that takes the spare height and an optional bottom bar in one
 * vertical layout. Replacing the body or the bar deletes the old one. Tab and Backtab are handled
 * here so focus cycles through title, body and bottom.
 */
#include "ui_kit/components/app_scaffold.h"

#include "ui_kit/components/app_title_bar.h"

#include <QApplication>
#include <QList>
#include <QVBoxLayout>

#include <array>

AppScaffold::AppScaffold(const QString &title, QWidget *body, QWidget *parent)
    : ThemedFrame(PanelLooks::page(), parent), m_titleBar(new AppTitleBar(title)), m_layout(new QVBoxLayout(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_titleBar);
    setBody(body ? body : new QWidget);
}

void AppScaffold::setBody(QWidget *body) {
    if (m_body) {
        // The layout hands back the old body's item and no longer owns it.
        delete m_layout->replaceWidget(m_body, body);
        delete m_body;
    } else {
        m_layout->insertWidget(1, body, 1);
    }
    m_body = body;
}

void AppScaffold::setBottomBar(QWidget *bar) {
    // Deleting the old bar also takes it out of the layout; a new bar goes last.
    delete m_bottomBar;
    m_bottomBar = bar;
    if (bar)
        m_layout->addWidget(bar);
}

bool AppScaffold::focusNextPrevChild(bool next) {
    QWidget *from = QApplication::focusWidget();
    if (!from || !isAncestorOf(from))
        return ThemedFrame::focusNextPrevChild(next);
    // The controls Tab stops at, region by region, each region in the focus chain's order.
    const std::array<QWidget *, 3> regions{m_titleBar, m_body, m_bottomBar};
    std::array<QList<QWidget *>, 3> stopsOf;
    // Walks the whole focus chain back to this widget, keeps only the widgets Tab can stop on, and
    // files each one under the first region that contains it.
    for (QWidget *widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
        if (!widget->isEnabled() || !widget->isVisibleTo(this) || !(widget->focusPolicy() & Qt::TabFocus) ||
            widget->focusProxy())
            continue;
        for (std::size_t i = 0; i < regions.size(); ++i) {
            if (regions[i] && regions[i]->isAncestorOf(widget)) {
                stopsOf[i].append(widget);
                break;
            }
        }
    }
    const QList<QWidget *> stops = stopsOf[0] + stopsOf[1] + stopsOf[2];
    const qsizetype at = stops.indexOf(from);
    // Focus on a widget that is not one of these stops falls back to Qt's order.
    if (at < 0)
        return ThemedFrame::focusNextPrevChild(next);
    // Wraps both ways: with 4 stops, Tab from index 3 goes to (3+1)%4 = 0 and Backtab from 0 goes
    // to (0+3)%4 = 3.
    QWidget *target = stops.at((at + (next ? 1 : stops.size() - 1)) % stops.size());
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
