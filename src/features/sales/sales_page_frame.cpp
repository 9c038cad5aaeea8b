#include "features/sales/sales_page_frame.h"

#include "features/login/auth_controller.h"
#include "features/planotime/plano_time_bottom_bar.h"
#include "l10n/l10n.h"
#include "navigation/page.h"
#include "ui_kit/components/app_scaffold.h"
#include "ui_kit/components/app_title_bar.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/material_icons.h"

#include <QCoreApplication>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

SalesPageFrame buildSalesPageFrame(Page *page, QWidget *body) {
    SalesPageFrame frame;
    frame.scaffold = new AppScaffold(QString(), body);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame.scaffold);
    frame.back = frame.scaffold->titleBar()->setLeadingButton(MaterialIcons::arrow_back, QString());
    QObject::connect(frame.back, &QToolButton::clicked, page, &Page::dismiss);
    QToolButton *back = frame.back;
    retranslateWith(back, [back] {
        const QString label = QCoreApplication::translate("SalesPageFrame", "Back");
        back->setAccessibleName(label);
        back->setToolTip(label);
        DebugName::set(back, debugLabel("IconButton", label));
    });
    return frame;
}

void followPlanoTimeRight(Page *page, ProviderContainer &container, AppScaffold *scaffold) {
    auto bar = std::make_shared<QPointer<PlanoTimeBottomBar>>();
    container.watch(page, authControllerProvider, [&container, scaffold, bar](const AuthState &state) {
        const bool allowed = state.user && state.user->allowPlanoTime;
        if (allowed == !bar->isNull())
            return;
        *bar = allowed ? new PlanoTimeBottomBar(container) : nullptr;
        scaffold->setBottomBar(bar->data());
    });
}
