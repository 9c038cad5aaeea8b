// Absences: a user's absent days with balances, and absence requests checked against the
// tenant's configured categories.
#include "handlers/handler.h"

#include "util/dates.h"
#include "util/text.h"
#include "xml/xml_util.h"

namespace planocloud {

namespace {

// Largest allowed daysUntil between date1 and date2, both for reading absences and for requesting
// them. It bounds the rows returned and the per-day inserts in setAwayTimes.
constexpr int maxRangeDays = 400;

// Replies with the session user's absence days inside the range, ordered by day, followed by the
// user's balances. The request is rejected with 400 when the end lies before the start or the
// range is longer than maxRangeDays.
void getAwayTimes(HandlerContext &context, Reply &reply) {
    const Date from = requiredDay(context.root(), "date1");
    const Date to = requiredDay(context.root(), "date2");
    if (to < from || from.daysUntil(to) > maxRangeDays)
        throw RequestError("400", "Der Zeitraum ist ungültig.");
    pugi::xml_node data = reply.data();
    pugi::xml_node list = data.append_child("awaytimes");
    context.db.query("SELECT day, color, category_description, base_type FROM away_days WHERE tenant = ? "
                     "AND user_id = ? AND day BETWEEN ? AND ? ORDER BY day",
                     {context.session.tenant, context.session.userId, from.toString(), to.toString()},
                     [&](const store::Row &row) {
                         pugi::xml_node day = list.append_child("awaytime");
                         // Days are stored as date-only text; the suffix sends each one as a
                         // timestamp at midnight.
                         xml::add(day, "date", row.text(0) + "T00:00:00");
                         xml::add(day, "color", row.integer(1));
                         xml::add(day, "category_description", row.text(2));
                         xml::add(day, "basetype", row.text(3));
                     });
    // Balances stay zero, and the date stays empty, when the user has no away_balances row. If
    // several rows existed, the last one read would win.
    double workAccount = 0, sickness = 0, vacation = 0;
    std::string workAccountDate;
    context.db.query("SELECT workaccount_last, workaccount_last_date, sickness_this_year, vacation_rest_this_year "
                     "FROM away_balances WHERE tenant = ? AND user_id = ?",
                     {context.session.tenant, context.session.userId}, [&](const store::Row &row) {
                         workAccount = row.real(0);
                         workAccountDate = row.text(1);
                         sickness = row.real(2);
                         vacation = row.real(3);
                     });
    // The work account is sent with two decimals, sickness and remaining vacation with one, all
    // formatted by formatGermanDecimal.
    xml::add(data, "workaccount_last", text::formatGermanDecimal(workAccount, 2));
    xml::add(data, "workaccount_last_date", workAccountDate);
    xml::add(data, "sickness_thisyear", text::formatGermanDecimal(sickness, 1));
    xml::add(data, "vacation_rest_thisyear", text::formatGermanDecimal(vacation, 1));
}

// The category's name when the tenant offers it for the group; none otherwise.
std::optional<std::string> configuredCategory(HandlerContext &context, const std::string &group, std::int64_t id) {
    // Each request group maps to one config key. "azk" uses the azk list whenever the tenant has
    // that key at all, even with an empty value, and falls back to the freetime list otherwise.
    std::string key;
    if (group == "holiday")
        key = "zrwkp.awaytimecategories.vacations";
    else if (group == "sickness")
        key = "zrwkp.awaytimecategories.sickness";
    else if (group == "azk")
        key = context.db.exists("SELECT 1 FROM config WHERE tenant = ? AND key = 'zrwkp.awaytimecategories.azk'",
                                {context.session.tenant})
                  ? "zrwkp.awaytimecategories.azk"
                  : "zrwkp.awaytimecategories.freetime";
    else
        return std::nullopt;
    // The value is read as ';'-separated "id#name" entries. For example, "3#Urlaub;7#Sonderurlaub"
    // with id 7 yields "Sonderurlaub". Entries without '#' or with a non-numeric id never match,
    // and the first matching entry wins.
    const std::string list =
        context.db.scalarText("SELECT value FROM config WHERE tenant = ? AND key = ?", {context.session.tenant, key});
    for (const std::string &part : text::split(list, ';')) {
        const auto pieces = text::split(part, '#');
        if (pieces.size() >= 2 && text::parseInt(pieces[0]) == id)
            return text::trim(pieces[1]);
    }
    return std::nullopt;
}

// Records an absence request for the session user and writes its days as pending absences. The
// group and category id must be offered by configuredCategory, otherwise the request is rejected
// with 400.
void setAwayTimes(HandlerContext &context, Reply &reply) {
    const pugi::xml_node root = context.root();
    const Date from = requiredDay(root, "date1");
    const Date to = requiredDay(root, "date2");
    if (to < from || from.daysUntil(to) > maxRangeDays)
        throw RequestError("400", "Das Ende der Fehlzeit liegt vor ihrem Beginn.");
    const std::string group = text::trim(xml::text(root, "category"));
    // A missing or non-numeric categoryid is reported through missingField.
    const auto categoryId = text::parseInt(xml::text(root, "categoryid"));
    if (!categoryId)
        missingField("categoryid");
    const auto name = configuredCategory(context, group, *categoryId);
    if (!name)
        throw RequestError("400", "Die Antragsart " + group + "/" + std::to_string(*categoryId) + " ist nicht freigegeben.");
    const std::string description = xml::text(root, "description");
    context.db.execute("INSERT INTO away_requests (tenant, user_id, date1, date2, category_id, category, description, "
                       "received) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                       {context.session.tenant, context.session.userId, from.toString(), to.toString(), *categoryId,
                        group, description, nowLocalIso()});
    // Until someone decides, the requested working days show as pending absences.
    for (Date day = from; day <= to; day = day.addDays(1)) {
        // Weekends are skipped for every group except sickness. For example, a Friday-to-Monday
        // range writes four days for sickness but only two for holiday.
        if (day.isWeekend() && group != "sickness")
            continue;
        // Pending days get a fixed grey colour and the category name with " (beantragt)" appended.
        // The request group is stored as the base type.
        context.db.execute("INSERT INTO away_days (tenant, user_id, day, category_id, color, category_description, "
                           "base_type) VALUES (?, ?, ?, ?, ?, ?, ?)",
                           {context.session.tenant, context.session.userId, day.toString(), *categoryId, 0x9E9E9E,
                            *name + " (beantragt)", group});
    }
    reply.message = "Antrag eingegangen.";
}

} // namespace

// Binds each command name to its handler.
void registerAbsenceHandlers(HandlerRegistry &registry) {
    registry.add("GET_ZRWKP_AWAYTIMES", getAwayTimes);
    registry.add("SET_ZRWKP_AWAYTIMES", setAwayTimes);
}

} // namespace planocloud
