#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace planocloud {

// A calendar day without time zone.
struct Date {
    int year = 1970;
    int month = 1;
    int day = 1;

    static Date today();  // the local date now
    // The day at the start of a text "yyyy-MM-dd..." (a time part may follow); none otherwise.
    static std::optional<Date> parse(std::string_view text);

    std::string toString() const;    // yyyy-MM-dd
    std::string toGerman() const;    // dd.MM.yyyy
    Date addDays(int days) const;
    int weekday() const;             // Monday = 1 ... Sunday = 7
    Date monday() const;             // the Monday of the day's week
    Date firstOfMonth() const;
    Date lastOfMonth() const;
    Date addMonths(int months) const; // the same day number, clamped to the target month's end
    int daysUntil(const Date &other) const;
    bool isWeekend() const { return weekday() >= 6; }

    friend auto operator<=>(const Date &, const Date &) = default;
};

// A time of day "HH:mm" or "HH:mm:ss" in minutes since midnight; none when not one.
std::optional<int> parseTimeOfDay(std::string_view text);
std::string formatTimeOfDay(int minutes);  // HH:mm
std::string formatDuration(int minutes);   // HH:mm, hours may exceed 24

// The local date and time now as "yyyy-MM-ddTHH:mm:ss" and the minute of the day.
std::string nowLocalIso();
int nowMinuteOfDay();

std::int64_t nowMicros();

} // namespace planocloud
