/*
 * Implements Date arithmetic by converting to std::chrono::sys_days, shifting or subtracting whole
 * days, and converting back. Local wall-clock readings come from localNow, which applies
 * localtime_r to the current time. Date::parse and parseTimeOfDay check the shape of the text with
 * digits before number converts it, and output is written with snprintf in fixed-width,
 * zero-padded forms.
 */
#include "util/dates.h"

#include <cstdio>
#include <ctime>

namespace planocloud {

namespace {

std::chrono::sys_days toSysDays(const Date &date) {
    return std::chrono::year_month_day{std::chrono::year{date.year},
                                       std::chrono::month{static_cast<unsigned>(date.month)},
                                       std::chrono::day{static_cast<unsigned>(date.day)}};
}

Date fromSysDays(std::chrono::sys_days days) {
    const std::chrono::year_month_day ymd{days};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

std::tm localNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

bool digits(std::string_view text) {
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return !text.empty();
}

// Does no validation of its own and relies on digits having passed first; any other character
// would yield a wrong value.
int number(std::string_view text) {
    int value = 0;
    for (const char c : text)
        value = value * 10 + (c - '0');
    return value;
}

} // namespace

Date Date::today() {
    const std::tm local = localNow();
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::optional<Date> Date::parse(std::string_view text) {
    // Requires dashes at positions 4 and 7. An eleventh character must be 'T' or a space, so a
    // time part may follow, but any other trailing text fails.
    if (text.size() < 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    if (text.size() > 10 && text[10] != 'T' && text[10] != ' ')
        return std::nullopt;
    if (!digits(text.substr(0, 4)) || !digits(text.substr(5, 2)) || !digits(text.substr(8, 2)))
        return std::nullopt;
    const Date date{number(text.substr(0, 4)), number(text.substr(5, 2)), number(text.substr(8, 2))};
    const std::chrono::year_month_day ymd{std::chrono::year{date.year},
                                          std::chrono::month{static_cast<unsigned>(date.month)},
                                          std::chrono::day{static_cast<unsigned>(date.day)}};
    // Rejects days the month lacks, such as the 30th of February, and months outside 1 to 12.
    if (!ymd.ok())
        return std::nullopt;
    return date;
}

std::string Date::toString() const {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", year, month, day);
    return buffer;
}

std::string Date::toGerman() const {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d", day, month, year);
    return buffer;
}

Date Date::addDays(int days) const {
    return fromSysDays(toSysDays(*this) + std::chrono::days{days});
}

int Date::weekday() const {
    return static_cast<int>(std::chrono::weekday{toSysDays(*this)}.iso_encoding());
}

Date Date::monday() const {
    // ISO weekday 1 (Monday) gives a shift of 0; a Sunday (7) moves back 6 days.
    return addDays(1 - weekday());
}

Date Date::firstOfMonth() const {
    return {year, month, 1};
}

Date Date::lastOfMonth() const {
    const std::chrono::year_month_day_last last{std::chrono::year{year},
                                                std::chrono::month_day_last{std::chrono::month{static_cast<unsigned>(month)}}};
    return {year, month, static_cast<int>(static_cast<unsigned>(last.day()))};
}

Date Date::addMonths(int months) const {
    // Counts months from year zero so that carries cross years: month 12 plus one month gives the
    // index year*12+12, which is January of the next year.
    const int index = year * 12 + (month - 1) + months;
    Date target{index / 12, index % 12 + 1, 1};
    const int lastDay = target.lastOfMonth().day;
    // Clamps the day, so the 31st moved into a 30-day month becomes the 30th.
    target.day = day < lastDay ? day : lastDay;
    return target;
}

int Date::daysUntil(const Date &other) const {
    return static_cast<int>((toSysDays(other) - toSysDays(*this)).count());
}

std::optional<int> parseTimeOfDay(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon > 2)
        return std::nullopt;
    const auto hours = text.substr(0, colon);
    const auto rest = text.substr(colon + 1);
    if (rest.size() != 2 && !(rest.size() == 5 && rest[2] == ':'))
        return std::nullopt;
    if (!digits(hours) || !digits(rest.substr(0, 2)) || (rest.size() == 5 && !digits(rest.substr(3, 2))))
        return std::nullopt;
    const int h = number(hours);
    const int m = number(rest.substr(0, 2));
    // Seconds are checked to be 0-59 and then dropped; "7:05:30" yields 425.
    if (h > 23 || m > 59 || (rest.size() == 5 && number(rest.substr(3, 2)) > 59))
        return std::nullopt;
    return h * 60 + m;
}

std::string formatTimeOfDay(int minutes) {
    char buffer[16];
    // Wraps at 24 hours: 1500 minutes prints "01:00", where formatDuration prints "25:00".
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", minutes / 60 % 24, minutes % 60);
    return buffer;
}

std::string formatDuration(int minutes) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", minutes / 60, minutes % 60);
    return buffer;
}

std::string nowLocalIso() {
    const std::tm local = localNow();
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S", &local);
    return buffer;
}

int nowMinuteOfDay() {
    const std::tm local = localNow();
    return local.tm_hour * 60 + local.tm_min;
}

std::int64_t nowMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace planocloud
