/*
 * Puts a search row, an optional header and a list into one panel and rearranges them as the
 * window width crosses gridBreakpoint. When wide, the search row, a header line and the list share
 * one box that takes the stretch. When narrow, the list sits below the box with spacing, has no
 * vertical scroll bar and gets an edge fade. The box is a card frame without a title and a titled
 * container with one. orderHeaderFocus rebuilds the Tab chain whenever a header is set or the
 * panel is shown.
 */
#include "ui_kit/panels/app_search_list_panel.h"

#include "ui_kit/components/app_container_with_title.h"
#include "ui_kit/grid/app_data_grid.h"
#include "ui_kit/grid/app_grid_header.h"
#include "ui_kit/lists/app_search_row.h"
#include "ui_kit/lists/edge_fade.h"
#include "ui_kit/lists/lazy_list_view.h"
#include "ui_kit/support/window_width_watch.h"
#include "ui_kit/theme/themed_frame.h"

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int searchPadding = 8;
constexpr int listSpacing = 8;
constexpr int cardFadeWidth = 12;

bool isTabStop(const QWidget *widget) {
    // A widget with a focus proxy hands Tab to the proxy, so only the proxy counts as a stop.
    return (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy();
}

// The controls of `root` (itself included) that Tab stops at, in focus order; a subtree lies in
// one piece in the focus chain.
QList<QWidget *> tabStopsOf(QWidget *root) {
    QList<QWidget *> stops;
    // The walk ends at the first widget outside root, so a subtree split across the chain would
    // lose its later stops.
    for (QWidget *widget = root; widget == root || root->isAncestorOf(widget); widget = widget->nextInFocusChain()) {
        if (isTabStop(widget))
            stops.append(widget);
    }
    return stops;
}

// A grid scrolls through its inner view. Other lists are a scroll area themselves or contain one.
// The result is null when none is found, and arrange then leaves scroll bars and fades alone.
QAbstractScrollArea *scrollAreaOf(QWidget *list) {
    if (auto *grid = qobject_cast<AppDataGrid *>(list))
        return grid->view();
    if (auto *area = qobject_cast<QAbstractScrollArea *>(list))
        return area;
    return list->findChild<QAbstractScrollArea *>();
}

} // namespace

AppSearchListPanel::AppSearchListPanel(AppSearchRow *search, QWidget *list, const QString &title,
                                       QWidget *parent)
    : QWidget(parent), m_search(search), m_searchHolder(new QWidget), m_list(list),
      m_scrollArea(scrollAreaOf(list)), m_grid(qobject_cast<AppDataGrid *>(list) != nullptr),
      m_layout(new QVBoxLayout(this)), m_window(new WindowWidthWatch(this)) {
    auto *searchLayout = new QVBoxLayout(m_searchHolder);
    searchLayout->setContentsMargins(searchPadding, searchPadding, searchPadding, searchPadding);
    searchLayout->addWidget(search);

    auto *body = new QWidget;
    m_boxLayout = new QVBoxLayout(body);
    m_boxLayout->setContentsMargins(0, 0, 0, 0);
    m_boxLayout->setSpacing(0);
    // A header line is created only for a titled box, so the card variant never shows one.
    if (title.isEmpty()) {
        m_box = new ThemedFrame(PanelLooks::card());
        m_box->setObjectName(QStringLiteral("searchListFrame"));
        auto *frameLayout = new QVBoxLayout(m_box);
        // Inside the frame's hairline.
        frameLayout->setContentsMargins(1, 1, 1, 1);
        frameLayout->addWidget(body);
    } else {
        m_box = new AppContainerWithTitle(title, body, 0, AppContainerWithTitle::Sizing::expand);
        m_headerLine = new AppGridHeaderLine;
    }
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_box);
    if (auto *grid = qobject_cast<AppDataGrid *>(list))
        grid->setInSearchPanel(true);
    connect(m_window, &WindowWidthWatch::widthChanged, this,
            [this](int width) { arrange(width >= gridBreakpoint); });
    arrange(isWide());
}

void AppSearchListPanel::setHeader(QWidget *header) {
    if (header == m_header)
        return;
    // The old header is deleted even when the new one is null, so the panel owns each header it
    // receives.
    delete m_header;
    m_header = header;
    if (!header)
        return;
    m_boxLayout->insertWidget(0, header);
    header->show();
    orderHeaderFocus();
}

void AppSearchListPanel::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Only inside its window does the panel have a control before it to line the chain up after.
    orderHeaderFocus();
}

// A header that came later joined the end of the focus chain: Tab should reach it right after the
// control before the panel, then the search row, then the list.
void AppSearchListPanel::orderHeaderFocus() {
    if (!m_header)
        return;
    QWidget *first = m_search->lineEdit();
    QWidget *before = first->previousInFocusChain();
    // Steps back from the search field, past the panel's own widgets and widgets that are not
    // stops, to the last stop before the panel. Arriving back at the field means there is none,
    // and the order is left unchanged.
    while (before != first && (isAncestorOf(before) || !isTabStop(before)))
        before = before->previousInFocusChain();
    QList<QWidget *> order = tabStopsOf(m_header);
    if (order.isEmpty() || before == first)
        return;
    order.prepend(before);
    // The resulting order runs: the control before the panel, the header's stops, the field, the
    // search and clear buttons, then the list's first stop.
    order += {first, m_search->searchButton(), m_search->clearButton()};
    if (const QList<QWidget *> listStops = tabStopsOf(m_list); !listStops.isEmpty())
        order += listStops.first();
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

void AppSearchListPanel::setTitle(const QString &title) {
    if (auto *titled = qobject_cast<AppContainerWithTitle *>(m_box))
        titled->setTitle(title);
}

bool AppSearchListPanel::isWide() const {
    return m_window->width() >= gridBreakpoint;
}

void AppSearchListPanel::arrange(bool wide) {
    if (m_wide == wide)
        return;
    m_wide = wide;
    // Every movable widget leaves both layouts first, so each arrangement re-adds them in a fixed
    // order wherever they were before.
    m_boxLayout->removeWidget(m_searchHolder);
    m_boxLayout->removeWidget(m_list);
    m_layout->removeWidget(m_list);
    if (m_headerLine)
        m_boxLayout->removeWidget(m_headerLine);
    // The header, when there is one, keeps the first place in the box.
    m_boxLayout->addWidget(m_searchHolder);
    if (wide) {
        if (m_headerLine) {
            m_boxLayout->addWidget(m_headerLine);
            m_headerLine->show();
        }
        m_boxLayout->addWidget(m_list, 1);
        // Wide, the box holds the list and takes the stretch. Narrow, the list takes it outside,
        // and the box keeps only its preferred height.
        m_layout->setStretchFactor(m_box, 1);
        m_layout->setSpacing(0);
        m_box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    } else {
        if (m_headerLine)
            m_headerLine->hide();
        m_layout->setSpacing(listSpacing);
        m_layout->addWidget(m_list, 1);
        m_layout->setStretchFactor(m_box, 0);
        m_box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    }
    m_list->show();
    // In both arrangements, the list follows the clear button in the Tab chain.
    setTabOrder(m_search->clearButton(), m_list);
    if (m_scrollArea) {
        m_scrollArea->setVerticalScrollBarPolicy(wide ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        // The fade is rebuilt on every switch. Grids pass cardFadeWidth, other lists 0.
        delete m_fade;
        if (!wide)
            m_fade = new EdgeFade(m_scrollArea, m_grid ? cardFadeWidth : 0);
    }
}
