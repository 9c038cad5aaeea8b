/*
 * Stacks a centred, wrapping welcome line above a fixed-height logo label. The logo pixmap is
 * rendered in the constructor and again on every show. showLogo skips the render when the current
 * pixmap already carries the widget's pixel ratio, so only a move to a screen of another ratio
 * redraws it. versionText builds the version caption by plain concatenation.
 */
#include "features/login/welcome_header.h"

#include "l10n/l10n.h"
#include "ui_kit/theme/app_logo.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/text_look.h"

#include <QLabel>
#include <QVBoxLayout>

WelcomeHeader::WelcomeHeader(QWidget *parent)
    : QWidget(parent), m_welcome(new QLabel(this)), m_logo(new QLabel(this)) {
    m_welcome->setObjectName(QStringLiteral("welcomeText"));
    m_welcome->setAlignment(Qt::AlignCenter);
    m_welcome->setWordWrap(true);
    setTextLook(m_welcome, 22, QFont::Normal, BrantelColors::darkText);
    m_logo->setObjectName(QStringLiteral("appLogo"));
    m_logo->setAlignment(Qt::AlignCenter);
    // The label keeps logoHeight whether or not a pixmap is set yet.
    m_logo->setFixedHeight(logoHeight);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(m_welcome);
    layout->addWidget(m_logo);
    // This first render uses whatever ratio the widget reports before it is shown; showEvent
    // renders again if the real screen differs.
    showLogo();

    retranslateWith(this, [this] {
        m_welcome->setText(tr("Welcome to"));
        m_logo->setAccessibleName(QStringLiteral("Brantel Mobile"));
    });
}

void WelcomeHeader::showEvent(QShowEvent *event) {
    showLogo();
    QWidget::showEvent(event);
}

void WelcomeHeader::showLogo() {
    // Scaling the logo is the costliest step of the first frame; do it again only for a screen
    // of another pixel ratio.
    const qreal ratio = devicePixelRatioF();
    // For example, a stored pixmap at ratio 2.0 on a 2.0 screen returns here; the same pixmap on a
    // 1.0 screen is rendered anew.
    if (!m_logo->pixmap().isNull() && qFuzzyCompare(m_logo->pixmap().devicePixelRatio(), ratio))
        return;
    m_logo->setPixmap(appLogo(logoHeight, ratio));
}

// The prefix is a fixed string and does not go through tr.
QString versionText(const QString &appVersion) {
    return QStringLiteral("Version: ") + appVersion;
}
