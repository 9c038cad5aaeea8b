/*
 * Centres a 22-pixel spinner inside a 16-pixel margin and sets the accessible name through
 * retranslateWith.
 */
#include "ui_kit/components/app_loading.h"

#include "l10n/l10n.h"
#include "ui_kit/components/app_spinner.h"

#include <QVBoxLayout>

AppLoading::AppLoading(QWidget *parent) : QWidget(parent) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(new AppSpinner(22), 0, Qt::AlignCenter);
    retranslateWith(this, [this] { setAccessibleName(tr("Loading")); });
}
