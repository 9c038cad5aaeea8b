#pragma once

// The page of one contact: the information card with its actions (edit, parent company, call,
// e-mail, map, statistics) and, for a stored contact, the tabs of its persons, activities,
// opportunities, offers and jobs. The floating button creates a record of the shown tab's kind
// (none on the jobs tab); the lists it affects reload once the record was stored.

#include "features/contacts/contact_tabs.h"
#include "models/contact.h"
#include "navigation/page.h"
#include "platform/providers/providers.h"

#include <QList>

#include <qcoro/qcorotask.h>

class AppFloatingActionButton;
class AppScaffold;
class ContactHeaderCard;
class ContactRecordsView;
class ContactTabStrip;
class QStackedWidget;
class QVBoxLayout;

class ContactDetailPage : public Page {
    Q_OBJECT
public:
    ContactDetailPage(ProviderContainer &container, Contact contact, QWidget *parent = nullptr);

    const Contact &contact() const { return m_contact; }
    AppScaffold *scaffold() const { return m_scaffold; }
    ContactHeaderCard *card() const { return m_card; }
    // Null when the contact has no tabs.
    ContactTabStrip *tabStrip() const { return m_strip; }
    const QList<ContactTabKind> &tabKinds() const { return m_kinds; }
    // The shown tab's content; null without tabs.
    ContactRecordsView *currentTab() const;
    // Null on the jobs tab and without tabs.
    AppFloatingActionButton *floatingAction() const { return m_fab; }

    // The actions, each resuming once what it opened has closed.
    QCoro::Task<> edit();
    QCoro::Task<> openParent();
    QCoro::Task<> call();
    QCoro::Task<> mail();
    QCoro::Task<> showMap();
    QCoro::Task<> openStatistics();
    QCoro::Task<> dial(QString number);
    QCoro::Task<> createForCurrentTab();

private:
    void retranslate();
    void buildCard();
    void selectTab(int index);
    void placeFloatingAction();
    QCoro::Task<> addPerson();
    QCoro::Task<> chooseActivity();
    QCoro::Task<> startActivity(qint64 typeKey, QString phoneNumber);
    QCoro::Task<> newOpportunity();
    QCoro::Task<> offerActions();
    QCoro::Task<> createFrameworkOffer();
    void openAddress(const QUrl &url);

    ProviderContainer &m_container;
    Contact m_contact;
    AppScaffold *m_scaffold;
    QVBoxLayout *m_bodyLayout;
    ContactHeaderCard *m_card = nullptr;
    QWidget *m_tabArea = nullptr;
    ContactTabStrip *m_strip = nullptr;
    QStackedWidget *m_tabStack = nullptr;
    QList<ContactTabKind> m_kinds;
    QList<ContactRecordsView *> m_tabs;
    AppFloatingActionButton *m_fab = nullptr;
    bool m_callNote = false;
};
