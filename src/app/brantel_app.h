#pragma once

#include <QStringList>
#include <QWidget>

// The app's root view: everything the user sees lives inside it.
class BrantelApp : public QWidget {
    Q_OBJECT
public:
    explicit BrantelApp(QStringList arguments, QWidget *parent = nullptr);

    const QStringList &arguments() const { return m_arguments; }

    // The host's top-level window was minimised or restored (a child view cannot see that).
    void setHostWindowMinimized(bool minimized) { emit hostWindowMinimizedChanged(minimized); }

signals:
    void hostWindowMinimizedChanged(bool minimized);

private:
    QStringList m_arguments;
};
