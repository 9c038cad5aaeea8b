// Jobs and offers of the demo tenants: presence cost carriers, an internal job, service jobs
// with activities, parts, defect catalogues, check instructions with documents, and schedules.
#include "seed/demo_ids.h"
#include "seed/documents.h"
#include "seed/seed.h"
#include "store/database.h"

#include <cstdio>
#include <string>
#include <vector>

namespace planocloud::seed {

namespace {

// One row of the jobs table before GUIDs and dates are resolved. The contact fields hold handles
// that seedJobs turns into GUIDs through context.contact, and nullptr leaves that column empty.
// The two offsets count days from context.today, so negative values lie in the past.
struct JobSeed {
    int id;
    const char *tenant;
    std::string number;
    const char *title;
    const char *baseType;
    const char *client;
    const char *clientPerson;
    const char *location;
    const char *locationPerson;
    int state;
    bool internal;
    bool presence;
    // An empty ccmItem stores an empty cost item GUID. A non-empty one draws a fresh GUID from
    // context.guids, which shifts every GUID drawn after it.
    const char *ccmItem;
    const char *workName;
    int startOffset;  // days from today
    int endOffset;
};

// A user assigned to a person group; scheduled is written unchanged to
// person_group_persons.scheduled.
struct GroupPerson {
    int user;
    bool scheduled;
};

// A person group of one job. The group gets a fresh GUID and its persons reference that GUID, so
// the persons are inserted directly after their group.
struct GroupSeed {
    int job;
    const char *name;
    const char *ccmItem;
    bool showAlways;
    std::vector<GroupPerson> persons;
};

// A part of a job with its defect catalogue, given as pairs of catalogue number and error
// description. An empty number1 is stored as an empty string, and the seeds that look parts up by
// part_number1 then cannot find that part.
struct PartSeed {
    int job;
    const char *number1;
    const char *number2;
    const char *description;
    std::vector<std::pair<const char *, const char *>> defects;
};

// A check or work instruction. Each document becomes one stored file whose PDF makePdf builds from
// the given lines; an empty documents list stores no file.
struct InstructionSeed {
    int job;
    const char *name;
    const char *name2;
    const char *description;
    const char *type;
    std::vector<std::pair<std::string, std::vector<std::string>>> documents;  // file name, PDF lines
};

// A planned slot of one user on one job. dayOffset counts days from today, and from and to are
// stored unchanged as text.
struct ScheduleSeed {
    int job;
    int user;
    int dayOffset;
    const char *from;
    const char *to;
};

// Joins prefix, four-digit year and four-digit value with hyphens and zero-pads both numbers, so
// prefix INT with value 7 ends in -0007. snprintf truncates anything that does not fit the 32-byte
// buffer.
std::string number(const char *prefix, int year, int value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s-%04d-%04d", prefix, year, value);
    return buffer;
}

} // namespace

// Jobs are written first, then the groups, project persons, parts, instructions and schedules that
// refer to them by job id. Each context.guids.next() draws the next GUID, so reordering inserts or
// list entries changes which GUID each row receives.
void seedJobs(SeedContext &context) {
    auto &db = context.db;
    const Date today = context.today;
    const int year = today.year;
    // The year of context.today feeds the generated job numbers, so they move with the simulated
    // date; the closed job uses the previous year.
    const std::vector<JobSeed> jobs = {
        {ids::presencePlant, ids::demoTenant, "AN-001", "Anwesenheit Werk und Außendienst", "job", nullptr, nullptr,
         nullptr, nullptr, 100, false, true, "Anwesenheit", "", -400, 400},
        {ids::presenceOffice, ids::demoTenant, "AN-002", "Anwesenheit Büro Kehl", "job", nullptr, nullptr, nullptr,
         nullptr, 100, false, true, "Anwesenheit", "", -400, 400},
        {ids::internalTraining, ids::demoTenant, number("INT", year, 7), "Interne Schulung und Werkstatt", "job",
         nullptr, nullptr, nullptr, nullptr, 100, true, false, "Gemeinkosten", "Werkstatt", -400, 400},
        {ids::compressorService, ids::demoTenant, number("A", year, 1031), "Wartung Druckluftanlage Klärwerk", "job",
         "swr", "swr.fischer", "swr.klaerwerk", "swr.brenner", 100, false, false, "Instandhaltung",
         "Wartung Schraubenkompressoren", -45, 45},
        {ids::castingInspection, ids::demoTenant, number("A", year, 1045), "Sortierprüfung Getriebegehäuse GT-4711",
         "job", "kag", "kag.kessler", "kag.werk2", "kag.roth", 100, false, false, "Prüfung", "100%-Sichtprüfung",
         -30, 60},
        {ids::fireProtection, ids::demoTenant, number("A", year, 1052), "Prüfung Brandschutzklappen Halle 3", "job",
         "mlo", "mlo.mueller", "mlo", nullptr, 90, false, false, "Prüfung", "Funktionsprüfung BSK", -10, 30},
        {ids::ventilationService, ids::demoTenant, number("A", year, 1060), "Hygieneinspektion RLT-Anlagen", "job",
         "oka", "oka.schaefer", "oka", "oka.schaefer", 100, false, false, "Inspektion", "Hygieneinspektion VDI 6022",
         -5, 40},
        {ids::weldingInspection, ids::demoTenant, number("A", year, 1063), "Schweißnahtprüfung Behälter B4", "job",
         "hgi", "hgi.hofmann", "hgi", "hgi.weiss", 100, false, false, "Prüfung", "Sichtprüfung Schweißnähte", -30, 14},
        {ids::closedJob, ids::demoTenant, number("A", year - 1, 877), "Winterdienst Parkflächen", "job", "kag",
         nullptr, "kag.werk2", nullptr, 200, false, false, "Dienstleistung", "Winterdienst", -300, -200},
        {ids::offerFramework, ids::demoTenant, "", "Rahmenangebot Prüfdienstleistung", "offer", "kag", "kag.kessler",
         "kag", nullptr, 0, false, false, "", "", -7, 23},
        {ids::offerSorting, ids::demoTenant, "", "Sortierprüfung Gussteile Nachtschicht", "offer", "hgi",
         "hgi.weiss", "hgi", nullptr, 10, false, false, "", "", -21, 9},
        {ids::offerMaintenance, ids::demoTenant, "", "Wartung Druckluftstationen", "offer", "swr", "swr.brenner",
         "swr.klaerwerk", nullptr, 30, false, false, "", "", -60, -30},
        {ids::nordPresence, ids::nordTenant, "AN-01", "Anwesenheit", "job", nullptr, nullptr, nullptr, nullptr, 100,
         false, true, "Anwesenheit", "", -400, 400},
        {ids::nordHeating, ids::nordTenant, number("N", year, 12), "Heizungswartung Grundschule Nord", "job", nullptr,
         nullptr, nullptr, nullptr, 100, false, false, "Wartung", "Heizungswartung", -20, 20},
    };
    // Offer numbers count down in list order with a post-decrement. The first offer gets
    // ANG-…-0207, the second 0206 and the third 0205, while jobs get an empty offer number.
    int offerNumber = 207;
    for (const JobSeed &job : jobs) {
        // Only base type offer gets an offer number and an offer_valid_until equal to its end
        // date; every other row leaves both empty.
        const bool offer = std::string(job.baseType) == "offer";
        // A null handle yields an empty string without calling context.contact, so jobs without
        // client or location store empty GUID columns.
        const auto guidOf = [&](const char *handle) { return handle ? context.contact(handle) : std::string(); };
        db.execute("INSERT INTO jobs (id, tenant, job_number, offer_number, job_title, object_base_type, start_date, "
                   "end_date, client_guid, client_person_guid, location_guid, location_person_guid, workflow_state, "
                   "is_internal, is_presence, ccm_item_guid, ccm_item_name, work_name, offer_valid_until) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {job.id, job.tenant, job.number, offer ? number("ANG", year, offerNumber--) : std::string(),
                    job.title, job.baseType, today.addDays(job.startOffset).toString(),
                    today.addDays(job.endOffset).toString(), guidOf(job.client), guidOf(job.clientPerson),
                    guidOf(job.location), guidOf(job.locationPerson), job.state, job.internal, job.presence,
                    job.ccmItem[0] ? context.guids.next() : std::string(), job.ccmItem, job.workName,
                    offer ? today.addDays(job.endOffset).toString() : std::string()});
    }

    // The tenant of a group is derived from its job alone (nordHeating means nord), so a group for
    // another nord job would also need that condition extended.
    const std::vector<GroupSeed> groups = {
        {ids::internalTraining, "Schulung", "Weiterbildung", true, {}},
        {ids::internalTraining, "Werkstatt", "Werkstatt", true, {}},
        {ids::internalTraining, "Fahrzeugpflege", "Fuhrpark", false, {{ids::yilmaz, false}}},
        {ids::compressorService, "Wartung", "Instandhaltung", false, {{ids::keller, true}, {ids::yilmaz, true}}},
        {ids::compressorService, "Fahrt", "Reisezeit", true, {}},
        {ids::castingInspection, "Sortierprüfung", "Prüfung", false,
         {{ids::keller, true}, {ids::wagner, true}, {ids::yilmaz, false}}},
        {ids::castingInspection, "Nacharbeit", "Nacharbeit", false, {{ids::wagner, true}, {ids::yilmaz, false}}},
        {ids::fireProtection, "Prüfung BSK", "Prüfung", false, {{ids::wagner, true}, {ids::keller, false}}},
        {ids::ventilationService, "Inspektion", "Inspektion", false, {{ids::keller, true}}},
        {ids::weldingInspection, "Schweißnahtprüfung", "Prüfung", false, {{ids::keller, true}, {ids::yilmaz, false}}},
        {ids::nordHeating, "Wartung", "Wartung", false, {{ids::nordmann, true}}},
    };
    // A single position counter runs across the groups of all jobs, giving 0 to 10 in list order
    // instead of restarting per job.
    int position = 0;
    for (const GroupSeed &group : groups) {
        const std::string guid = context.guids.next();
        // Only nordHeating maps to the nord tenant; every other job in this list belongs to demo.
        const char *tenant = group.job == ids::nordHeating ? ids::nordTenant : ids::demoTenant;
        db.execute("INSERT INTO person_groups (guid, tenant, job_id, position, name, ccm_item_name, show_always) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?)",
                   {guid, tenant, group.job, position++, group.name, group.ccmItem, group.showAlways});
        // Each person row points at the group GUID drawn just above.
        for (const GroupPerson &person : group.persons)
            db.execute("INSERT INTO person_group_persons (guid, tenant, group_guid, user_id, scheduled) "
                       "VALUES (?, ?, ?, ?, ?)",
                       {context.guids.next(), tenant, guid, person.user, person.scheduled});
    }
    // Project persons per job, with the tenant again chosen by comparing the job with nordHeating.
    for (const auto &[job, user] : {std::pair{ids::compressorService, ids::keller},
                                    std::pair{ids::castingInspection, ids::wagner},
                                    std::pair{ids::weldingInspection, ids::keller},
                                    std::pair{ids::nordHeating, ids::nordmann}})
        db.execute("INSERT INTO job_project_persons (tenant, job_id, user_id) VALUES (?, ?, ?)",
                   {job == ids::nordHeating ? ids::nordTenant : ids::demoTenant, job, user});

    // Parts exist only for demo jobs, so the tenant column is fixed to demo below.
    const std::vector<PartSeed> parts = {
        {ids::castingInspection, "GT-4711", "Rev. C", "Getriebegehäuse Aluguss",
         {{"F-01", "Lunker"}, {"F-02", "Grat an Trennebene"}, {"F-03", "Maßabweichung Lagersitz"},
          {"F-04", "Oberflächenfehler"}}},
        {ids::castingInspection, "GT-4712", "", "Getriebedeckel",
         {{"F-01", "Lunker"}, {"F-05", "Beschädigung Dichtfläche"}}},
        {ids::castingInspection, "", "KD-0815", "Kühlwasserdeckel", {{"F-04", "Oberflächenfehler"}}},
        {ids::weldingInspection, "B4-SN-01", "", "Rundnaht Behälter B4",
         {{"S-01", "Pore"}, {"S-02", "Bindefehler"}, {"S-03", "Einbrandkerbe"}}},
        {ids::weldingInspection, "B4-SN-02", "", "Längsnaht Behälter B4", {{"S-01", "Pore"}, {"S-04", "Riss"}}},
    };
    // Part positions restart at 0 and run across the parts of both jobs.
    position = 0;
    for (const PartSeed &part : parts) {
        const std::string guid = context.guids.next();
        db.execute("INSERT INTO job_parts (guid, tenant, job_id, position, part_number1, part_number2, description) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?)",
                   {guid, ids::demoTenant, part.job, position++, part.number1, part.number2, part.description});
        // Defect positions restart at 0 for every part.
        int defectPosition = 0;
        for (const auto &[catalogue, description] : part.defects)
            db.execute("INSERT INTO part_defects (tenant, part_guid, position, catalogue_number, error_description) "
                       "VALUES (?, ?, ?, ?, ?)",
                       {ids::demoTenant, guid, defectPosition++, catalogue, description});
    }

    // The demo reports seed finds PA-SN-12 by job and name, so renaming it breaks that lookup.
    // AA-NA-01 has no documents and stores no file.
    const std::vector<InstructionSeed> instructions = {
        {ids::compressorService, "AA-17", "Wartungsanleitung Schraubenkompressor",
         "Wartungsschritte nach Herstellervorgabe", "workinstruction",
         {{"AA-17 Wartungsanleitung.pdf",
           {"1. Anlage drucklos schalten und gegen Wiedereinschalten sichern.", "2. Ölstand prüfen, Ölfilter wechseln.",
            "3. Ansaugfilter reinigen oder tauschen.", "4. Kondensatableiter auf Funktion prüfen.",
            "5. Probelauf, Betriebsdruck und Temperatur protokollieren."}}}},
        {ids::castingInspection, "PA-4711-03", "Sichtprüfung Getriebegehäuse", "Grenzmuster beachten",
         "checkinstruction",
         {{"PA-4711-03 Prüfanweisung.pdf",
           {"Prüfumfang: 100 % der angelieferten Teile.", "Lunker größer 0,5 mm: n.i.O., Teil sperren.",
            "Grat an der Trennebene: nacharbeiten, danach erneut prüfen.", "Gesperrte Teile rot kennzeichnen."}},
          {"Grenzmuster GT-4711.pdf", {"Grenzmuster Oberflächenfehler", "Zulässig: Fließlinien ohne Tastbarkeit."}}}},
        {ids::castingInspection, "AA-NA-01", "Nacharbeit Entgraten", "", "workinstruction", {}},
        {ids::weldingInspection, "PA-SN-12", "Sichtprüfung Schweißnähte", "nach DIN EN ISO 5817, Bewertungsgruppe C",
         "checkinstruction",
         {{"PA-SN-12 Prüfanweisung.pdf",
           {"Sichtprüfung aller Nähte im Abstand von höchstens 600 mm.", "Poren: zulässig bis 2 mm Durchmesser.",
            "Risse: nicht zulässig, sofort melden."}}}},
    };
    for (const InstructionSeed &instruction : instructions) {
        // This GUID is used as scope_data2 of the instruction's files and is the GUID the report
        // seed links to.
        const std::string guid = context.guids.next();
        db.execute("INSERT INTO check_instructions (guid, tenant, job_id, name, name2, description, instruction_type) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?)",
                   {guid, ids::demoTenant, instruction.job, instruction.name, instruction.name2,
                    instruction.description, instruction.type});
        // Each document is stored under scope checkinstructions with the job id as text and the
        // instruction GUID. The PDF title is name and name2 joined by a space, for example "AA-17
        // Wartungsanleitung Schraubenkompressor".
        for (const auto &[name, lines] : instruction.documents)
            db.execute("INSERT INTO stored_files (guid, tenant, scope, scope_data1, scope_data2, name, content) "
                       "VALUES (?, ?, 'checkinstructions', ?, ?, ?, ?)",
                       {context.guids.next(), ids::demoTenant, std::to_string(instruction.job), guid, name,
                        store::Blob{makePdf(std::string(instruction.name) + " " + instruction.name2, lines)}});
    }

    // keller has two slots today, compressorService from 07:30 to 12:00 and castingInspection from
    // 12:30 to 16:00, which do not overlap. wagner has the same early shift today and yesterday.
    const std::vector<ScheduleSeed> schedules = {
        {ids::compressorService, ids::keller, 0, "07:30", "12:00"},
        {ids::castingInspection, ids::keller, 0, "12:30", "16:00"},
        {ids::compressorService, ids::yilmaz, 0, "07:30", "16:00"},
        {ids::castingInspection, ids::wagner, 0, "06:00", "14:00"},
        {ids::castingInspection, ids::wagner, -1, "06:00", "14:00"},
        {ids::weldingInspection, ids::keller, -1, "07:00", "15:30"},
        {ids::compressorService, ids::keller, 1, "07:30", "16:00"},
        {ids::fireProtection, ids::wagner, 1, "08:00", "16:30"},
        {ids::ventilationService, ids::keller, 2, "08:00", "12:00"},
        {ids::nordHeating, ids::nordmann, 0, "08:00", "16:00"},
    };
    // The tenant is nord only for nordHeating, and each day is today shifted by dayOffset.
    for (const ScheduleSeed &schedule : schedules)
        db.execute("INSERT INTO job_schedules (tenant, job_id, user_id, day, time_from, time_to) VALUES (?, ?, ?, ?, ?, ?)",
                   {schedule.job == ids::nordHeating ? ids::nordTenant : ids::demoTenant, schedule.job, schedule.user,
                    today.addDays(schedule.dayOffset).toString(), schedule.from, schedule.to});
}

} // namespace planocloud::seed
