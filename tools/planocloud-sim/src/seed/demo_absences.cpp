// Absences of the demo users: vacation, sickness and flexitime days around today, and balances.
#include "seed/demo_ids.h"
#include "seed/seed.h"
#include "store/database.h"

namespace planocloud::seed {

namespace {

// One run of absence days for one user: fromOffset is the calendar day, relative to today, where
// counting starts, and days counts only weekdays, so a weekend inside the run makes it span more
// calendar days.
struct Span {
    int user;
    int fromOffset;  // days from today
    int days;
    int category;
    long long color;
    const char *description;
    const char *baseType;
};

} // namespace

void seedAbsences(SeedContext &context) {
    const Date today = context.today;
    const Span spans[] = {
        {ids::keller, -33, 5, 1, 0x4CAF50, "Urlaub", "holiday"},
        {ids::keller, -12, 2, 5, 0xE53935, "Krankmeldung", "sickness"},
        {ids::keller, 6, 1, 3, 0xFFB300, "Gleitzeit (AZK)", "azk"},
        {ids::keller, 24, 10, 1, 0x4CAF50, "Urlaub", "holiday"},
        {ids::wagner, -4, 1, 6, 0xEF6C00, "Kind krank", "sickness"},
        {ids::wagner, 14, 5, 2, 0x26A69A, "Sonderurlaub", "holiday"},
        {ids::nordmann, 3, 2, 1, 0x4CAF50, "Urlaub", "holiday"},
    };
    for (const Span &span : spans) {
        // Rows for the nordmann user go to the second tenant and all other users' rows go to the
        // demo tenant; the balances below use the same rule.
        const char *tenant = span.user == ids::nordmann ? ids::nordTenant : ids::demoTenant;
        // offset walks calendar days while added counts the rows inserted. For example, a 5-day
        // span that starts on a Friday inserts Friday and then Monday to Thursday, and offset
        // reaches 6. A span with days of 0 inserts nothing.
        for (int offset = 0, added = 0; added < span.days; ++offset) {
            const Date day = today.addDays(span.fromOffset + offset);
            if (day.isWeekend())
                continue;
            ++added;
            context.db.execute("INSERT INTO away_days (tenant, user_id, day, category_id, color, category_description, "
                               "base_type) VALUES (?, ?, ?, ?, ?, ?, ?)",
                               {tenant, span.user, day.toString(), span.category, span.color, span.description,
                                span.baseType});
        }
    }
    // The balances are dated to the Sunday before the current week, which is today's monday()
    // minus one day. They are written with toGerman, while away_days uses toString.
    const Date lastSunday = today.monday().addDays(-1);
    // One balance row per user, holding the work account, sickness and remaining vacation figures;
    // the work account may be negative.
    const struct {
        int user;
        double workAccount, sickness, vacation;
    } balances[] = {{ids::keller, 23.5, 4, 17.5}, {ids::wagner, -6.25, 1, 12.3}, {ids::yilmaz, 41.0, 0, 26},
                    {ids::hoffmann, 3.0, 2, 20}, {ids::braun, 0, 0, 10}, {ids::nordmann, 12.75, 3, 22}};
    for (const auto &balance : balances)
        context.db.execute("INSERT INTO away_balances (tenant, user_id, workaccount_last, workaccount_last_date, "
                           "sickness_this_year, vacation_rest_this_year) VALUES (?, ?, ?, ?, ?, ?)",
                           {balance.user == ids::nordmann ? ids::nordTenant : ids::demoTenant, balance.user,
                            balance.workAccount, lastSunday.toGerman(), balance.sickness, balance.vacation});
}

} // namespace planocloud::seed
