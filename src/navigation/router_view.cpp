#include "navigation/router_view.h"

#include <QKeyEvent>

RouterView::RouterView(Navigator &navigator, QWidget *parent) : QStackedWidget(parent), m_navigator(&navigator) {
    for (Page *page : navigator.pages())
        addWidget(page);
    showPage(navigator.currentPage());
    connect(&navigator, &Navigator::pageAdded, this, [this](Page *page) { addWidget(page); });
    connect(&navigator, &Navigator::currentPageChanged, this, &RouterView::showPage);
}

RouterView::~RouterView() {
    // The pages die after this destructor, as children of the widget that is left; the navigator
    // then reports the stack shrinking, which must not reach this view any more.
    if (m_navigator)
        disconnect(m_navigator, nullptr, this, nullptr);
}

void RouterView::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && m_navigator
        && m_navigator->canGoBack()) {
        m_navigator->back();
        event->accept();
        return;
    }
    QStackedWidget::keyPressEvent(event);
}

void RouterView::showPage(Page *page) {
    if (page)
        setCurrentWidget(page);
}
