/*
 * Checks the texts shown for a work time row in German and English: its title, break and location,
 * each with a fallback when the source field is blank.
 */
#include "features/planotime/worktime_row_texts.h"

#include "l10n/l10n.h"

#include <gtest/gtest.h>

namespace {

ReportPerson worktimeRow(const char *number, const char *title, const char *group) {
    ReportPerson row;
    row.jobNumber = QString::fromUtf8(number);
    row.jobNumberTitle = QString::fromUtf8(title);
    row.personGroupName = QString::fromUtf8(group);
    return row;
}

TEST(WorktimeRowTextsTest, TitleFallsBackFromJobTitleToNumberToActivity) {
    ActiveLanguage::instance().set(QStringLiteral("de"));
    struct Case {
        ReportPerson row;
        const char *title;
    };
    // Line breaks in the job title become single spaces. A title of only spaces and line breaks
    // counts as blank and falls back to the job number, then the group name, then a generic word.
    const Case cases[] = {
        {worktimeRow("A-1", "A-1\r\nWartung\nKompressor", ""), "A-1 Wartung Kompressor"},
        {worktimeRow("A-1", " \r\n ", "Prüfung"), "A-1"},
        {worktimeRow("", "", "Prüfung"), "Prüfung"},
        {worktimeRow("", "", ""), "Eintrag"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(worktimeRowTitle(c.row), QString::fromUtf8(c.title));
}

TEST(WorktimeRowTextsTest, BreakAndLocationSayWhenThereIsNone) {
    ActiveLanguage::instance().set(QStringLiteral("en"));
    struct Case {
        const char *given;
        const char *shown;
    };
    ReportPerson row;
    // A break of "00:00" counts as none, like an empty one. Other values are shown trimmed.
    for (const Case &c : {Case{"00:00", "No break"}, Case{"", "No break"}, Case{" 00:30 ", "00:30"}}) {
        row.timeBreak = QString::fromLatin1(c.given);
        EXPECT_EQ(worktimeRowBreak(row), QString::fromLatin1(c.shown)) << c.given;
    }
    row.locationName = QStringLiteral("  ");
    EXPECT_EQ(worktimeRowLocation(row), QStringLiteral("No location specified"));
    row.locationName = QStringLiteral("Klärwerk");
    EXPECT_EQ(worktimeRowLocation(row), QStringLiteral("Klärwerk"));
    ActiveLanguage::instance().set(QStringLiteral("de"));
    EXPECT_EQ(worktimeRowBreak({}), QStringLiteral("Keine Pause"));
}

} // namespace
