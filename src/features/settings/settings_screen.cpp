#include "features/settings/settings_screen.h"

#include "features/shell/tab_pages.h"
#include "l10n/l10n.h"
#include "ui_kit/components/app_scaffold.h"
#include "ui_kit/components/app_title_bar.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/material_icons.h"

#include <QToolButton>
#include <QVBoxLayout>

SettingsScreen::SettingsScreen(ProviderContainer &container, QWidget *parent)
    : Page(parent), m_container(container), m_scaffold(new AppScaffold(QString(), new TabPlaceholder)) {
    setObjectName(QStringLiteral("SettingsScreen"));
    DebugName::set(this, QStringLiteral("SettingsScreen"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scaffold);
    m_back = m_scaffold->titleBar()->setLeadingButton(MaterialIcons::arrow_back, QString());
    connect(m_back, &QToolButton::clicked, this, &Page::dismiss);
    retranslateWith(this, [this] {
        m_scaffold->titleBar()->setTitle(tr("Settings"));
        const QString back = tr("Back");
        m_back->setAccessibleName(back);
        m_back->setToolTip(back);
        DebugName::set(m_back, debugLabel("IconButton", back));
    });
}
