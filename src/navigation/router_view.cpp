#include "navigation/router_view.h"

RouterView::RouterView(Navigator &navigator, QWidget *parent) : QStackedWidget(parent) {
    for (Page *page : navigator.pages())
        addWidget(page);
    showPage(navigator.currentPage());
    connect(&navigator, &Navigator::pageAdded, this, [this](Page *page) { addWidget(page); });
    connect(&navigator, &Navigator::currentPageChanged, this, &RouterView::showPage);
}

void RouterView::showPage(Page *page) {
    if (page)
        setCurrentWidget(page);
}
