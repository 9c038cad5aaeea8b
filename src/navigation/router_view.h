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

private:
    void showPage(Page *page);

    QPointer<Navigator> m_navigator;
};
