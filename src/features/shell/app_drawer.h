#pragma once

#include "models/current_user.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class DrawerEntry;
class DrawerHeader;
class QFrame;
class QVBoxLayout;

// The navigation drawer of the shell: slides over its parent from the left, above a dimmed
// barrier. It lists the home page and the sections the user may open, highlights the current
// page and ends with the logout entry. Escape or a click on the barrier closes it; the arrow
// keys, Home and End move between the entries.
class AppDrawer : public QWidget {
    Q_OBJECT
public:
    explicit AppDrawer(QWidget *parent);

    void open();
    void close();
    bool isOpen() const { return isVisible(); }

    void setUser(const std::optional<CurrentUser> &user);
    void setCurrentPath(const QString &path);

    DrawerHeader *header() const { return m_header; }
    // The entries of the places, home first (without logout).
    QList<DrawerEntry *> placeEntries() const;
    DrawerEntry *logoutEntry() const { return m_logout; }
    // The router path an entry leads to.
    static QString pathOf(const DrawerEntry *entry);

    static constexpr int panelWidth = 304;

signals:
    // An entry of another page than the current one was chosen; the drawer is already closed.
    void navigateRequested(const QString &path);
    void logoutRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Tab and the arrow keys stay among the drawer's entries while it is open.
    bool focusNextPrevChild(bool next) override;

private:
    void rebuildEntries();
    void choose(const QString &path);
    void layOut();

    QFrame *m_panel;
    DrawerHeader *m_header;
    QWidget *m_entries;
    QVBoxLayout *m_entriesLayout;
    DrawerEntry *m_logout;
    std::optional<CurrentUser> m_user;
    QString m_currentPath;
    QPointer<QWidget> m_focusBeforeOpening;
};
