/*
 * Builds a tab row over a hairline over a stack of pages and keeps tab i and page i in step.
 * addTab appends to both, and the tab bar's currentChanged switches the stack and is then
 * re-emitted as the panel's own signal. Labels are stored unescaped in m_texts, so tabText returns
 * what the screen set while the bar shows an escaped copy.
 */
#include "ui_kit/panels/app_tabbed_list_panel.h"

#include "ui_kit/grid/app_grid_header.h"
#include "ui_kit/theme/brantel_colors.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

AppTabbedListPanel::AppTabbedListPanel(QWidget *parent)
    : QWidget(parent), m_tabBar(new QTabBar), m_pages(new QStackedWidget) {
    // Tabs keep their natural width and full labels. When the row is too narrow, the bar scrolls
    // instead of shrinking or eliding them.
    m_tabBar->setExpanding(false);
    m_tabBar->setDrawBase(false);
    m_tabBar->setUsesScrollButtons(true);
    m_tabBar->setElideMode(Qt::ElideNone);
    m_tabBar->setFocusPolicy(Qt::StrongFocus);
    // Focus given to the panel goes to the tab bar, so Tab lands on the tabs.
    setFocusProxy(m_tabBar);

    auto *row = new QWidget;
    // The row fills its own background, so the empty stretch right of the tabs is surface-coloured
    // too.
    row->setAutoFillBackground(true);
    QPalette white = row->palette();
    white.setColor(QPalette::Window, BrantelColors::surface);
    row->setPalette(white);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addWidget(m_tabBar);
    rowLayout->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(row);
    layout->addWidget(new AppGridHeaderLine);
    layout->addWidget(m_pages, 1);

    // The stack switches before the signal goes out, so a slot on currentChanged already finds the
    // new page current.
    connect(m_tabBar, &QTabBar::currentChanged, this, [this](int index) {
        m_pages->setCurrentIndex(index);
        emit currentChanged(index);
    });
}

int AppTabbedListPanel::addTab(QWidget *content, const QString &text) {
    // The page first: adding the first tab makes it current at once.
    m_pages->addWidget(content);
    // m_texts grows before the tab is added, so the range check in setTabText accepts the new
    // index.
    m_texts.append(QString());
    const int index = m_tabBar->addTab(QString());
    setTabText(index, text);
    return index;
}

void AppTabbedListPanel::setTabText(int index, const QString &text) {
    // An out-of-range index is ignored.
    if (index < 0 || index >= m_texts.size())
        return;
    m_texts[index] = text;
    // A single '&' would mark a shortcut letter ("Termine & Aufgaben").
    m_tabBar->setTabText(index, QString(text).replace(u'&', QStringLiteral("&&")));
    // Screen readers get the unescaped label.
    m_tabBar->setAccessibleTabName(index, text);
}

QString AppTabbedListPanel::tabText(int index) const {
    // value() gives an empty string for an index out of range.
    return m_texts.value(index);
}

int AppTabbedListPanel::count() const {
    return m_tabBar->count();
}

int AppTabbedListPanel::currentIndex() const {
    return m_tabBar->currentIndex();
}

void AppTabbedListPanel::setCurrentIndex(int index) {
    m_tabBar->setCurrentIndex(index);
}

QWidget *AppTabbedListPanel::content(int index) const {
    return m_pages->widget(index);
}
