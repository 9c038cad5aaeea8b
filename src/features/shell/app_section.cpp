/*
 * Holds the static table of work sections and the small lookups built on it: the section list, a
 * search by router path, a visibility test against the user's rights, and the translation of
 * navigation label keys.
 */
#include "features/shell/app_section.h"

#include "l10n/navigation_texts.h"
#include "ui_kit/theme/material_icons.h"

namespace {

// Tab keys are plain Latin-1 literals used as catalogue keys.
AppTab tab(const char *key, MaterialIcon icon) {
    return AppTab{QString::fromLatin1(key), icon};
}

QList<AppSection> buildSections() {
    using namespace MaterialIcons;
    return {
        {QStringLiteral("business_cockpit"), QStringLiteral("/business"), speed,
         {tab("whats_new_nav", local_fire_department), tab("appointments_and_tasks_title", event_note),
          tab("notes_nav", note), tab("documents", description), tab("away_times_nav", beach_access)},
         std::nullopt},
        {QStringLiteral("time_recording"), QStringLiteral("/zeiterfassung"), timer,
         {tab("nav_planotime", timer), tab("working_time", timelapse), tab("work_reports", description)},
         AppRight::planoTime},
        {QStringLiteral("sales_nav"), QStringLiteral("/vertrieb"), point_of_sale,
         {tab("crm_contacts", contacts), tab("opportunities", shopping_bag), tab("offers", request_quote),
          tab("jobs_nav", work)},
         AppRight::sales},
        {QStringLiteral("service_nav"), QStringLiteral("/service"), miscellaneous_services,
         {tab("assignments_and_jobs", event), tab("work_reports", summarize), tab("helpdesk", help_center)},
         AppRight::service},
    };
}

} // namespace

const QList<AppSection> &appSections() {
    // The table is built on first use and kept for the lifetime of the program, so the pointers
    // sectionAt returns stay valid.
    static const QList<AppSection> sections = buildSections();
    return sections;
}

const AppSection *sectionAt(const QString &path) {
    for (const AppSection &section : appSections()) {
        if (section.path == path)
            return &section;
    }
    return nullptr;
}

bool sectionVisible(const std::optional<CurrentUser> &user, std::optional<AppRight> right) {
    // A section that needs no right is shown even when nobody is logged in.
    if (!right)
        return true;
    // A section that needs a right is hidden when there is no user.
    if (!user)
        return false;
    switch (*right) {
    case AppRight::planoTime:
        return user->allowPlanoTime;
    case AppRight::sales:
        return user->allowSales;
    case AppRight::service:
        return user->allowService;
    }
    // Reached only for a value outside the enum's three cases.
    return false;
}

QString navLabel(const QString &key) {
    // When navigationText has no entry for the key, the key itself serves as the label.
    return navigationText(key).value_or(key);
}
