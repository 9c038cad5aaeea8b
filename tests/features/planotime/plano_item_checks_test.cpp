/*
 * Checks planoItemRefusal, which returns the reason an entry cannot be edited, confirmed or
 * removed, or nothing when the action is allowed. Each table case runs all three actions. Together
 * they pin down which reason wins when several apply: an info row beats everything, and confirmed
 * beats running except for confirm. The language is set to English for the table and to German at
 * the end, because the texts follow the active language.
 */
#include "features/planotime/plano_item_checks.h"

#include "l10n/l10n.h"

#include <gtest/gtest.h>

namespace {

// Each flag fills one field: a work_info detail key, a signature guid or isRunning. The guid is
// always the same, so only the flags differ between cases.
ReportPersonDetail planoCheckEntry(bool info, bool confirmed, bool running) {
    ReportPersonDetail entry;
    entry.guid = QStringLiteral("e1");
    if (info)
        entry.detailType.key = QStringLiteral("work_info");
    if (confirmed)
        entry.signatureGuid = QStringLiteral("s1");
    entry.isRunning = running;
    return entry;
}

TEST(PlanoItemChecksTest, RefusesInTheOrderInfoRowConfirmedRunning) {
    ActiveLanguage::instance().set(QStringLiteral("en"));
    const QString infoEdit = QStringLiteral("This info row cannot be edited.");
    const QString infoConfirm = QStringLiteral("Info row cannot be confirmed.");
    const QString infoRemove = QStringLiteral("This row only contains info and cannot be removed here.");
    const QString confirmedEdit = QStringLiteral("Already confirmed — not editable.");
    const QString confirmedRemove = QStringLiteral("Already confirmed via proof of activity — not removable.");
    const QString running = QStringLiteral("Recording is still running — stop it first.");
    struct Case {
        const char *name;
        ReportPersonDetail entry;
        std::optional<QString> edit;
        std::optional<QString> confirm;
        std::optional<QString> remove;
    };
    // In "confirmed and running", confirm gets the running text because being confirmed alone does
    // not refuse confirming, as the "confirmed" case shows.
    const Case cases[] = {
        {"plain", planoCheckEntry(false, false, false), std::nullopt, std::nullopt, std::nullopt},
        {"info row", planoCheckEntry(true, true, true), infoEdit, infoConfirm, infoRemove},
        {"confirmed", planoCheckEntry(false, true, false), confirmedEdit, std::nullopt, confirmedRemove},
        {"confirmed and running", planoCheckEntry(false, true, true), confirmedEdit, running, confirmedRemove},
        {"running", planoCheckEntry(false, false, true), running, running, running},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(planoItemRefusal(PlanoItemAction::edit, c.entry), c.edit) << c.name;
        EXPECT_EQ(planoItemRefusal(PlanoItemAction::confirm, c.entry), c.confirm) << c.name;
        EXPECT_EQ(planoItemRefusal(PlanoItemAction::remove, c.entry), c.remove) << c.name;
    }
    // The German check uses an info row that is neither confirmed nor running, so only the
    // language changes the result.
    ActiveLanguage::instance().set(QStringLiteral("de"));
    EXPECT_EQ(planoItemRefusal(PlanoItemAction::edit, planoCheckEntry(true, false, false)),
              QStringLiteral("Diese Info-Zeile kann nicht bearbeitet werden."));
}

} // namespace
