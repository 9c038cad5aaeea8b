#include "features/home/dashboard_view.h"

#include "features/home/greeting.h"
#include "features/login/auth_controller.h"
#include "l10n/l10n.h"
#include "models/clock.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/support/debug_name.h"

#include <QScrollArea>
#include <QVBoxLayout>

DashboardView::DashboardView(QWidget *parent) : QWidget(parent), m_greeting(new AppHeading) {
    m_greeting->setObjectName(QStringLiteral("greeting"));
    DebugName::set(m_greeting, QStringLiteral("DashboardGreeting"));
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *content = new QWidget;
    auto *items = new QVBoxLayout(content);
    items->setContentsMargins(16, 16, 16, 16);
    items->setSpacing(16);
    items->addWidget(m_greeting);
    items->addStretch(1);
    scroll->setWidget(content);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    watch(this, authControllerProvider, [this](const AuthState &state) {
        m_fullName = state.user ? state.user->fullName : QString();
        updateGreeting();
    });
    retranslateWith(this, [this] { updateGreeting(); });
}

QString DashboardView::greetingText() const { return m_greeting->text(); }

void DashboardView::showEvent(QShowEvent *event) {
    // The time of day may have moved on since the page was built.
    updateGreeting();
    QWidget::showEvent(event);
}

void DashboardView::updateGreeting() {
    m_greeting->setText(greeting(Clock::now().time(), m_fullName));
}
