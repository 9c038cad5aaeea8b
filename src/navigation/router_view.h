#pragma once

#include "navigation/navigator.h"

#include <QPointer>
#include <QStackedWidget>

// Hosts the navigator's pages and shows the top one; pages below keep their state while covered.
class RouterView : public QStackedWidget {
    Q_OBJECT
public:
    explicit RouterView(Navigator &navigator, QWidget *parent = nullptr);
    ~RouterView() override;

    Navigator *navigator() const { return m_navigator; }

protected:
    // Escape goes back when the page shown did not take it.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showPage(Page *page);

    QPointer<Navigator> m_navigator;
};
