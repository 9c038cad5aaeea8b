#include "ui_kit/components/app_scaffold.h"

#include "ui_kit/components/app_title_bar.h"

#include <QVBoxLayout>

AppScaffold::AppScaffold(const QString &title, QWidget *body, QWidget *parent)
    : ThemedFrame(PanelLooks::page(), parent), m_titleBar(new AppTitleBar(title)), m_layout(new QVBoxLayout(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_titleBar);
    setBody(body ? body : new QWidget);
}

void AppScaffold::setBody(QWidget *body) {
    if (m_body) {
        // The layout hands back the old body's item and no longer owns it.
        delete m_layout->replaceWidget(m_body, body);
        delete m_body;
    } else {
        m_layout->insertWidget(1, body, 1);
    }
    m_body = body;
}

void AppScaffold::setBottomBar(QWidget *bar) {
    delete m_bottomBar;
    m_bottomBar = bar;
    if (bar)
        m_layout->addWidget(bar);
}
