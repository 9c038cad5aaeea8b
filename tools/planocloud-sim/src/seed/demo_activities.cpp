// Activities of the demo tenant: categories with colours and every activity type, dated around
// today so that the calendar and the lists always show current entries.
#include "seed/demo_ids.h"
#include "seed/documents.h"
#include "seed/mime_messages.h"
#include "seed/seed.h"
#include "store/database.h"

#include <vector>

namespace planocloud::seed {

namespace {

// One activity_categories row: type is written as activity_type and objectType as object_type,
// which is empty for every row except one.
struct Category {
    int id;
    const char *name;
    long long color;
    int type;
    const char *objectType;
};

// The ids 1–7 are fixed because ActivitySeed.category refers to them. An activity with category 0
// is written with category_id 0, which matches none of these rows.
const Category categories[] = {
    {1, "Kundentermin", 0x1E88E5, 2, ""},   {2, "Interner Termin", 0x43A047, 2, ""},
    {3, "Wartung vor Ort", 0xF4511E, 2, ""}, {4, "Nachfassen", 0x8E24AA, 3, ""},
    {5, "Allgemein", 0, 0, ""},             {6, "Reklamation", 0xE53935, 0, "contact"},
    // Bits above the 24 colour bits are set on purpose: only the low 24 bits are a colour.
    {7, "Wichtig", 0x1FFD600, 0, ""},
};

// An activity's link to either a contact or a user. A non-null contact handle is resolved through
// context.contact and user is then ignored; with nullptr, user is looked up as a users id.
struct Regarding {
    const char *contact;  // a contact handle, or nullptr for a user
    int user;
};

// Dates are strings built by at(), and an empty date1 or date2 is stored as an empty string. The
// trailing closed, phone and ownerByNameOnly members have defaults, so the short initializers
// below can leave them out.
struct ActivitySeed {
    int type;
    int category;
    std::string date1;
    std::string date2;
    std::string created;
    std::string subject;
    std::string text;
    int owner;  // user id; 0 = the system
    std::vector<Regarding> regardings;
    int closed = 0;
    std::string phone = {};
    // The owner is named only, as "Last, First", without an id: the app must recognise the user
    // by the name.
    bool ownerByNameOnly = false;
};

// "Markus Keller" as "Keller, Markus".
std::string surnameFirst(const std::string &fullName) {
    // rfind takes the last space, so every word before it stays in the first-name part: "A B C"
    // gives "C, A B". A name without a space, including an empty name, is returned unchanged.
    const std::size_t space = fullName.rfind(' ');
    if (space == std::string::npos)
        return fullName;
    return fullName.substr(space + 1) + ", " + fullName.substr(0, space);
}

// Joins the day's toString form and a clock time with "T", e.g. a day plus "14:00:00" gives
// "<day>T14:00:00".
std::string at(const Date &day, const char *time) {
    return day.toString() + "T" + time;
}

} // namespace

// Inserts the categories first, then each activity followed by its regardings. Owners and users
// must already exist in users, and contact handles are resolved through context.contact, which
// seedContactsAndSales fills, so that seeding has to run before this one.
void seedActivities(SeedContext &context) {
    auto &db = context.db;
    for (const Category &category : categories)
        db.execute("INSERT INTO activity_categories (id, tenant, name, color, activity_type, object_type) "
                   "VALUES (?, ?, ?, ?, ?, ?)",
                   {category.id, ids::demoTenant, category.name, category.color, category.type, category.objectType});

    const Date today = context.today;
    // The first and last day of the month anchor entries that must fall in the visible month. One
    // entry runs from 23:30 on the last day to 01:00 the next day and so crosses into the
    // following month.
    const Date first = today.firstOfMonth();
    const Date last = today.lastOfMonth();
    // Both bodies carry tomorrow's date so they match the maintenance appointment at today+1.
    // alternativeMessage combines the plain and HTML forms into one text.
    const std::string emailHtml =
        "<html><body><p>Sehr geehrter Herr Keller,</p><p>hiermit best&auml;tigen wir den Wartungstermin am <b>"
        + today.addDays(1).toGerman() + "</b> ab <span style=\"color:#c62828\">7:30 Uhr</span>.</p>"
        "<p>Mit freundlichen Gr&uuml;&szlig;en<br><i>Uwe Fischer</i><br>Stadtwerke Rheinau GmbH</p></body></html>";
    const std::string emailPlain = "Sehr geehrter Herr Keller,\n\nhiermit bestätigen wir den Wartungstermin am "
                                   + today.addDays(1).toGerman()
                                   + " ab 7:30 Uhr.\n\nMit freundlichen Grüßen\nUwe Fischer\nStadtwerke Rheinau GmbH";
    const std::string announcementHtml =
        "<div style=\"text-align:center\"><p><span style=\"font-size:16pt;color:#1c3a5e\"><b>Betriebsversammlung</b></span></p>"
        "<p>Am <b>" + today.addDays(9).toGerman() + "</b> um 14:00 Uhr in der Kantine.</p>"
        "<p><u>Tagesordnung:</u> Auftragslage, Arbeitssicherheit, Sommerfest.</p></div>";
    // The plain and HTML circular texts together with a generated PDF go into
    // messageWithAttachment for the type 11 entry.
    const std::string circularPlain = "Liebe Kolleginnen und Kollegen,\n\nab dem 1. des kommenden Monats gelten die "
                                      "neuen Reisekostenrichtlinien. Die Übersicht liegt als PDF bei.\n\nEure Personalabteilung";
    const std::string circularHtml =
        "<p>Liebe Kolleginnen und Kollegen,</p><p>ab dem 1. des kommenden Monats gelten die <b>neuen "
        "Reisekostenrichtlinien</b>. Die &Uuml;bersicht liegt als PDF bei.</p><p>Eure Personalabteilung</p>";

    const std::string ownAnnouncementHtml =
        "<p style=\"text-align:center\"><span style=\"font-size:16pt;color:#c62828\"><b>Neue Servicezeiten</b></span>"
        "</p><p style=\"text-align:center\">Ab dem " + today.addDays(14).toGerman()
        + " ist die Service-Hotline werktags von 7:00 bis 18:00 Uhr besetzt.</p>";

    // Initializers follow the ActivitySeed member order: type, category, date1, date2, created,
    // subject, text, owner, regardings, then optionally closed, phone and ownerByNameOnly. The
    // type 1000 entry has owner 0, so it gets no owner data.
    const std::vector<ActivitySeed> activities = {
        {1, 5, "", "", at(today.addDays(-2), "16:42:10"), "Zugangscode Klärwerk",
         "Neuer Code für das Rolltor am Nebeneingang: 4711#.\nSchlüssel für Station 3 liegt beim Pförtner.",
         ids::keller, {{"swr", 0}}},
        {1, 7, "", "", at(today.addDays(-6), "09:05:00"), "Ersatzteile Kompressor 3",
         "Ölabscheider und Ansaugfilter bestellt, Lieferung voraussichtlich nächste Woche.", ids::keller,
         {{"swr.klaerwerk", 0}}},
        {1, 0, "", "", at(today.addDays(-20), "11:30:00"), "Grenzmuster aktualisiert",
         "Frau Roth hat neue Grenzmuster für Oberflächenfehler freigegeben.", ids::wagner, {{"kag.roth", 0}}},
        {2, 1, at(today, "14:00:00"), at(today, "15:00:00"), at(today.addDays(-5), "08:12:00"),
         "Abstimmung Prüfumfang GT-4711", "Teilnehmer: Frau Roth, Herr Kessler", ids::keller,
         {{"kag.roth", 0}, {"kag", 0}}},
        {2, 3, at(today.addDays(1), "07:30:00"), at(today.addDays(1), "12:00:00"), at(today.addDays(-8), "10:00:00"),
         "Wartung Kompressoren Klärwerk", "Anlage wird ab 7:00 Uhr drucklos geschaltet.", ids::keller,
         {{"swr.klaerwerk", 0}}},
        {2, 2, at(first.addDays(2), "10:00:00"), at(first.addDays(2), "11:30:00"), at(first.addDays(-3), "15:00:00"),
         "Teambesprechung Service", "Einsatzplanung der nächsten zwei Wochen", ids::keller, {{nullptr, ids::wagner}}},
        {2, 1, at(last, "23:30:00"), at(last.addDays(1), "01:00:00"), at(first, "09:00:00"),
         "Nachtinspektion Lüftung OP-Trakt", "Nur außerhalb des OP-Betriebs möglich.", ids::keller, {{"oka", 0}}},
        {2, 3, at(today.addDays(3), "08:00:00"), at(today.addDays(4), "16:00:00"), at(today.addDays(-1), "17:20:00"),
         "Schweißnahtprüfung Behälter B4 (zweitägig)", "", ids::keller, {{"hgi", 0}}},
        {2, 0, at(first.addMonths(1).addDays(4), "09:00:00"), at(first.addMonths(1).addDays(4), "10:00:00"),
         at(today, "07:45:00"), "Jahresgespräch Stadtwerke", "", ids::keller, {{"swr.brenner", 0}}},
        {2, 1, at(first.addMonths(-1).addDays(14), "13:00:00"), at(first.addMonths(-1).addDays(14), "14:00:00"),
         at(first.addMonths(-1), "08:00:00"), "Angebotsbesprechung Rahmenvertrag", "", ids::hoffmann, {{"kag", 0}}},
        {3, 4, at(today.addDays(-1), "09:00:00"), at(today.addDays(1), "17:00:00"), at(today.addDays(-1), "09:00:00"),
         "Prüfbericht an Kessler senden", "Bericht der Sortierprüfung KW-Übersicht beilegen.", ids::keller,
         {{"kag.roth", 0}}},
        {3, 4, at(today.addDays(-9), "08:00:00"), at(today.addDays(-7), "17:00:00"), at(today.addDays(-10), "08:00:00"),
         "Angebot Brandschutz nachfassen", "", ids::keller, {{"mlo", 0}}, 1},
        {4, 0, at(today.addDays(-1), "11:20:00"), "", at(today.addDays(-1), "11:35:00"), "Rückruf Herr Fischer",
         "Fragt nach Termin für Kondensatableiter.", ids::keller, {{"swr.fischer", 0}}, 0, "+49 160 9912044"},
        {5, 0, "", "", at(today.addDays(-1), "18:03:00"), "Terminbestätigung Wartung",
         alternativeMessage("Terminbestätigung Wartung", emailPlain, emailHtml, "----=_Part_4711"), ids::keller,
         {{"swr.fischer", 0}}},
        {8, 0, "", "", at(today, "08:15:00"), "", "Die Kaffeemaschine im 2. OG ist wieder repariert ☕", ids::wagner, {}},
        {8, 0, "", "", at(today.addDays(-1), "12:40:00"), "   ",
         "\n\nGlückwunsch an das Team Werk 2: Seit 100 Tagen ohne Reklamation beim Kunden, das ist ein großartiges "
         "Ergebnis für alle Beteiligten!\nDanke!",
         ids::hoffmann, {}},
        {11, 5, "", at(today.addDays(60), "00:00:00"), at(today.addDays(-3), "10:00:00"), "Neue Reisekostenrichtlinie",
         messageWithAttachment("Neue Reisekostenrichtlinie", circularPlain, circularHtml, "Reisekosten.pdf",
                               makePdf("Reisekostenrichtlinie", {"Kilometerpauschale: 0,30 EUR", "Verpflegung ab 8 h: 14 EUR"})),
         ids::braun, {}},
        {12, 7, "", at(today.addDays(9), "18:00:00"), at(today.addDays(-2), "07:00:00"), "Betriebsversammlung",
         htmlMessage("Betriebsversammlung", announcementHtml), ids::braun, {}},
        {12, 5, "", at(today.addDays(-5), "18:00:00"), at(today.addDays(-30), "07:00:00"), "Inventur am Wochenende",
         htmlMessage("Inventur", "<p>Die Inventur ist abgeschlossen. Danke f&uuml;r eure Mithilfe!</p>"), ids::braun, {}},
        {12, 5, "", at(today.addDays(30), "18:00:00"), at(today.addDays(-1), "08:30:00"), "Neue Servicezeiten",
         htmlMessage("Neue Servicezeiten", ownAnnouncementHtml), ids::keller, {}},
        {1, 0, "", "", at(today.addDays(-3), "13:10:00"), "Rückfrage Schichtplan",
         "Schichttausch mit Herrn Braun für nächsten Freitag klären.", ids::keller, {}, 0, "", true},
        {1000, 0, "", "", at(today.addDays(-1), "06:00:00"), "",
         "Wartungsfenster PlanoCloud: Samstag 22:00 bis 23:00 Uhr ist das Portal nicht erreichbar.", 0, {}},
    };

    for (const ActivitySeed &activity : activities) {
        // The activity guid is drawn first. Further guids come, in this order, from the owner
        // member guid and then one per regarding, so reordering these calls changes which guid
        // each row gets.
        const std::string guid = context.guids.next();
        std::string ownerGuid, ownerName;
        long long ownerObjectId = 0;
        // With owner 0 the lookup is skipped and ownerGuid, ownerName and ownerObjectId stay empty
        // or 0. The same happens if no users row has that id.
        if (activity.owner != 0) {
            db.query("SELECT guid, full_name, client_user_id FROM users WHERE id = ?", {activity.owner},
                     [&](const store::Row &row) {
                         ownerGuid = row.text(0);
                         ownerName = row.text(1);
                         ownerObjectId = row.integer(2);
                     });
        }
        // Keeps the looked-up name but reorders it to "Last, First" and drops the object id.
        // owner_object_guid is still written.
        if (activity.ownerByNameOnly) {
            ownerName = surnameFirst(ownerName);
            ownerObjectId = 0;
        }
        // text_searchable receives the subject, not the text. The member guid, owner_member_type 1
        // and object type "user" are set only when owner is non-zero. likes is filled only for
        // type 8 activities, with a fixed newline-terminated list of two names.
        db.execute("INSERT INTO activities (tenant, guid, date1, date2, date_created, activity_type, category_id, "
                   "subject, text, text_searchable, phone_number, flag_closed, owner_member_guid, owner_member_type, "
                   "owner_object_type, owner_object_id, owner_object_guid, owner_display_name, likes) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {ids::demoTenant, guid, activity.date1, activity.date2, activity.created, activity.type,
                    activity.category, activity.subject, activity.text, activity.subject, activity.phone,
                    activity.closed, activity.owner ? context.guids.next() : std::string(), activity.owner ? 1 : 0,
                    activity.owner ? "user" : "", ownerObjectId, ownerGuid, ownerName,
                    activity.type == 8 ? std::string("Sabine Wagner\nAhmet Yılmaz\n") : std::string()});
        // Regardings are numbered from 0 in the order they are listed.
        int position = 0;
        for (const Regarding &regarding : activity.regardings) {
            if (regarding.contact) {
                const std::string &contact = context.contact(regarding.contact);
                // INSERT…SELECT copies the contact's id and guid. Organisations are displayed as
                // company name plus legal form, trimmed so an empty legal form leaves no trailing
                // space; persons are displayed as "Last, First". If no contact has the guid, no
                // row is inserted, but position has still advanced.
                db.execute("INSERT INTO activity_regardings (tenant, activity_guid, position, member_guid, member_type, "
                           "object_type, object_id, object_guid, display_name) "
                           "SELECT ?, ?, ?, ?, 2, 'contact', id, guid, "
                           "CASE contact_type WHEN 'organisation' THEN trim(company_name || ' ' || legal_form) "
                           "ELSE last_name || ', ' || first_name END FROM contacts WHERE guid = ?",
                           {ids::demoTenant, guid, position++, context.guids.next(), contact});
            } else {
                // User regardings take client_user_id as object_id and full_name unchanged as the
                // display name, unlike the reordered owner name above.
                db.execute("INSERT INTO activity_regardings (tenant, activity_guid, position, member_guid, member_type, "
                           "object_type, object_id, object_guid, display_name) "
                           "SELECT ?, ?, ?, ?, 2, 'user', client_user_id, guid, full_name FROM users WHERE id = ?",
                           {ids::demoTenant, guid, position++, context.guids.next(), regarding.user});
            }
        }
    }
}

} // namespace planocloud::seed
