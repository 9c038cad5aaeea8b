/*
 * Builds the lists shown under a contact: which tab kinds a contact gets, their translated labels,
 * and one ContactRecordsView per kind. Every kind goes through the contactListTab template. It
 * pairs a provider keyed by the contact's GUID with a column layout, header labels, a function
 * that picks items from the loaded value, a function that turns one item into grid cells, and a
 * coroutine that opens the item's page. The picked items live in one shared list, so the grid's
 * row builder and its tap handler index the same data. Offers and jobs share one builder, and a
 * flag adds a fourth column for offers.
 */
#include "features/contacts/contact_tabs.h"

#include "data/activity_providers.h"
#include "data/contact_providers.h"
#include "features/activities/activity_detail_page.h"
#include "features/activities/activity_row.h"
#include "features/contacts/contact_detail_page.h"
#include "features/contacts/contact_records_view.h"
#include "features/jobs/job_detail_page.h"
#include "features/records/activity_texts_display.h"
#include "features/records/job_texts.h"
#include "features/sales/opportunity_detail_page.h"
#include "l10n/l10n.h"
#include "navigation/navigator.h"
#include "platform/async/start_detached.h"
#include "ui_kit/components/icon_label.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"

#include <QCoreApplication>

#include <memory>

namespace {

// Looks up in the "ContactTabs" context, the same context every QT_TRANSLATE_NOOP marker below
// registers its text in, so the marked texts are found at run time.
QString contactTabText(const char *text) { return QCoreApplication::translate("ContactTabs", text); }

// The cell holds a factory rather than a widget, so a 20-pixel IconLabel is made each time the
// grid asks. Icon and color are captured by value, so the factory does not depend on this call's
// arguments.
AppGridCell::Content contactTabIcon(MaterialIcon icon, const QColor &color) {
    return AppGridCell::Content::custom([icon, color] { return new IconLabel(icon, 20, color); });
}

// Only a blank or whitespace-only text is replaced: "  " yields the translated placeholder, while
// " Sales " is returned as given, untrimmed.
QString contactTabOr(const QString &text, const char *placeholder) {
    return text.trimmed().isEmpty() ? contactTabText(placeholder) : text;
}

// Watches one list of the contact and shows it; `cells` makes a row, `open` runs on a tap.
template<typename List, typename Item, typename Provider>
ContactRecordsView *contactListTab(ProviderContainer &container, const Provider &provider, QList<AppGridColumn> columns,
                                   std::function<QStringList()> labels, std::function<QList<Item>(const List &)> items,
                                   std::function<AppGridRow::Cells(const Item &)> cells,
                                   std::function<QCoro::Task<>(QWidget *, ProviderContainer *, Item)> open) {
    // Each call builds its own view. The labels, items, cells and open functions decide what it
    // shows and what a tap does.
    auto *view = new ContactRecordsView(std::move(columns));
    // Shared by the watch callback, which refills it, and the row and tap lambdas, which read it.
    // The shared_ptr keeps it alive as long as any of these closures exists.
    auto shown = std::make_shared<QList<Item>>();
    // Labels are passed as a function so that each language change calls it again and the header
    // texts are translated anew.
    retranslateWith(view, [view, labels] { view->grid()->setLabels(labels()); });
    // Each new provider value is checked in order: loading shows the spinner, an error shows the
    // failure, and only a value refills the list. Earlier rows stay in `shown` while loading or
    // after an error.
    container.watch(view, provider, [view, shown, items, cells](const AsyncValue<List> &value) {
        if (value.isLoading()) {
            view->showLoading();
            return;
        }
        if (value.hasError()) {
            view->showFailure();
            return;
        }
        *shown = items(value.value());
        view->showRows(int(shown->size()), [shown, cells](int row) { return cells(shown->at(row)); });
    });
    // The container is captured by reference, so it must outlive the view. The bounds check drops
    // a tap on a row index the current list no longer has.
    view->grid()->setOnRowTap([view, shown, open, &container](int row) {
        if (row >= 0 && row < shown->size())
            startDetached(open(view, &container, shown->at(row)), QStringLiteral("ContactTabs"));
    });
    return view;
}

// Lists the contact's related entries, keeping only persons in their original order. The first of
// its four columns holds the icon.
ContactRecordsView *contactPersonsTab(ProviderContainer &container, const Contact &contact) {
    return contactListTab<ContactList, Contact>(
        container, contactContactsProvider(contact.guid), {{QString(), 1, 28}, {QString(), 2}, {QString(), 2}, {QString(), 2}},
        [] {
            // "Name" and "Workflow-Status" stay as written in every language; only "Related" is
            // translated.
            return QStringList{QString(), QStringLiteral("Name"), contactTabText(QT_TRANSLATE_NOOP("ContactTabs", "Related")),
                               QStringLiteral("Workflow-Status")};
        },
        [](const ContactList &list) {
            QList<Contact> persons;
            for (const Contact &candidate : list.contacts) {
                if (candidate.isPerson())
                    persons.append(candidate);
            }
            return persons;
        },
        [](const Contact &person) -> AppGridRow::Cells {
            // The cells follow the column order: an icon, then the bold name over the job title or
            // its placeholder, then the parent name over the department or its placeholder, then
            // the workflow state.
            return {contactTabIcon(MaterialIcons::person, BrantelColors::iconGrey),
                    AppGridCell::Content(person.fullName(),
                                         contactTabOr(person.jobTitle, QT_TRANSLATE_NOOP("ContactTabs", "No position specified")))
                        .setBold(),
                    AppGridCell::Content(person.parentFullName,
                                         contactTabOr(person.divisionName, QT_TRANSLATE_NOOP("ContactTabs", "No Department"))),
                    AppGridCell::Content(person.workflowStateName)};
        },
        [](QWidget *from, ProviderContainer *container, Contact person) -> QCoro::Task<> {
            // The person is moved into the page, and the bool the push yields is not used.
            co_await pushFrom<bool>(from, new ContactDetailPage(*container, std::move(person)));
        });
}

// Shows every activity of the contact unfiltered. The icon comes from the activity type's key and
// uses the accent color.
ContactRecordsView *contactActivitiesTab(ProviderContainer &container, const Contact &contact) {
    return contactListTab<ActivityList, Activity>(
        container, contactActivitiesProvider(contact.guid), {{QString(), 1, 28}, {QString(), 2}, {QString(), 2}, {QString(), 2}},
        [] {
            return QStringList{QString(), contactTabText(QT_TRANSLATE_NOOP("ContactTabs", "Subject")),
                               contactTabText(QT_TRANSLATE_NOOP("ContactTabs", "Owner / Reference")),
                               contactTabText(QT_TRANSLATE_NOOP("ContactTabs", "Date / Created"))};
        },
        [](const ActivityList &list) { return list.activities; },
        [](const Activity &activity) -> AppGridRow::Cells {
            return {contactTabIcon(activityTypeIcon(activity.activityType.key), BrantelColors::accent),
                    AppGridCell::Content(activityTypeName(activity.activityType),
                                         contactTabOr(activity.subject, QT_TRANSLATE_NOOP("ContactTabs", "(no subject)")))
                        .setBold(),
                    AppGridCell::Content(ownerDisplayName(activity), regardingsDisplayName(activity)).setBold(),
                    AppGridCell::Content(date1ToDate2Readable(activity), activity.dateCreatedReadable()).setBold()};
        },
        [](QWidget *from, ProviderContainer *container, Activity activity) -> QCoro::Task<> {
            co_await pushFrom<bool>(from, new ActivityDetailPage(*container, std::move(activity)));
        });
}

// Three columns: icon, number over title, description. The loaded list is shown as it is.
ContactRecordsView *contactOpportunitiesTab(ProviderContainer &container, const Contact &contact) {
    return contactListTab<QList<Opportunity>, Opportunity>(
        container, contactOpportunitiesProvider(contact.guid), {{QString(), 1, 28}, {QString(), 2}, {QString(), 2}},
        [] {
            return QStringList{QString(), contactTabText(QT_TRANSLATE_NOOP("ContactTabs", "Number")),
                               contactTabText(QT_TRANSLATE_NOOP("ContactTabs", "Description"))};
        },
        [](const QList<Opportunity> &list) { return list; },
        [](const Opportunity &opportunity) -> AppGridRow::Cells {
            return {contactTabIcon(MaterialIcons::shopping_bag, BrantelColors::accent),
                    AppGridCell::Content(opportunity.number,
                                         contactTabOr(opportunity.subject, QT_TRANSLATE_NOOP("ContactTabs", "No title")))
                        .setBold(),
                    AppGridCell::Content(opportunity.description)};
        },
        [](QWidget *from, ProviderContainer *container, Opportunity opportunity) -> QCoro::Task<> {
            co_await pushFrom<bool>(from, new OpportunityDetailPage(*container, std::move(opportunity)));
        });
}

ContactRecordsView *contactJobsTab(ProviderContainer &container, const Contact &contact, bool offers) {
    // Offers get a fourth column. The labels and the cells below append a matching fourth entry
    // under the same flag, so columns, labels and cells keep the same count.
    QList<AppGridColumn> columns{{QString(), 1, 28}, {QString(), 4}, {QString(), 2}};
    if (offers)
        columns.append({QString(), 3});
    // The flag picks the provider: offers and jobs of the same contact come from different sources
    // but share the Job type and the job page.
    return contactListTab<QList<Job>, Job>(
        container, offers ? contactOffersProvider(contact.guid) : contactJobsProvider(contact.guid), columns,
        [offers] {
            QStringList labels{QString(), contactTabText(QT_TRANSLATE_NOOP("ContactTabs", "Number")),
                               contactTabText(QT_TRANSLATE_NOOP("ContactTabs", "Start / End"))};
            if (offers)
                labels << contactTabText(QT_TRANSLATE_NOOP("ContactTabs", "Workflow-Status / Client"));
            return labels;
        },
        [](const QList<Job> &list) { return list; },
        [offers](const Job &job) -> AppGridRow::Cells {
            AppGridRow::Cells cells{contactTabIcon(MaterialIcons::work, BrantelColors::iconGrey),
                                    AppGridCell::Content(job.number(), jobTitleOrPlaceholder(job)).setBold(),
                                    AppGridCell::Content(job.start, job.end)};
            if (offers)
                cells.append(AppGridCell::Content(job.workflowStateName, job.clientName));
            return cells;
        },
        [](QWidget *from, ProviderContainer *container, Job job) -> QCoro::Task<> {
            co_await pushFrom<bool>(from, new JobDetailPage(*container, std::move(job)));
        });
}

} // namespace

// A blank GUID gives no tabs, since every tab provider is keyed by the GUID. A person gets
// activities only. Any other contact gets all five kinds, in the order the strip shows them.
QList<ContactTabKind> contactTabsOf(const Contact &contact) {
    if (contact.guid.trimmed().isEmpty())
        return {};
    if (contact.isPerson())
        return {ContactTabKind::activities};
    return {ContactTabKind::persons, ContactTabKind::activities, ContactTabKind::opportunities, ContactTabKind::offers,
            ContactTabKind::jobs};
}

QString contactTabLabel(ContactTabKind kind) {
    switch (kind) {
    case ContactTabKind::persons:
        return contactTabText(QT_TRANSLATE_NOOP("ContactTabs", "Contacts"));
    case ContactTabKind::activities:
        return contactTabText(QT_TRANSLATE_NOOP("ContactTabs", "Activities"));
    case ContactTabKind::opportunities:
        return contactTabText(QT_TRANSLATE_NOOP("ContactTabs", "Opportunities"));
    case ContactTabKind::offers:
        return contactTabText(QT_TRANSLATE_NOOP("ContactTabs", "Offers"));
    case ContactTabKind::jobs:
        // Jobs leaves the switch to the final return, which also serves any value outside the
        // enum, so a label is always returned.
        break;
    }
    return contactTabText(QT_TRANSLATE_NOOP("ContactTabs", "Jobs"));
}

ContactRecordsView *buildContactTab(ProviderContainer &container, ContactTabKind kind, const Contact &contact) {
    switch (kind) {
    case ContactTabKind::persons:
        return contactPersonsTab(container, contact);
    case ContactTabKind::activities:
        return contactActivitiesTab(container, contact);
    case ContactTabKind::opportunities:
        return contactOpportunitiesTab(container, contact);
    case ContactTabKind::offers:
        return contactJobsTab(container, contact, true);
    case ContactTabKind::jobs:
        // As with the labels, jobs and any value outside the enum both end in the non-offer job
        // list.
        break;
    }
    return contactJobsTab(container, contact, false);
}
