// Follow-ups of the demo users: documents waiting to be read or signed, confirmed ones, a
// document without extension, one whose name needs cleaning before it is written, one of a
// dangerous type, and an activity follow-up without document.
#include "seed/demo_ids.h"
#include "seed/documents.h"
#include "seed/seed.h"
#include "store/database.h"

#include <optional>
#include <vector>

namespace planocloud::seed {

namespace {

// One followups row. activityType matters for the "activity" type and is 0 otherwise. A content of
// nullopt is written as SQL NULL rather than an empty blob.
struct FollowUpSeed {
    int user;
    const char *type;
    int activityType;
    const char *state;
    int dayOffset;
    const char *name;
    const char *extension;
    const char *owner;
    const char *comment;
    int major;
    int minor;
    std::optional<std::string> content;
};

} // namespace

void seedFollowUps(SeedContext &context) {
    const Date today = context.today;
    // A data URI built from companyLogoBase64 and written as signature_data, only for signed
    // items.
    const std::string signature = "data:image/png;base64," + companyLogoBase64();
    // dayOffset counts days relative to today, and every item is dated 08:00 on that day.
    const std::vector<FollowUpSeed> items = {
        {ids::keller, "fileshare", 0, "waitingsignature", -2, "Arbeitsschutzunterweisung", "pdf", "Lena Braun",
         "Bitte bis Monatsende lesen und unterschreiben.", 3, 0,
         makePdf("Arbeitsschutzunterweisung", {"Persönliche Schutzausrüstung ist im Werk Pflicht.",
                                               "Arbeiten an Druckluftanlagen nur im drucklosen Zustand.",
                                               "Unfälle und Beinahe-Unfälle sofort melden."})},
        {ids::keller, "fileshare", 0, "waitingread", -1, "Betriebsanweisung Druckluftanlagen", "pdf", "Markus Keller",
         "", 2, 1, makePdf("Betriebsanweisung Druckluftanlagen", {"Gefahren: Druck, Lärm, heiße Oberflächen."})},
        // A state key in other letter case, as older server versions wrote it.
        {ids::keller, "fileshare", 0, "WaitingRead", -4, "Notfallnummern", "",
         "Lena Braun", "Aushang für das Fahrzeug", 1, 0,
         std::string("Notruf 112\nBetriebsarzt 0781 12345\nSchichtleitung 0781 96600-200\n")},
        {ids::keller, "fileshare", 0, "read", -20, "Hygieneplan RLT", "pdf", "Lena Braun", "", 1, 2,
         makePdf("Hygieneplan RLT", {"Filterwechsel halbjährlich."})},
        {ids::keller, "fileshare", 0, "signed", -45, "Datenschutzerklärung Mitarbeiter", "pdf", "Lena Braun", "", 1, 0,
         makePdf("Datenschutzerklärung", {"Verarbeitung personenbezogener Daten nach DSGVO."})},
        {ids::keller, "activity", 11, "waitingread", -3, "Neue Reisekostenrichtlinie", "", "Lena Braun", "", 1, 0,
         std::nullopt},
        // A name with characters a file name cannot hold, and a type that would run when opened.
        {ids::keller, "fileshare", 0, "waitingread", -6, "Prüfbericht 3/2025: Halle 2", "pdf", "Lena Braun",
         "Prüfbericht der Druckluftanlage", 1, 0, makePdf("Prüfbericht 3/2025", {"Halle 2: keine Mängel."})},
        {ids::keller, "fileshare", 0, "waitingread", -7, "Werkzeug", "exe", "Markus Keller", "", 1, 0,
         std::string("MZ: a stand-in for a program")},
        {ids::wagner, "fileshare", 0, "waitingread", -1, "Schichtplan", "pdf", "Markus Keller", "Schichtplan der nächsten Wochen", 1, 0,
         makePdf("Schichtplan", {"Frühschicht 06:00 - 14:30"})},
    };
    for (const FollowUpSeed &item : items) {
        // The same timestamp is written to date, date_changed and date_created.
        const std::string date = today.addDays(item.dayOffset).toString() + "T08:00:00";
        // The comparison is exact, so only "signed" gets the signature. Every other state,
        // including a differently cased one, gets an empty string.
        const bool signedItem = std::string(item.state) == "signed";
        // Every row gets a fresh guid and goes to the demo tenant. Non-empty content is stored as
        // a Blob.
        context.db.execute(
            "INSERT INTO followups (guid, tenant, user_id, followup_type, activity_type, followup_state, date, "
            "date_changed, date_created, name, extension, owner, comment, version_major, version_minor, "
            "signature_data, content) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {context.guids.next(), ids::demoTenant, item.user, item.type, item.activityType, item.state, date, date,
             date, item.name, item.extension, item.owner, item.comment, item.major, item.minor,
             signedItem ? signature : std::string(),
             item.content ? store::Value(store::Blob{*item.content}) : store::Value(nullptr)});
    }
}

} // namespace planocloud::seed
