/*
 * Wraps a service editor's form in a frame. The form sits in a frameless scroll area inside an
 * AppScaffold with the primary and cancel buttons in its bottom bar, and the scaffold fills the
 * page. The back button and Cancel call Page::dismiss, while the primary button and the Save
 * shortcut call onPrimary. The scaffold is returned so the caller can set the title.
 */
#include "features/service/service_form_frame.h"

#include "l10n/l10n.h"
#include "navigation/page.h"
#include "ui_kit/components/app_bottom_action_bar.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/components/app_scaffold.h"
#include "ui_kit/components/app_secondary_button.h"
#include "ui_kit/components/app_title_bar.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/material_icons.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QScrollArea>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

AppScaffold *buildServiceFormFrame(Page *page, QWidget *form, AppPrimaryButton *primary, AppSecondaryButton *cancel,
                                   std::function<void()> onPrimary) {
    auto *scroll = new QScrollArea;
    // A resizable scroll widget stretches the form to the visible width and scrolls only
    // vertically when it is taller.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(form);
    auto *scaffold = new AppScaffold(QString(), scroll);
    scaffold->setBottomBar(new AppBottomActionBar({primary, cancel}, 0.5));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold);
    QToolButton *back = scaffold->titleBar()->setLeadingButton(MaterialIcons::arrow_back, QString());
    QObject::connect(back, &QToolButton::clicked, page, &Page::dismiss);
    QObject::connect(cancel, &QPushButton::clicked, page, &Page::dismiss);
    // onPrimary is copied into this connection before it is moved into the shortcut's. Swapping
    // the two would leave this one with an empty function.
    QObject::connect(primary, &QPushButton::clicked, page, onPrimary);
    auto *primaryKey = new QShortcut(QKeySequence::Save, page);
    // The shortcut fires only while focus is inside the page, so a Save pressed on another page of
    // the stack does not reach this one.
    primaryKey->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(primaryKey, &QShortcut::activated, page, std::move(onPrimary));
    // The Back label is set through retranslateWith, so its tooltip, accessible name and debug
    // name share one translated text.
    retranslateWith(back, [back] {
        const QString label = QCoreApplication::translate("ServiceFormFrame", "Back");
        back->setAccessibleName(label);
        back->setToolTip(label);
        DebugName::set(back, debugLabel("IconButton", label));
    });
    return scaffold;
}
