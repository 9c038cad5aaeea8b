/*
 * Builds the frame of pushed sales pages: a scaffold filling the page, with a back button that
 * dismisses it. Detail pages also get a scrolling card of limited width and a bottom
 * time-recording bar that follows the signed-in user's right. The last two helpers lay out the
 * card's contents.
 */
#include "features/sales/sales_page_frame.h"

#include "features/login/auth_controller.h"
#include "features/planotime/plano_time_bottom_bar.h"
#include "l10n/l10n.h"
#include "navigation/page.h"
#include "ui_kit/components/app_container_with_title.h"
#include "ui_kit/components/app_scaffold.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/components/app_title_bar.h"
#include "ui_kit/components/icon_label.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

SalesPageFrame buildSalesPageFrame(Page *page, QWidget *body) {
    SalesPageFrame frame;
    frame.scaffold = new AppScaffold(QString(), body);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame.scaffold);
    frame.back = frame.scaffold->titleBar()->setLeadingButton(MaterialIcons::arrow_back, QString());
    // The page is the connection's context, so the connection ends when the page is destroyed.
    QObject::connect(frame.back, &QToolButton::clicked, page, &Page::dismiss);
    QToolButton *back = frame.back;
    // Set through retranslateWith, so the accessible name, tool tip and debug name follow a
    // language switch. The lambda captures the button pointer, since the frame is returned by
    // value.
    retranslateWith(back, [back] {
        const QString label = QCoreApplication::translate("SalesPageFrame", "Back");
        back->setAccessibleName(label);
        back->setToolTip(label);
        DebugName::set(back, debugLabel("IconButton", label));
    });
    return frame;
}

SalesPageFrame buildSalesDetailFrame(Page *page, ProviderContainer &container, QWidget *cardBody) {
    auto *card = new AppContainerWithTitle(QString(), cardBody);
    // Capped at 900, so once the card is that wide placeInSalesPageScroll leaves the rest of the
    // width free on the right.
    card->setMaximumWidth(900);
    auto *scroll = new QScrollArea;
    placeInSalesPageScroll(scroll, card, 12);
    SalesPageFrame frame = buildSalesPageFrame(page, scroll);
    frame.card = card;
    followPlanoTimeRight(page, container, frame.scaffold);
    return frame;
}

void followPlanoTimeRight(Page *page, ProviderContainer &container, AppScaffold *scaffold) {
    // The QPointer is shared by every call of the watcher, and it becomes null if the bar is
    // destroyed elsewhere, which the check below then treats as no bar.
    auto bar = std::make_shared<QPointer<PlanoTimeBottomBar>>();
    // The container is captured by reference, so it must outlive the page this watch is tied to.
    container.watch(page, authControllerProvider, [&container, scaffold, bar](const AuthState &state) {
        const bool allowed = state.user && state.user->allowPlanoTime;
        // Acts only when the right and the bar's presence disagree. A granted right with no bar
        // creates one; a revoked right with a bar hands null to the scaffold. A repeated state
        // does nothing.
        if (allowed == !bar->isNull())
            return;
        *bar = allowed ? new PlanoTimeBottomBar(container) : nullptr;
        scaffold->setBottomBar(bar->data());
    });
}

void placeInSalesPageScroll(QScrollArea *scroll, QWidget *column, int margin) {
    // Expanding lets the column grow up to its maximum width; past that, the zero stretch beside
    // it takes the extra width, and the stretch below keeps the column at the top.
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *content = new QWidget;
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(margin, margin, margin, margin);
    auto *limited = new QHBoxLayout;
    limited->addWidget(column, 1);
    limited->addStretch(0);
    contentLayout->addLayout(limited);
    contentLayout->addStretch(1);
    // A resizable widget follows the viewport's width, so the column widens with the window
    // instead of keeping its size hint.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
}

QVBoxLayout *addSalesDetailHead(QVBoxLayout *lines, MaterialIcon icon, const QString &number) {
    auto *head = new QHBoxLayout;
    head->setSpacing(12);
    head->addWidget(new IconLabel(icon, 32, BrantelColors::accent), 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    if (!number.trimmed().isEmpty()) {
        auto *bold = new AppText(number);
        QFont font = bold->font();
        font.setBold(true);
        bold->setFont(font);
        texts->addWidget(bold);
    }
    head->addLayout(texts, 1);
    lines->addLayout(head);
    // Returns the inner text column, not the head row, so the caller's lines sit under the number,
    // beside the icon.
    return texts;
}
