/*
 * Builds the translated texts of a service report: the day as dd.MM.yyyy, the heading that names
 * the job, day and shift, and the count lines of a report part and of a defect. Each counted label
 * after the first is added only when its count is above zero.
 */
#include "features/service/service_texts.h"

#include "features/records/report_texts.h"

#include <QCoreApplication>
#include <QStringList>

QString serviceDayText(QDate day) {
    // Day and month are padded to two digits with '0'. For example, day 5 of month 3 gives
    // "05.03." followed by the year.
    return QStringLiteral("%1.%2.%3")
        .arg(day.day(), 2, 10, QLatin1Char('0'))
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.year());
}

QString serviceReportHeading(const Job &job, QDate day, const Shift &shift) {
    // The number is trimmed, so a number made only of spaces counts as blank and is shown as the
    // dash.
    const QString number = job.jobNumber.trimmed();
    return QCoreApplication::translate("ServiceTexts", "Report for job %1 dated %2 – %3")
        .arg(number.isEmpty() ? QStringLiteral("—") : number, serviceDayText(day), shiftName(shift));
}

QString reportPartCountsLine(const ReportPart &part) {
    // "Checked" is always shown, even at 0. The others appear only above 0, so 4 checked, 0 OK and
    // 1 locked gives "Checked: 4 · Locked: 1".
    QString line = QCoreApplication::translate("ServiceTexts", "Checked: %1").arg(part.countChecked);
    if (part.countOk > 0)
        line += QStringLiteral(" · ") + QCoreApplication::translate("ServiceTexts", "OK: %1").arg(part.countOk);
    if (part.countFailed > 0)
        line += QStringLiteral(" · ") + QCoreApplication::translate("ServiceTexts", "Locked: %1").arg(part.countFailed);
    return line;
}

QString errorDetailSummary(const ErrorDetail &defect) {
    QStringList segments;
    if (defect.countNotOk > 0)
        segments << QCoreApplication::translate("ServiceTexts", "Not OK: %1").arg(defect.countNotOk);
    if (defect.countReworked > 0)
        segments << QCoreApplication::translate("ServiceTexts", "Rework: %1").arg(defect.countReworked);
    if (defect.countFailed > 0)
        segments << QCoreApplication::translate("ServiceTexts", "Locked: %1").arg(defect.countFailed);
    // With no count above 0, the summary is a dash rather than an empty string.
    return segments.isEmpty() ? QStringLiteral("—") : segments.join(QStringLiteral(" · "));
}
