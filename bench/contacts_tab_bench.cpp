// The contacts tab with 5,000 loaded contacts: choosing a workflow state until the grid is
// painted again. The states alternate between one that keeps about a third of the rows and "All",
// so every choice refills the grid. The window is offscreen, painted with the app's theme.

#include "support/figures.h"

#include "data/contact_providers.h"
#include "features/contacts/contacts_tab.h"
#include "models/workflow_states.h"
#include "ui_kit/theme/brantel_theme.h"

#include <QApplication>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

namespace {

constexpr int contactsBenchCount = 5000;

// The workflow state cycles through five values by i % 5, so each value is held by 1000 contacts.
// Every third contact (i % 3 == 0) is an organisation.
ContactList contactsBenchList() {
    const qint64 states[] = {0, 10, 20, 30, 31};
    ContactList list;
    list.contacts.reserve(contactsBenchCount);
    for (int i = 0; i < contactsBenchCount; ++i) {
        Contact contact;
        contact.guid = QStringLiteral("c-%1").arg(i);
        contact.contactType = i % 3 == 0 ? QStringLiteral("organisation") : QStringLiteral("person");
        contact.companyName = QStringLiteral("Firma %1").arg(i);
        contact.firstName = QStringLiteral("Vorname %1").arg(i);
        contact.lastName = QStringLiteral("Nachname %1").arg(i);
        contact.street = QStringLiteral("Hauptstraße %1").arg(i % 200);
        // The zip suffix is i % 1000 padded to three digits: i = 7 gives "77007" and i = 1234
        // gives "77234".
        contact.zipCode = QStringLiteral("77%1").arg(i % 1000, 3, 10, QLatin1Char('0'));
        contact.city = QStringLiteral("Offenburg");
        contact.workflowState = states[i % 5];
        contact.workflowStateName = QStringLiteral("Status %1").arg(contact.workflowState);
        list.contacts.append(contact);
    }
    return list;
}

void BM_ContactsTab5000StateFilter(benchmark::State &state) {
    static const bool themed = [] {
        BrantelTheme::build().applyTo(*qApp);
        return true;
    }();
    benchmark::DoNotOptimize(themed);
    ProviderContainer container;
    const ContactList loaded = contactsBenchList();
    // The provider is replaced by a coroutine that returns the prebuilt list, so loading needs no
    // server.
    container.overrideWith(contactsProvider, [loaded](Ref &) -> QCoro::Task<ContactList> { co_return loaded; });
    // The query is set before the tab is built. Every generated company name contains "Firma".
    container.read(contactQueryProvider.notifier())->set(QStringLiteral("Firma"));
    QWidget window;
    window.resize(1280, 800);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *tab = new ContactsTab(container);
    layout->addWidget(tab);
    window.show();
    // Loading is waited out here, before the measured loop, so no iteration pays for the first
    // fill.
    while (!tab->showsRows())
        QCoreApplication::processEvents();
    window.repaint();
    bool narrowed = false;
    for (auto _ : state) {
        // Odd iterations choose state 30 and even ones remove the filter, so each choice changes
        // the shown rows. Only contacts with i % 5 == 3 have state 30, which is 1000 of 5000.
        narrowed = !narrowed;
        tab->chooseState(narrowed ? 30 : WorkflowStates::noFilter);
        QCoreApplication::processEvents();
        window.repaint();
    }
}
// 40 iterations give 20 narrowing and 20 widening choices; the figure looks the run up by its
// "/iterations:40" name.
BENCHMARK(BM_ContactsTab5000StateFilter)->Iterations(40)->Unit(benchmark::kMillisecond);

} // namespace

BRANTEL_FIGURE("contacts_5000_state_filter_ms", "ms", [](const bench::Results &r) {
    return r.milliseconds("BM_ContactsTab5000StateFilter/iterations:40");
});
