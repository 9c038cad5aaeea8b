// Configuration entries of the demo tenants: the module switches and absence categories the app
// reads, and a few entries of other modules that it must skip.
#include "seed/demo_ids.h"
#include "seed/seed.h"
#include "store/database.h"

namespace planocloud::seed {

namespace {

// Writes one config row; every value is text. Flags pass "1" or "0" with the type "bool", and all
// other entries take the default type "string".
void add(SeedContext &context, const char *tenant, const char *key, const char *value, const char *type = "string") {
    context.db.execute("INSERT INTO config (tenant, key, value, data_type) VALUES (?, ?, ?, ?)",
                       {tenant, key, value, type});
}

} // namespace

void seedConfiguration(SeedContext &context) {
    // Category values are ";"-separated "id#name" pairs. Their ids match the category_id values
    // used for away_days in the absences seed (1, 2, 3, 5, 6). Id 4 has no absence rows.
    add(context, ids::demoTenant, "zrwkp.awaytimecategories.vacations", "1#Urlaub;2#Sonderurlaub");
    add(context, ids::demoTenant, "zrwkp.awaytimecategories.azk", "3#Gleitzeit (AZK)");
    add(context, ids::demoTenant, "zrwkp.awaytimecategories.freetime", "4#Freizeitausgleich");
    add(context, ids::demoTenant, "zrwkp.awaytimecategories.sickness", "5#Krankmeldung;6#Kind krank");
    add(context, ids::demoTenant, "zrwkp.planotime.allownew", "1", "bool");
    add(context, ids::demoTenant, "zrwkp.planotime.allowedittime", "1", "bool");
    add(context, ids::demoTenant, "zrwkp.planotime.allowworkresult", "1", "bool");
    add(context, ids::demoTenant, "zrwkp.planotime.useshifts", "1", "bool");
    add(context, ids::demoTenant, "zrwkp.planotime.allowpartassignment", "1", "bool");
    add(context, ids::demoTenant, "zrwkp.planotime.limittoschedule", "0", "bool");
    // Unlike the entries around it, this key has no "zrwkp." prefix.
    add(context, ids::demoTenant, "planotime.treatallpersonsasprojectpersons", "0", "bool");
    add(context, ids::demoTenant, "zrwkp.planotime.confirmationreportmode", "groupbyclient");
    add(context, ids::demoTenant, "crm.defaultcurrency", "EUR");
    add(context, ids::demoTenant, "system.mailserver", "mail.rheintal-industrieservice.de");

    // The second tenant gets a reduced set: two category lists with one entry each, and allownew
    // set to "0".
    add(context, ids::nordTenant, "zrwkp.awaytimecategories.vacations", "1#Urlaub");
    add(context, ids::nordTenant, "zrwkp.awaytimecategories.sickness", "5#Krankmeldung");
    add(context, ids::nordTenant, "zrwkp.planotime.allownew", "0", "bool");
}

} // namespace planocloud::seed
