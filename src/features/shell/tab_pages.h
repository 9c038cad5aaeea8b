#pragma once

#include "features/shell/app_section.h"

#include <QStackedWidget>

// The contents of a page's tabs. A tab's view is built the first time the tab is shown, so a
// page opens without loading what the user does not look at; a tab without a view shows the
// placeholder.
class TabPages : public QStackedWidget {
    Q_OBJECT
public:
    explicit TabPages(const QList<AppTab> &tabs, int initialIndex = 0, QWidget *parent = nullptr);

    void showTab(int index);
    // The content of the shown tab; null before any is built.
    QWidget *currentView() const;

private:
    QList<AppTab> m_tabs;
    QList<QWidget *> m_views;
};

// What a tab without content shows: the module-unavailable text at the top left.
class TabPlaceholder : public QWidget {
    Q_OBJECT
public:
    explicit TabPlaceholder(QWidget *parent = nullptr);
};
