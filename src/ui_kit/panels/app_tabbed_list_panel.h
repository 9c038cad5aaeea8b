#pragma once

// A list area with a row of tabs above it. Each tab has its own content, built by the screen and
// handed over with the tab (typically a LazyListView or an AppDataGrid); only the current tab's
// content shows, and each keeps its scroll position while another is shown. Contents are built
// at once but a lazy list builds rows only once it is shown; a screen that loads a tab's data
// only when it is chosen does so on currentChanged.
//
// The tabs sit at the left on white over a hairline, in the theme's tab look: grey labels, the
// current one in dark orange and underlined. Tab reaches the tab row (the panel's focus proxy),
// Left and Right move between tabs, and every tab carries its label as accessible name.
//
//     auto *panel = new AppTabbedListPanel;
//     panel->addTab(openJobs);
//     panel->addTab(doneJobs);
//     retranslateWith(panel, [panel] {
//         panel->setTabText(0, tr("Open"));
//         panel->setTabText(1, tr("Done"));
//     });
//     connect(panel, &AppTabbedListPanel::currentChanged, this, [this](int tab) { load(tab); });

#include <QStringList>
#include <QWidget>

class QStackedWidget;
class QTabBar;

class AppTabbedListPanel : public QWidget {
    Q_OBJECT
public:
    explicit AppTabbedListPanel(QWidget *parent = nullptr);

    // Adds a tab showing `content` (the panel takes it); returns the tab's index. The first tab
    // added becomes current.
    int addTab(QWidget *content, const QString &text = {});
    // The tab's label, for the screen's retranslate function.
    void setTabText(int index, const QString &text);
    QString tabText(int index) const;
    int count() const;

    int currentIndex() const;
    void setCurrentIndex(int index);
    QWidget *content(int index) const;

    QTabBar *tabBar() const { return m_tabBar; }

signals:
    void currentChanged(int index);

private:
    QTabBar *m_tabBar;
    QStackedWidget *m_pages;
    QStringList m_texts;
};
