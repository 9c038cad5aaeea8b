#pragma once

#include "navigation/reloadable.h"
#include "platform/providers/providers.h"

#include <QWidget>

class AppText;
class CockpitListCard;
class QLabel;

// The business cockpit's news: a welcome to the user's company with its logo, the latest
// announcements and circulars, and the newest social contributions.
class WhatsNewTab : public QWidget, public Reloadable {
    Q_OBJECT
public:
    explicit WhatsNewTab(ProviderContainer &container, QWidget *parent = nullptr);

    void reload() override;

    QWidget *welcomeRow() const { return m_welcome; }
    QLabel *logo() const { return m_logo; }
    CockpitListCard *announcementsCard() const { return m_announcements; }
    CockpitListCard *socialCard() const { return m_social; }

private:
    ProviderContainer &m_container;
    QWidget *m_welcome;
    AppText *m_welcomeText;
    AppText *m_company;
    QLabel *m_logo;
    CockpitListCard *m_announcements;
    CockpitListCard *m_social;
};
