// CRM data of the demo tenant: companies with their persons and sites, revenues, opportunities
// and offer templates.
#include "seed/demo_ids.h"
#include "seed/seed.h"
#include "store/database.h"

#include <cstdio>

namespace planocloud::seed {

namespace {

// One organisation. handle is the key stored in context.contacts for later lookups. parent, when
// set, must be the handle of a company listed earlier, because its guid is looked up while this
// row is inserted. The state, opos, overdue and creditLine values are written to the row
// unchanged.
struct CompanySeed {
    const char *handle;
    const char *name;
    const char *legalForm;
    const char *code;
    const char *street;
    const char *zip;
    const char *city;
    const char *phone;
    const char *fax;
    const char *email;
    int state;
    const char *parent;  // a site belongs to its company
    double opos, oposOverdue;
    int overdueDays;
    double creditLine;
};

// One person. company is a company handle, or nullptr for a person without a company, who then
// gets a fixed address instead of empty address fields.
struct PersonSeed {
    const char *handle;
    const char *company;
    const char *title;
    const char *firstName;
    const char *lastName;
    const char *jobTitle;
    const char *phone;
    const char *mobile;
    const char *email;
    int divisionId;
    const char *division;
};

// Each site comes right after its parent, which keeps the parent-before-child rule. state is
// stored as workflow_state.
const CompanySeed companies[] = {
    {"swr", "Stadtwerke Rheinau", "GmbH", "SWR", "Hafenstraße 12", "77866", "Rheinau", "+49 7844 9120-0",
     "+49 7844 9120-99", "info@stadtwerke-rheinau.de", 30, nullptr, 12450.80, 3120.00, 14, 50000},
    {"swr.klaerwerk", "Klärwerk Rheinau-Süd", "", "SWR-KW", "Am Altrhein 4", "77866", "Rheinau-Freistett",
     "+49 7844 9120-40", "", "klaerwerk@stadtwerke-rheinau.de", 30, "swr", 0, 0, 0, 0},
    {"kag", "Kessler Automotive", "AG", "KAG", "Industriestraße 45", "77656", "Offenburg", "+49 781 96600-0",
     "+49 781 96600-10", "zentrale@kessler-automotive.de", 30, nullptr, 48710.25, 0, 0, 150000},
    {"kag.werk2", "Kessler Automotive Werk 2", "", "KAG-W2", "Otto-Hahn-Straße 7", "77656", "Offenburg-Elgersweier",
     "+49 781 96600-200", "", "werk2@kessler-automotive.de", 30, "kag", 0, 0, 0, 0},
    {"hgi", "Hofmann Gießerei", "GmbH & Co. KG", "HGI", "Am Hüttenwerk 3", "76437", "Rastatt", "+49 7222 5081-0",
     "+49 7222 5081-50", "kontakt@hofmann-giesserei.de", 30, nullptr, 8820.00, 8820.00, 37, 25000},
    {"oka", "Ortenau Klinikum", "", "OKL", "Weingartenstraße 70", "77654", "Offenburg", "+49 781 472-0", "",
     "haustechnik@ortenau-klinikum.de", 20, nullptr, 0, 0, 0, 0},
    {"bvo", "Bäckerei Vogt", "e.K.", "BVO", "Hauptstraße 8", "77694", "Kehl", "+49 7851 2231", "",
     "info@baeckerei-vogt.de", 10, nullptr, 0, 0, 0, 0},
    {"mlo", "Müller Logistik", "GmbH", "MLO", "Rheinstraße 101", "77933", "Lahr/Schwarzwald", "+49 7821 9188-0",
     "+49 7821 9188-19", "dispo@mueller-logistik.de", 31, nullptr, 2310.40, 2310.40, 92, 10000},
};

// Persons are inserted only after every company, so every company handle used here already
// resolves.
const PersonSeed persons[] = {
    {"swr.brenner", "swr", "frau", "Claudia", "Brenner", "Technische Leiterin", "+49 7844 9120-31",
     "+49 171 4410233", "c.brenner@stadtwerke-rheinau.de", 5, "Technik"},
    {"swr.fischer", "swr", "herr", "Uwe", "Fischer", "Meister Abwassertechnik", "+49 7844 9120-42",
     "+49 160 9912044", "u.fischer@stadtwerke-rheinau.de", 5, "Technik"},
    {"kag.kessler", "kag", "herr", "Stefan", "Kessler", "Leiter Einkauf", "+49 781 96600-120", "",
     "s.kessler@kessler-automotive.de", 3, "Einkauf"},
    {"kag.roth", "kag", "frau", "Miriam", "Roth", "Qualitätssicherung", "+49 781 96600-215", "+49 152 33871190",
     "m.roth@kessler-automotive.de", 4, "Qualitätssicherung"},
    {"hgi.hofmann", "hgi", "herr", "Bernd", "Hofmann", "Geschäftsführer", "+49 7222 5081-11", "",
     "b.hofmann@hofmann-giesserei.de", 1, "Geschäftsleitung"},
    {"hgi.weiss", "hgi", "frau", "Tanja", "Weiß", "QS-Beauftragte", "+49 7222 5081-27", "+49 175 2201876",
     "t.weiss@hofmann-giesserei.de", 4, "Qualitätssicherung"},
    {"oka.schaefer", "oka", "herr", "Martin", "Schäfer", "Leiter Haustechnik", "+49 781 472-3310", "",
     "martin.schaefer@ortenau-klinikum.de", 5, "Technik"},
    {"mlo.mueller", "mlo", "herr", "Sven", "Müller", "Geschäftsführer", "+49 7821 9188-10", "+49 170 5513420",
     "s.mueller@mueller-logistik.de", 1, "Geschäftsleitung"},
    {"albrecht", nullptr, "frau", "Ingrid", "Albrecht", "Energieberaterin", "+49 761 4588120", "+49 176 40012288",
     "ingrid.albrecht@web.de", 0, ""},
};

// One opportunity: contact is a company or person handle, number is formatted by numbered, and
// state is stored as the raw workflow_state.
struct OpportunitySeed {
    const char *contact;
    int number;
    const char *subject;
    const char *description;
    int state;
};

const OpportunitySeed opportunities[] = {
    {"swr", 41, "Wartungsvertrag Druckluftstationen",
     "Jährliche Wartung der vier Druckluftstationen im Klärwerk, inkl. Filterwechsel und Dichtheitsprüfung.", 0},
    {"kag", 38, "Sortierprüfung Getriebegehäuse Q3",
     "100%-Sichtprüfung der Getriebegehäuse GT-4711 bis Ende des Quartals, zweischichtig.", 20},
    {"oka", 32, "Lüftungsanlage OP-Trakt", "Hygieneinspektion nach VDI 6022 für die RLT-Anlagen im OP-Trakt.", 0},
    {"mlo", 20, "Brandschutzklappen Halle 3", "Prüfung und Wartung von 46 Brandschutzklappen.", 30},
    {"hgi", 44, "Nacharbeit Gussteile im Schichtbetrieb", "Entgraten und Nacharbeit von Lunkerstellen, Nachtschicht.",
     10},
    {"albrecht", 45, "Kooperation Energieaudit", "Gemeinsames Angebot für Energieaudits nach DIN EN 16247.", 0},
    {"swr", 46, "Erweiterung Leitstand", "", 0},
};

// An opportunity whose state the server numbers differently but names like a known one.
const OpportunitySeed renamedStateOpportunity{"kag", 47, "Prüfstand Getriebe", "Prüfstandsbetreuung Werk 2.", 99};
// The lower case and the trailing space are kept exactly as written. The string is stored as
// workflow_state_name next to state 99.
const char *const renamedStateName = "gewonnene vk chance ";

// One template position. All fields, count and value included, are text, and an empty value or
// article is stored as empty text.
struct PositionSeed {
    const char *type;
    const char *name;
    const char *name2;
    const char *article;
    const char *count;
    const char *value;
    const char *description;
};

struct TemplateSeed {
    const char *title;
    std::vector<PositionSeed> positions;
};

const TemplateSeed templates[] = {
    {"Rahmenangebot Sortierprüfung",
     {{"service", "Sortierprüfung", "je Mitarbeiterstunde", "DL-100", "1", "48.50", "Sichtprüfung nach Prüfanweisung"},
      {"service", "Nacharbeit", "je Mitarbeiterstunde", "DL-110", "1", "52.00", "Nacharbeit nach Freigabe"},
      {"service", "Zuschlag Nachtschicht", "", "DL-190", "1", "12.00", "je Stunde zwischen 22 und 6 Uhr"},
      {"article", "Fahrtkostenpauschale", "", "FK-01", "1", "65.00", ""},
      {"service", "Rüstzeit", "", "DL-120", "1", "", "Preis nach Aufwand"},
      {"service", "Sonderleistung", "", "", "1", "30.00", ""}}},
    {"Rahmenangebot Wartung Druckluft",
     {{"service", "Wartung Schraubenkompressor", "bis 45 kW", "WA-200", "1", "380.00", ""},
      {"article", "Filterwechsel", "Ansaug- und Ölfilter", "WA-210", "2", "95.00", ""},
      {"service", "Kondensatableiter prüfen", "", "WA-220", "4", "45.00", ""}}},
    {"Rahmenangebot Brandschutz",
     {{"service", "Prüfung Brandschutzklappe", "", "BS-300", "1", "28.00", "nach DIN EN 15650"},
      {"service", "Dokumentation", "Prüfbuch", "BS-390", "1", "120.00", ""}}},
};

// Zero-pads year and number to four digits, e.g. ("VC", 2025, 41) gives "VC-2025-0041". Longer
// numbers widen the field, and snprintf cuts the result at 31 characters.
std::string numbered(const char *prefix, int year, int number) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s-%04d-%04d", prefix, year, number);
    return buffer;
}

} // namespace

// Stores the guid of every company and person handle in context.contacts, and later seeders
// resolve handles through it.
void seedContactsAndSales(SeedContext &context) {
    auto &db = context.db;
    for (const CompanySeed &company : companies) {
        const std::string guid = context.guids.next();
        // The guid is stored before the insert, so a site listed later can find its parent. A
        // repeated handle would overwrite the earlier guid.
        context.contacts[company.handle] = guid;
        db.execute("INSERT INTO contacts (tenant, guid, parent_guid, contact_type, company_name, legal_form, code, "
                   "street, zip_code, city, state, country, phone_business1, phone_fax, email1, workflow_state, opos, "
                   "opos_overdue, opos_overdue_days, credit_line) "
                   "VALUES (?, ?, ?, 'organisation', ?, ?, ?, ?, ?, ?, 'Baden-Württemberg', 'Deutschland', ?, ?, ?, ?, "
                   "?, ?, ?, ?)",
                   {ids::demoTenant, guid, company.parent ? context.contact(company.parent) : std::string(),
                    company.name, company.legalForm, company.code, company.street, company.zip, company.city,
                    company.phone, company.fax, company.email, company.state, company.opos, company.oposOverdue,
                    company.overdueDays, company.creditLine});
    }
    for (const PersonSeed &person : persons) {
        const std::string guid = context.guids.next();
        context.contacts[person.handle] = guid;
        // A person with a company gets that company as parent and empty address fields. A person
        // without one gets an empty parent_guid and the fixed address. workflow_state is 0 for all
        // persons.
        db.execute("INSERT INTO contacts (tenant, guid, parent_guid, contact_type, title_key, first_name, last_name, "
                   "job_title, phone_business1, phone_mobile, email1, division_id, division_name, street, zip_code, "
                   "city, country, workflow_state) "
                   "VALUES (?, ?, ?, 'person', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'Deutschland', ?)",
                   {ids::demoTenant, guid, person.company ? context.contact(person.company) : std::string(),
                    person.title, person.firstName, person.lastName, person.jobTitle, person.phone, person.mobile,
                    person.email, person.divisionId, person.division, person.company ? "" : "Kaiser-Joseph-Straße 180",
                    person.company ? "" : "79098", person.company ? "" : "Freiburg im Breisgau", 0});
    }

    // Revenues of the customers: this year's quarters, the last three years and the total.
    const int year = context.today.year;
    const struct {
        const char *handle;
        double yearly;
    } customers[] = {{"swr", 86400}, {"kag", 241300}, {"hgi", 57250}, {"mlo", 18900}};
    // Yearly rows for the last three years, dated 1 January. For example, yearly 86400 gives 65664
    // for back 3 (×0.76), 72576 for back 2 (×0.84) and 79488 for back 1 (×0.92).
    for (const auto &customer : customers) {
        const std::string &guid = context.contact(customer.handle);
        double total = 0;
        for (int back = 3; back >= 1; --back) {
            const double value = customer.yearly * (1.0 - 0.08 * back);
            total += value;
            db.execute("INSERT INTO contact_revenues (tenant, contact_guid, type_key, date, value) VALUES (?, ?, 'year', ?, ?)",
                       {ids::demoTenant, guid, std::to_string(year - back) + "-01-01", value});
        }
        // Month 5 gives (5−1)/3+1 = 2, so quarters 1 and 2 are written. Each quarter is yearly/4 ×
        // (0.9+0.05·quarter): 20520 and 21600 for 86400.
        const int currentQuarter = (context.today.month - 1) / 3 + 1;
        for (int quarter = 1; quarter <= currentQuarter; ++quarter) {
            const std::string date = Date{year, (quarter - 1) * 3 + 1, 1}.toString();
            const double value = customer.yearly / 4 * (0.9 + 0.05 * quarter);
            total += value;
            db.execute("INSERT INTO contact_revenues (tenant, contact_guid, type_key, date, value) VALUES (?, ?, 'quarter', ?, ?)",
                       {ids::demoTenant, guid, date, value});
        }
        // total adds up the three years and the quarters so far and is dated today. In the example
        // above it is 65664+72576+79488+20520+21600 = 259848.
        db.execute("INSERT INTO contact_revenues (tenant, contact_guid, type_key, date, value) VALUES (?, ?, 'total', ?, ?)",
                   {ids::demoTenant, guid, context.today.toString(), total});
    }

    for (const OpportunitySeed &opportunity : opportunities) {
        db.execute("INSERT INTO opportunities (tenant, guid, contact_guid, number, subject, description, base_type, "
                   "type, workflow_state) VALUES (?, ?, ?, ?, ?, ?, 'opportunity', 'standard', ?)",
                   {ids::demoTenant, context.guids.next(), context.contact(opportunity.contact),
                    numbered("VC", year, opportunity.number), opportunity.subject, opportunity.description,
                    opportunity.state});
    }

    // A separate insert, because only this row also sets workflow_state_name.
    db.execute("INSERT INTO opportunities (tenant, guid, contact_guid, number, subject, description, base_type, "
               "type, workflow_state, workflow_state_name) VALUES (?, ?, ?, ?, ?, ?, 'opportunity', 'standard', ?, ?)",
               {ids::demoTenant, context.guids.next(), context.contact(renamedStateOpportunity.contact),
                numbered("VC", year, renamedStateOpportunity.number), renamedStateOpportunity.subject,
                renamedStateOpportunity.description, renamedStateOpportunity.state, renamedStateName});

    // objectId is pre-incremented, so the first position gets 5001, and numbering continues across
    // all templates without restarting.
    int objectId = 5000;
    for (const TemplateSeed &offerTemplate : templates) {
        db.execute("INSERT INTO offer_templates (tenant, title) VALUES (?, ?)", {ids::demoTenant, offerTemplate.title});
        // The template's row id, taken as text, keys its positions as owner_key. It must be read
        // before any other insert runs.
        const std::string id = std::to_string(db.lastInsertId());
        int index = 0;
        for (const PositionSeed &position : offerTemplate.positions) {
            // The position type is written to both position_type and object_type. factor is fixed
            // at '1', and the change date is 40 days before today at 09:15.
            db.execute("INSERT INTO job_positions (tenant, owner_kind, owner_key, position, guid, position_type, "
                       "object_type, object_id, name, name2, change_date, description, article_nr, count, factor, "
                       "value1) VALUES (?, 'template', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '1', ?)",
                       {ids::demoTenant, id, index++, context.guids.next(), position.type, position.type, ++objectId,
                        position.name, position.name2, context.today.addDays(-40).toString() + "T09:15:00",
                        position.description, position.article, position.count, position.value});
        }
    }
}

} // namespace planocloud::seed
