#pragma once

#include "ui_kit/theme/themed_frame.h"

class AppTitleBar;
class QVBoxLayout;

// A page with the title bar, the body (on the page background) and an optional bar at the
// bottom. Tab walks them in that order, round and round, whatever order their widgets were made
// in: a page adds title actions after its body, a body fills itself after a load.
class AppScaffold : public ThemedFrame {
    Q_OBJECT
public:
    AppScaffold(const QString &title, QWidget *body, QWidget *parent = nullptr);

    AppTitleBar *titleBar() const { return m_titleBar; }
    QWidget *body() const { return m_body; }
    void setBody(QWidget *body);
    void setBottomBar(QWidget *bar);

protected:
    bool focusNextPrevChild(bool next) override;

private:
    AppTitleBar *m_titleBar;
    QVBoxLayout *m_layout;
    QWidget *m_body = nullptr;
    QWidget *m_bottomBar = nullptr;
};
