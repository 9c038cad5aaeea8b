/*
 * Builds the page of one contact. The top is a header card whose buttons start coroutine actions.
 * When contactTabsOf gives any tabs, a second card holds a tab strip over a stack of record lists
 * that are built on first use, plus a floating button for the shown tab. Tab slots start as empty
 * placeholder widgets and null entries in m_tabs; selectTab swaps in the real view the first time
 * a tab is chosen and then rebuilds the floating button. Actions run detached. Those that push
 * another page reload the affected list's provider only when the result reports the record stored,
 * and edit also checks that this page still exists.
 */
#include "features/contacts/contact_detail_page.h"

#include "data/activity_providers.h"
#include "data/contact_providers.h"
#include "data/preference_flag.h"
#include "data/storage_providers.h"
#include "data/url_launcher_provider.h"
#include "features/activities/activity_detail_page.h"
#include "features/contacts/contact_action_button.h"
#include "features/contacts/contact_activity.h"
#include "features/contacts/contact_edit_page.h"
#include "features/contacts/contact_header_card.h"
#include "features/contacts/contact_records_view.h"
#include "features/contacts/contact_session_reset.h"
#include "features/contacts/contact_statistics_page.h"
#include "features/contacts/contact_tab_strip.h"
#include "features/contacts/open_contact_by_guid.h"
#include "features/records/contact_texts.h"
#include "features/sales/offer_wizard_page.h"
#include "features/sales/opportunity_edit_page.h"
#include "features/sales/sales_page_frame.h"
#include "infrastructure/links/contact_addresses.h"
#include "l10n/l10n.h"
#include "models/opportunity.h"
#include "models/uuid.h"
#include "navigation/navigator.h"
#include "platform/async/object_guard.h"
#include "platform/async/start_detached.h"
#include "ui_kit/components/app_card.h"
#include "ui_kit/components/app_floating_action_button.h"
#include "ui_kit/components/app_scaffold.h"
#include "ui_kit/components/app_snackbar.h"
#include "ui_kit/components/app_title_bar.h"
#include "ui_kit/dialogs/app_action_dialog.h"
#include "ui_kit/dialogs/app_action_sheet.h"
#include "ui_kit/theme/material_icons.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Floating button icon per tab kind; nullopt on the jobs tab tells placeFloatingAction to show no
// button.
std::optional<MaterialIcon> contactFloatingIcon(ContactTabKind kind) {
    switch (kind) {
    case ContactTabKind::persons:
        return MaterialIcons::person_add;
    case ContactTabKind::activities:
        return MaterialIcons::add_comment;
    case ContactTabKind::opportunities:
        return MaterialIcons::add_business;
    case ContactTabKind::offers:
        return MaterialIcons::add_card;
    case ContactTabKind::jobs:
        break;
    }
    return std::nullopt;
}

// Label that goes with contactFloatingIcon; it is empty for jobs, where no button exists to carry
// it.
QString contactFloatingLabel(ContactTabKind kind) {
    switch (kind) {
    case ContactTabKind::persons:
        return ContactDetailPage::tr("Add contact person");
    case ContactTabKind::activities:
        return ContactDetailPage::tr("Create activity");
    case ContactTabKind::opportunities:
        return ContactDetailPage::tr("New sales opportunity");
    case ContactTabKind::offers:
        return ContactDetailPage::tr("Offers");
    case ContactTabKind::jobs:
        break;
    }
    return QString();
}

} // namespace

ContactDetailPage::ContactDetailPage(ProviderContainer &container, Contact contact, QWidget *parent)
    : Page(parent), m_container(container), m_contact(std::move(contact)), m_kinds(contactTabsOf(m_contact)) {
    setObjectName(QStringLiteral("ContactDetailPage"));
    container.read(contactSessionResetProvider);
    auto *body = new QWidget;
    m_bodyLayout = new QVBoxLayout(body);
    m_bodyLayout->setContentsMargins(12, 12, 12, 12);
    m_bodyLayout->setSpacing(12);
    buildCard();
    if (!m_kinds.isEmpty()) {
        auto *area = new QWidget;
        auto *areaLayout = new QVBoxLayout(area);
        areaLayout->setContentsMargins(0, 0, 0, 0);
        areaLayout->setSpacing(0);
        m_strip = new ContactTabStrip;
        m_strip->setObjectName(QStringLiteral("contactTabs"));
        m_tabStack = new QStackedWidget;
        // One null entry and one empty placeholder per tab, so m_kinds, m_tabs and the stack share
        // indexes from the start.
        for (int i = 0; i < m_kinds.size(); ++i) {
            m_tabs.append(nullptr);
            m_tabStack->addWidget(new QWidget);
        }
        areaLayout->addWidget(m_strip);
        areaLayout->addWidget(m_tabStack, 1);
        m_tabArea = new AppCard(area, 0);
        m_bodyLayout->addWidget(m_tabArea, 1);
        connect(m_strip, &ContactTabStrip::currentChanged, this, [this](int index) { selectTab(index); });
    } else {
        // Without tabs, the stretch keeps the card at the top, and m_strip, m_tabStack, m_tabArea
        // and m_fab stay null.
        m_bodyLayout->addStretch(1);
    }
    const SalesPageFrame frame = buildSalesPageFrame(this, body);
    m_scaffold = frame.scaffold;
    followPlanoTimeRight(this, container, m_scaffold);
    // The preference is cached so that dial can decide on a call note without reading the
    // provider.
    m_container.watch(this, phoneCallAutoCreateProvider, [this](bool on) { m_callNote = on; });
    retranslateWith(this, [this] { retranslate(); });
    // This call builds the first tab's view and its floating button.
    if (!m_kinds.isEmpty())
        selectTab(0);
}

// Also called after an edit. The new card takes the old card's place in the layout, so it stays
// above the tabs; the old card is deleted once control returns to the event loop.
void ContactDetailPage::buildCard() {
    auto *card = new ContactHeaderCard(m_contact);
    if (m_card) {
        m_bodyLayout->replaceWidget(m_card, card);
        m_card->deleteLater();
    } else {
        m_bodyLayout->addWidget(card);
    }
    m_card = card;
    // Turns a member coroutine into a slot that starts it detached, so the click handler returns
    // at once while the action waits for the page or sheet it opens.
    const auto run = [this](QCoro::Task<> (ContactDetailPage::*action)()) {
        return [this, action] { startDetached((this->*action)(), QStringLiteral("ContactDetailPage")); };
    };
    connect(card->editButton(), &QAbstractButton::clicked, this, run(&ContactDetailPage::edit));
    connect(card->parentButton(), &QAbstractButton::clicked, this, run(&ContactDetailPage::openParent));
    connect(card->phoneButton(), &QAbstractButton::clicked, this, run(&ContactDetailPage::call));
    connect(card->mailButton(), &QAbstractButton::clicked, this, run(&ContactDetailPage::mail));
    connect(card->mapButton(), &QAbstractButton::clicked, this, run(&ContactDetailPage::showMap));
    // The card may have no statistics button, so it is connected only when one exists.
    if (card->statisticsButton())
        connect(card->statisticsButton(), &QAbstractButton::clicked, this, run(&ContactDetailPage::openStatistics));
    setFocusProxy(card->editButton());
}

void ContactDetailPage::retranslate() {
    const QString name = m_contact.fullName();
    // A contact without a name falls back to a generic title.
    m_scaffold->titleBar()->setTitle(name.isEmpty() ? tr("CRM Contact") : name);
    if (m_strip) {
        QStringList labels;
        for (ContactTabKind kind : m_kinds)
            labels << contactTabLabel(kind);
        m_strip->setLabels(labels);
    }
    // The floating label follows the shown tab; m_fab is null on the jobs tab.
    if (m_fab && m_strip)
        m_fab->setLabel(contactFloatingLabel(m_kinds.at(m_strip->currentIndex())));
}

ContactRecordsView *ContactDetailPage::currentTab() const {
    if (!m_strip)
        return nullptr;
    // value() returns null both for a tab that has not been built yet and for an index out of
    // range.
    return m_tabs.value(m_strip->currentIndex());
}

void ContactDetailPage::selectTab(int index) {
    // Any index outside the tab range falls back to the first tab.
    if (index < 0 || index >= m_kinds.size())
        index = 0;
    // A tab loads its list when it is first shown.
    if (!m_tabs[index]) {
        ContactRecordsView *view = buildContactTab(m_container, m_kinds.at(index), m_contact);
        QWidget *placeholder = m_tabStack->widget(index);
        // The view is inserted first, which pushes the placeholder to index + 1; removing the
        // placeholder then moves the following tabs back to their positions, so m_tabs indexes
        // stay valid.
        m_tabStack->insertWidget(index, view);
        m_tabStack->removeWidget(placeholder);
        placeholder->deleteLater();
        m_tabs[index] = view;
    }
    m_tabStack->setCurrentIndex(index);
    placeFloatingAction();
}

void ContactDetailPage::placeFloatingAction() {
    // The old button is destroyed and a fresh one is made on every tab change, so its icon, label
    // and connection always belong to the shown tab. Only selectTab calls this, and selectTab runs
    // only when tabs exist, so m_strip is set here.
    delete m_fab;
    m_fab = nullptr;
    const std::optional<MaterialIcon> icon = contactFloatingIcon(m_kinds.at(m_strip->currentIndex()));
    if (!icon)
        return;
    // The button's parent is the tab card, so it floats over the tab area rather than over the
    // whole page.
    m_fab = new AppFloatingActionButton(*icon, contactFloatingLabel(m_kinds.at(m_strip->currentIndex())), m_tabArea);
    m_fab->setObjectName(QStringLiteral("contactFloatingAction"));
    m_fab->show();
    connect(m_fab, &QAbstractButton::clicked, this,
            [this] { startDetached(createForCurrentTab(), QStringLiteral("ContactDetailPage")); });
}

QCoro::Task<> ContactDetailPage::edit() {
    // The guard reports whether this page survived while the edit page was open; without the
    // check, the assignments below could touch a deleted page.
    const ObjectGuard guard(this);
    const std::optional<Contact> saved = co_await pushFrom<Contact>(this, new ContactEditPage(m_container, m_contact));
    // A cancelled edit returns no contact and leaves the card unchanged.
    if (!guard || !saved)
        co_return;
    m_contact = *saved;
    // Both the card and the title are rebuilt from the saved contact.
    buildCard();
    retranslate();
}

QCoro::Task<> ContactDetailPage::openParent() {
    co_await openContactByGuid(m_card->parentButton(), m_container, m_contact.parentGuid);
}

void ContactDetailPage::openAddress(const QUrl &url) {
    // An address the desktop refuses is not worth a message: there is nothing the user can change.
    if (url.isValid())
        m_container.read(urlLauncherProvider)->open(url);
}

QCoro::Task<> ContactDetailPage::call() {
    AppActionGroup actions;
    // Each number is captured by value, so each sheet entry dials its own number.
    for (const LabeledValue &phone : phoneNumbers(m_contact)) {
        const QString number = phone.value;
        actions.append({number, MaterialIcons::phone,
                        [this, number] { startDetached(dial(number), QStringLiteral("ContactDetailPage")); }});
    }
    co_await AppActionSheet::show(this, actions, tr("Call %1").arg(m_contact.fullName()));
}

QCoro::Task<> ContactDetailPage::dial(QString number) {
    openAddress(dialUrl(number));
    // With automatic call notes on, dialling opens type 4, the same activity as the "New phone
    // call note" entry, with the number filled in.
    if (m_callNote)
        co_await startActivity(4, number);
}

QCoro::Task<> ContactDetailPage::mail() {
    AppActionGroup actions;
    // Mail entries only open the address; unlike dial, they never create an activity.
    for (const LabeledValue &address : m_contact.mailAddresses()) {
        const QString value = address.value;
        actions.append({value, MaterialIcons::email, [this, value] { openAddress(mailUrl(value)); }});
    }
    co_await AppActionSheet::show(this, actions, tr("E-mail %1").arg(m_contact.fullName()));
}

QCoro::Task<> ContactDetailPage::showMap() {
    // The address and the map host are read once, when the sheet opens, and both entries capture
    // them.
    const QString address = m_contact.getAddress();
    const QString host = configuredMapHost();
    AppActionGroup actions;
    actions.append({tr("Show address on map"), MaterialIcons::map,
                    [this, host, address] { openAddress(mapSearchUrl(host, address)); }});
    actions.append({tr("Navigate from location to address"), MaterialIcons::directions,
                    [this, host, address] { openAddress(mapDirectionsUrl(host, address)); }});
    co_await AppActionSheet::show(this, actions, tr("Map and navigation"));
}

QCoro::Task<> ContactDetailPage::openStatistics() {
    // The bool result is ignored; the await only keeps the action running until the statistics
    // page closes.
    co_await pushFrom<bool>(this, new ContactStatisticsPage(m_container, m_contact.guid, m_contact.fullName()));
}

QCoro::Task<> ContactDetailPage::createForCurrentTab() {
    // Without tabs there is no current kind to create a record for.
    if (!m_strip)
        co_return;
    switch (m_kinds.at(m_strip->currentIndex())) {
    case ContactTabKind::persons:
        co_await addPerson();
        break;
    case ContactTabKind::activities:
        co_await chooseActivity();
        break;
    case ContactTabKind::opportunities:
        co_await newOpportunity();
        break;
    case ContactTabKind::offers:
        co_await offerActions();
        break;
    // Jobs have no creation action, which matches the missing floating button on that tab.
    case ContactTabKind::jobs:
        break;
    }
}

QCoro::Task<> ContactDetailPage::addPerson() {
    // The edit page reloads the persons itself.
    co_await pushFrom<Contact>(this, new ContactEditPage(m_container, Contact::newPerson(m_contact, generateUuidV4())));
}

QCoro::Task<> ContactDetailPage::chooseActivity() {
    // Keys 1 to 4 are the activity types offered below, in sheet order: note, appointment, task
    // and phone call note.
    const auto start = [this](qint64 type) {
        return [this, type] { startDetached(startActivity(type, QString()), QStringLiteral("ContactDetailPage")); };
    };
    AppActionGroup actions;
    actions.append({tr("New note"), MaterialIcons::note, start(1)});
    actions.append({tr("New appointment"), MaterialIcons::event, start(2)});
    actions.append({tr("New task"), MaterialIcons::check_box, start(3)});
    actions.append({tr("New phone call note"), MaterialIcons::phone, start(4)});
    co_await AppActionSheet::show(this, actions, tr("Create activity"));
}

QCoro::Task<> ContactDetailPage::startActivity(qint64 typeKey, QString phoneNumber) {
    const ObjectGuard guard(this);
    // A local reference is kept because the awaits below keep using the container, including the
    // invalidation after the activity page closes.
    ProviderContainer &container = m_container;
    qint64 userId = 0;
    QString userName;
    try {
        // If the config is missing or fails, userId stays 0 and the owner name stays empty.
        const ConfigStore config = co_await container.read(configStoreProvider.future());
        userId = config.getInt(QStringLiteral("login.currentclientuserid"));
        userName = config.getString(QStringLiteral("login.fullname"));
    } catch (...) {
        // Without the stored user the activity has no owner name; the server still knows who sends it.
    }
    if (!guard)
        co_return;
    // The GUID is copied before the activity page is pushed, so the invalidation afterwards uses
    // this local copy rather than reading m_contact.
    const QString contactGuid = m_contact.guid;
    Activity activity = newContactActivity(typeKey, m_contact, userId, userName);
    activity.phoneNumber = phoneNumber;
    const std::optional<bool> stored = co_await pushFrom<bool>(this, new ActivityDetailPage(container, activity));
    // Only a true result reloads this contact's activity list; both nullopt and false skip the
    // reload.
    if (stored.value_or(false))
        container.invalidate(contactActivitiesProvider(contactGuid));
}

QCoro::Task<> ContactDetailPage::newOpportunity() {
    ProviderContainer &container = m_container;
    // A new opportunity for this contact, with a fresh GUID and a translated default name.
    const Opportunity opportunity =
        Opportunity::newFor(m_contact.guid, generateUuidV4(), tr("Active Sales Opportunity"));
    const std::optional<bool> stored = co_await pushFrom<bool>(this, new OpportunityEditPage(container, opportunity));
    if (stored.value_or(false))
        container.invalidate(contactOpportunitiesProvider);
}

QCoro::Task<> ContactDetailPage::offerActions() {
    AppActionGroup actions;
    actions.append({tr("Create framework offer"), MaterialIcons::add_card,
                    [this] { startDetached(createFrameworkOffer(), QStringLiteral("ContactDetailPage")); }});
    actions.append({tr("Create individual offer"), MaterialIcons::add_card,
                    [this] { AppSnackbar::show(this, tr("This function is currently not available for you.")); }});
    co_await AppActionDialog::show(this, MaterialIcons::add_card, tr("Offers"), actions);
}

QCoro::Task<> ContactDetailPage::createFrameworkOffer() {
    ProviderContainer &container = m_container;
    const std::optional<bool> stored = co_await pushFrom<bool>(this, new OfferWizardPage(container, m_contact));
    // The offers list reloads only after an offer was stored.
    if (stored.value_or(false))
        container.invalidate(contactOffersProvider);
}
