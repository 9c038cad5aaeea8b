/*
 * Tests the service feature's text helpers (report heading, part count line, defect summary), the
 * service job filter, stored-time parsing and the count field's text conversions. ServiceTextsTest
 * reuses RecordTextsTest, whose use() switches the language mid-test. The filter and input tests
 * need no fixture.
 */
#include "features/service/count_field.h"
#include "features/service/report_part_edit_page.h"
#include "features/service/service_job_filter.h"
#include "features/service/service_texts.h"

#include "../records/record_texts_fixture.h"

#include <QStringList>

#include <optional>

namespace {

class ServiceTextsTest : public RecordTextsTest {};

// Fills only the fields the filter and the numbers lambda read; the offer number stays empty
// unless given.
Job serviceTextsJob(QString number, QString title, QString client, QString scheduled, QString offerNumber = {}) {
    Job job;
    job.jobNumber = std::move(number);
    job.jobTitle = std::move(title);
    job.clientName = std::move(client);
    job.scheduled = std::move(scheduled);
    job.offerNumber = std::move(offerNumber);
    return job;
}

// The job number is trimmed, and a blank one becomes a dash. The year 987 is printed as three
// digits without padding. Shift 2 and Shift 1 give the late and early shift names.
TEST_F(ServiceTextsTest, ReportHeadingNamesJobDayAndShiftWithADashForABlankNumber) {
    Job job;
    job.jobNumber = QStringLiteral("  A-17 ");
    EXPECT_EQ(serviceReportHeading(job, QDate(2025, 3, 4), Shift{2}),
              QStringLiteral("Bericht für Auftrag A-17 vom 04.03.2025 – Spätschicht"));
    job.jobNumber = QStringLiteral("   ");
    use("en");
    EXPECT_EQ(serviceReportHeading(job, QDate(987, 11, 20), Shift{1}),
              QStringLiteral("Report for job — dated 20.11.987 – Early shift"));
}

TEST_F(ServiceTextsTest, PartCountsAndDefectSummariesShowOnlyCountsAboveZero) {
    // The third argument goes into countFailed, which the line labels as locked.
    const auto part = [](qint64 checked, qint64 ok, qint64 locked) {
        ReportPart result;
        result.countChecked = checked;
        result.countOk = ok;
        result.countFailed = locked;
        return result;
    };
    // The checked count always shows, even at 0; OK and locked appear only above zero.
    EXPECT_EQ(reportPartCountsLine(part(0, 0, 0)), QStringLiteral("Geprüft: 0"));
    EXPECT_EQ(reportPartCountsLine(part(12, 11, 0)), QStringLiteral("Geprüft: 12 · OK: 11"));
    EXPECT_EQ(reportPartCountsLine(part(4, 0, 1)), QStringLiteral("Geprüft: 4 · Gesperrt: 1"));

    // An empty defect shows a dash, and so does one that has only a reworked-OK count. The other
    // counts appear in the order not OK, rework, locked.
    ErrorDetail defect;
    EXPECT_EQ(errorDetailSummary(defect), QStringLiteral("—"));
    defect.countReworkedOk = 3;
    EXPECT_EQ(errorDetailSummary(defect), QStringLiteral("—")) << "the reworked-OK count is not shown";
    defect.countNotOk = 2;
    defect.countFailed = 1;
    EXPECT_EQ(errorDetailSummary(defect), QStringLiteral("n.i.O.: 2 · Gesperrt: 1"));
    defect.countReworked = 5;
    use("en");
    EXPECT_EQ(errorDetailSummary(defect), QStringLiteral("Not OK: 2 · Rework: 5 · Locked: 1"));
}

// A job goes to the scheduled tab only when the flag is exactly "1": " 1" and an empty flag land
// in the other tab. The search is trimmed, ignores case and matches client, title and number.
TEST(ServiceJobFilterTest, SubTabsSplitByTheScheduledFlagAndTheSearchIgnoresCaseAndBlanks) {
    const QList<Job> jobs{serviceTextsJob("A-1", "Wartung", "Stadtwerke", "1"),
                          serviceTextsJob("A-2", "Prüfung", "Kessler", "0"),
                          serviceTextsJob("A-3", "Inspektion", "Stadtwerke", ""),
                          serviceTextsJob("A-4", "Sortierung", "Roth", " 1"),
                          serviceTextsJob("", "Rahmenangebot", "Hofmann", "1", "AN-207")};
    // The copy turns the last job, which has no job number, into an offer, and number() then
    // yields its offer number "AN-207", which the search also matches.
    QList<Job> offers = jobs;
    offers.last().objectBaseType = QStringLiteral("offer");
    const auto numbers = [](const QList<Job> &shown) {
        QStringList result;
        for (const Job &job : shown)
            result << job.number();
        return result;
    };
    const struct {
        ServiceJobsScope scope;
        const char *search;
        QStringList expected;
    } cases[] = {
        {ServiceJobsScope::scheduled, "", {"A-1", "AN-207"}},
        {ServiceJobsScope::other, "", {"A-2", "A-3", "A-4"}},
        {ServiceJobsScope::scheduled, "  STADTWERKE ", {"A-1"}},
        {ServiceJobsScope::other, "stadtwerke", {"A-3"}},
        {ServiceJobsScope::other, "prüf", {"A-2"}},
        {ServiceJobsScope::scheduled, "an-2", {"AN-207"}},
        {ServiceJobsScope::scheduled, "nichts", {}},
    };
    for (const auto &[scope, search, expected] : cases)
        EXPECT_EQ(numbers(filterServiceJobs(offers, scope, QString::fromUtf8(search))), expected) << search;
}

TEST(ServicePartInputTest, StoredTimesAndCountTexts) {
    // Only hour and minute are read: "7:5:30" gives 7:05. An hour alone, letters or hour 25 give
    // no time.
    const std::pair<std::optional<QString>, std::optional<QTime>> times[] = {
        {std::nullopt, std::nullopt},
        {QStringLiteral("07:15"), QTime(7, 15)},
        {QStringLiteral("7:5:30"), QTime(7, 5)},
        {QStringLiteral("07"), std::nullopt},
        {QStringLiteral("ab:15"), std::nullopt},
        {QStringLiteral("25:00"), std::nullopt},
    };
    for (const auto &[stored, expected] : times)
        EXPECT_EQ(reportPartTimeOf(stored), expected) << stored.value_or(QStringLiteral("(none)")).toStdString();

    // A zero count shows as empty text, and reading back trims blanks and turns empty or
    // non-numeric text into 0.
    EXPECT_EQ(CountField::textOf(0), QString());
    EXPECT_EQ(CountField::textOf(42), QStringLiteral("42"));
    EXPECT_EQ(CountField::countOf(QStringLiteral(" 17 ")), 17);
    EXPECT_EQ(CountField::countOf(QString()), 0);
    EXPECT_EQ(CountField::countOf(QStringLiteral("x")), 0);
}

} // namespace
