/*
 * Builds the start-up waiting page: a vertically centred column of the welcome header, a spinner
 * and the version text, wrapped in a scaffold. The content starts fully transparent and a property
 * animation raises its opacity effect from 0 to 1; a single-shot timer starts it fadeDelayMs after
 * construction. contentOpacity reads the effect's current value, so it reports 0 until that timer
 * fires.
 */
#include "features/login/preload_screen.h"

#include "data/session_providers.h"
#include "features/login/welcome_header.h"
#include "l10n/l10n.h"
#include "ui_kit/components/app_scaffold.h"
#include "ui_kit/components/app_spinner.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/components/app_title_bar.h"

#include <QGraphicsOpacityEffect>
#include <QTimer>
#include <QVBoxLayout>

PreloadScreen::PreloadScreen(ProviderContainer &container, QWidget *parent) : Page(parent), m_opacity(new QGraphicsOpacityEffect(this)) {
    setObjectName(QStringLiteral("PreloadScreen"));

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("preloadContent"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(25, 25, 25, 25);
    column->setSpacing(20);
    // The equal stretches above and below keep the header, spinner and version centred vertically,
    // whatever the page height.
    column->addStretch(1);
    column->addWidget(new WelcomeHeader);
    column->addWidget(new AppSpinner(36), 0, Qt::AlignHCenter);
    column->addWidget(new AppText(versionText(container.read(appSessionProvider)->appVersion),
                                  AppTextVariant::light, Qt::AlignCenter));
    column->addStretch(1);

    // Zero before the effect is attached, so the content never paints visible before the fade.
    m_opacity->setOpacity(0.0);
    content->setGraphicsEffect(m_opacity);
    m_fade.setTargetObject(m_opacity);
    m_fade.setPropertyName("opacity");
    m_fade.setStartValue(0.0);
    m_fade.setEndValue(1.0);
    m_fade.setDuration(fadeDurationMs);
    // With the page as context, the call is dropped if the page is destroyed within the 250 ms;
    // otherwise the fade runs 500 ms from 0 to 1.
    QTimer::singleShot(fadeDelayMs, this, [this] { m_fade.start(); });

    auto *scaffold = new AppScaffold(QString(), content);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold);
    retranslateWith(this, [scaffold] { scaffold->titleBar()->setTitle(tr("Log In")); });
}

qreal PreloadScreen::contentOpacity() const {
    return m_opacity->opacity();
}
