/*
 * Builds the cockpit's news tab: a welcome row with the company name and logo above two equally
 * stretched cards. The row follows the auth state. It shows only when the user has a company name,
 * and the logo shows only when its text decodes to a loadable image. Each card watches its own
 * provider, so they load and fail separately. `reload` refreshes both lists but not the auth
 * state.
 */
#include "features/activities/whats_new_tab.h"

#include "data/activity_providers.h"
#include "features/activities/activity_list_card.h"
#include "features/activities/company_logo.h"
#include "features/login/auth_controller.h"
#include "l10n/l10n.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/lists/cockpit_list_card.h"
#include "ui_kit/support/debug_name.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

constexpr int whatsNewLogoHeight = 48;
constexpr int whatsNewLogoMaxWidth = 160;

} // namespace

WhatsNewTab::WhatsNewTab(ProviderContainer &container, QWidget *parent)
    : QWidget(parent), m_container(container), m_welcome(new QWidget), m_welcomeText(new AppText),
      m_company(new AppText(QString(), AppTextVariant::title)), m_logo(new QLabel),
      m_announcements(new CockpitListCard(QString(), QString(), CockpitListCard::Sizing::expand)),
      m_social(new CockpitListCard(QString(), QString(), CockpitListCard::Sizing::expand)) {
    DebugName::set(this, QStringLiteral("WhatsNewTab"));
    m_company->setObjectName(QStringLiteral("welcomeCompany"));
    m_logo->setObjectName(QStringLiteral("companyLogo"));
    auto *welcomeRow = new QHBoxLayout(m_welcome);
    welcomeRow->setContentsMargins(4, 0, 4, 0);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(m_welcomeText);
    texts->addWidget(m_company);
    welcomeRow->addLayout(texts, 1);
    welcomeRow->addWidget(m_logo, 0, Qt::AlignVCenter);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    layout->addWidget(m_welcome);
    // Both cards use stretch 1, so they split the room left under the welcome row evenly.
    layout->addWidget(m_announcements, 1);
    layout->addWidget(m_social, 1);

    container.watch(this, authControllerProvider, [this](const AuthState &state) {
        // With no user, or with an empty company name, the row is hidden and its texts are
        // cleared.
        const bool welcome = state.user && !state.user->clientCompanyName.isEmpty();
        m_welcome->setVisible(welcome);
        m_company->setText(welcome ? state.user->clientCompanyName : QString());
        QPixmap picture;
        // The logo is decoded only for a shown row, so a logo without a company name is never
        // loaded.
        const QByteArray bytes = welcome ? decodeCompanyLogo(state.user->clientCompanyLogo) : QByteArray();
        // Empty bytes, or bytes that do not load as an image, clear the label and hide it. No
        // stale picture is kept.
        if (!bytes.isEmpty() && picture.loadFromData(bytes)) {
            // Fits the logo in 160×48 while keeping its aspect ratio. For example, 400×100 becomes
            // 160×40, and 200×200 becomes 48×48.
            m_logo->setPixmap(picture.scaled(whatsNewLogoMaxWidth, whatsNewLogoHeight, Qt::KeepAspectRatio,
                                             Qt::SmoothTransformation));
            m_logo->show();
        } else {
            m_logo->clear();
            m_logo->hide();
        }
    });
    container.watch(this, announcementsProvider,
                    [this](const AsyncValue<ActivityList> &value) { showActivities(m_announcements, m_container, value); });
    container.watch(this, socialProvider,
                    [this](const AsyncValue<ActivityList> &value) { showActivities(m_social, m_container, value); });
    retranslateWith(this, [this] {
        m_welcomeText->setText(tr("Welcome to"));
        m_announcements->setCardTitle(tr("Announcements - Latest items"));
        m_announcements->setEmptyText(tr("No entries."));
        m_social->setCardTitle(tr("Social contributions"));
        m_social->setEmptyText(tr("No entries."));
    });
}

void WhatsNewTab::reload() {
    m_container.invalidate(announcementsProvider);
    m_container.invalidate(socialProvider);
}
