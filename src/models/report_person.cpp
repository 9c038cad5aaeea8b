/*
 * Reads one row of the weekly working-time overview from XML and derives display texts from its
 * stored strings. fromXml copies each child text as it stands. dateDisplay goes through dateValue,
 * which parses `date` with parseIsoDay, and falls back to the raw string when that fails.
 */
#include "models/report_person.h"

#include "models/display_text.h"
#include "models/iso_date_time.h"
#include "platform/xml/xml_reader.h"

#include <QRegularExpression>

ReportPerson ReportPerson::fromXml(const pugi::xml_node &node) {
    return {
        .date = childText(node, "date"),
        .jobNumber = childText(node, "jobnumber"),
        .jobNumberTitle = childText(node, "jobnumbertitle"),
        .personGroupName = childText(node, "persongroupname"),
        .timeBegin = childText(node, "time_begin"),
        .timeEnd = childText(node, "time_end"),
        .timeBreak = childText(node, "time_break"),
        .timeNetto = childText(node, "time_netto"),
        .locationName = childText(node, "locationname"),
        .isDeleted = childInt64(node, "isdeleted") == 1,
    };
}

std::optional<QDate> ReportPerson::dateValue() const {
    return parseIsoDay(date);
}

QString ReportPerson::dateDisplay() const {
    // Indexed by dayOfWeek() - 1, since QDate counts Monday as 1 and Sunday as 7; a parsed date
    // always lies in that range.
    static const char *const weekdays[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    const std::optional<QDate> day = dateValue();
    if (!day)
        return date;
    return QStringLiteral("%1, %2.%3.%4")
        .arg(QLatin1String(weekdays[day->dayOfWeek() - 1]))
        .arg(day->day(), 2, 10, QLatin1Char('0'))
        .arg(day->month(), 2, 10, QLatin1Char('0'))
        .arg(day->year() % 100, 2, 10, QLatin1Char('0'));
}

QString ReportPerson::jobNumberTitleSingleLine() const {
    // Static, so the pattern is compiled once and shared by all calls. "[\r\n]+" turns a whole run
    // such as "\r\n" into one blank, so "A\r\nB" gives "A B".
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n]+"));
    // Copies first, because replace() changes the string in place and this method is const.
    return QString(jobNumberTitle).replace(lineBreaks, QStringLiteral(" ")).trimmed();
}

QString ReportPerson::timeRange() const {
    if (!hasText(timeBegin) && !hasText(timeEnd))
        return {};
    // When only one side has text the other stays empty, e.g. "08:00 – ".
    return timeBegin.trimmed() + QStringLiteral(" – ") + timeEnd.trimmed();
}
