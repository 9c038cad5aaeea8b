#pragma once

#include "features/shell/app_section.h"

#include <QWidget>

#include <optional>

class QHBoxLayout;
class QTabBar;

// The white strip under the title bar with a page's tabs: icon and bold label each, scrollable
// when they do not fit. On a window narrower than 600 the tabs start at the left with little
// padding; on a wider one they are centred.
class TabStrip : public QWidget {
    Q_OBJECT
public:
    explicit TabStrip(const QList<AppTab> &tabs, int initialIndex = 0, QWidget *parent = nullptr);

    int currentIndex() const;
    void setCurrentIndex(int index);
    int count() const;
    // The index of the tab with this label key; -1 when the strip has none.
    int indexOf(const QString &key) const;
    QTabBar *tabBar() const { return m_tabBar; }

    static constexpr int narrowWidth = 600;

signals:
    void currentChanged(int index);

private:
    void retranslate();
    void applyWidthClass(bool narrow);

    QList<AppTab> m_tabs;
    QTabBar *m_tabBar;
    QHBoxLayout *m_layout;
    std::optional<bool> m_narrow;
};
