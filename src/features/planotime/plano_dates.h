#pragma once

// The day and week titles of the time-recording bars.

#include <QDate>
#include <QString>

// "Mo, 05.05.25" / "Mon, 05.05.25": the language's abbreviated weekday without dots, then the
// day, month and two-digit year.
QString planoFormatDate(QDate date, const QString &languageCode);

// Monday and Sunday of the week holding the day, in calendar days (a summer-time change at
// midnight cannot move them).
QDate planoWeekMonday(QDate day);
QDate planoWeekSunday(QDate day);

// The ISO week number of the day: the week holding its year's first Thursday is week 1.
int planoIsoWeek(QDate day);

// "CW 19 (05 – 11.05.)" in windows at least 400 wide, else "CW 19", in the active language.
QString planoWeekTitle(QDate day, bool wide);
inline constexpr int planoWeekTitleWideFrom = 400;
