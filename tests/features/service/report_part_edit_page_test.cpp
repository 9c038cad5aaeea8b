/*
 * Tests the page that edits one inspected part of a report: it derives the defective count from
 * checked and good until the user types one, limits what the count fields take, opens stored parts
 * with their values, and caps the form width on wide windows. Each test builds a fixture that owns
 * a provider container and the page. The page is built from an empty report, a job with one part
 * and optionally one check instruction, and a fixed day.
 */
#include "features/service/count_field.h"
#include "features/service/report_part_edit_page.h"
#include "platform/providers/providers.h"
#include "ui_kit/components/app_dropdown.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// With withInstructions false the job has no check instructions, which is how the last test gets a
// page without the instruction field.
Job reportPartEditJob(bool withInstructions) {
    Job job;
    job.id = 7;
    JobPositionPart part;
    part.guid = QStringLiteral("part-1");
    part.partNumber1 = QStringLiteral("GT-4711");
    job.parts << part;
    if (withInstructions) {
        CheckInstruction instruction;
        instruction.guid = QStringLiteral("instruction-1");
        instruction.name = QStringLiteral("PA-12");
        job.checkInstructions << instruction;
    }
    return job;
}

// The container is declared before the page, so it is constructed first and destroyed last,
// outliving the page built from it. std::nullopt opens a new part; a value opens a stored one.
struct ReportPartEditFixture {
    explicit ReportPartEditFixture(std::optional<ReportPart> part, bool withInstructions = true)
        : page(container, Report{}, reportPartEditJob(withInstructions), QDate(2025, 3, 4), std::move(part)) {}

    ProviderContainer container;
    ReportPartEditPage page;
};

// Clears the field and then types key by key, so the field's input filtering and change handling
// see real key presses rather than a set text.
void reportPartEditType(QLineEdit *field, const QString &text) {
    field->clear();
    QTest::keyClicks(field, text);
}

TEST(ReportPartEditPageTest, TheDefectiveCountFollowsCheckedAndGoodUntilTheUserEditsIt) {
    ReportPartEditFixture editor(std::nullopt);
    ReportPartEditPage &page = editor.page;
    const struct {
        const char *checked;
        const char *good;
        const char *defective;
    } steps[] = {{"10", "7", "3"}, {"10", "12", ""}, {"10", "9", "1"}, {"10", "10", ""}, {"", "4", ""}};
    for (const auto &[checked, good, defective] : steps) {
        reportPartEditType(page.checkedField(), QString::fromLatin1(checked));
        reportPartEditType(page.goodField(), QString::fromLatin1(good));
        EXPECT_EQ(page.defectiveField()->text(), QString::fromLatin1(defective)) << checked << " " << good;
    }
    // Once the user has typed a defective count, later changes to checked and good leave it alone:
    // 20 and 1 would give 19, but 5 stays.
    reportPartEditType(page.defectiveField(), QStringLiteral("5"));
    reportPartEditType(page.checkedField(), QStringLiteral("20"));
    reportPartEditType(page.goodField(), QStringLiteral("1"));
    EXPECT_EQ(page.defectiveField()->text(), QStringLiteral("5")) << "the user's own count stays";

    // A stored part opens with its defective count of 2. Typing a good count of 3 would derive 7,
    // but the stored 2 is kept.
    ReportPart opened;
    opened.partGuid = QStringLiteral("part-1");
    opened.countChecked = 10;
    opened.countNotOk = 2;
    ReportPartEditFixture existing(opened);
    reportPartEditType(existing.page.goodField(), QStringLiteral("3"));
    EXPECT_EQ(existing.page.defectiveField()->text(), QStringLiteral("2")) << "a stored defective count is never filled";
}

// Only digits get through ("1a -2.3" leaves "123"), input stops after nine digits, and a pasted
// text with any non-digit is refused as a whole rather than filtered down.
TEST(ReportPartEditPageTest, CountsTakeNineDigitsAtMostAndNothingElse) {
    ReportPartEditFixture editor(std::nullopt);
    CountField *field = editor.page.checkedField();
    QTest::keyClicks(field, QStringLiteral("1a -2.3"));
    EXPECT_EQ(field->text(), QStringLiteral("123"));
    reportPartEditType(field, QStringLiteral("12345678901"));
    EXPECT_EQ(field->text(), QStringLiteral("123456789"));
    field->clear();
    QApplication::clipboard()->setText(QStringLiteral("4x2"));
    field->paste();
    EXPECT_TRUE(field->text().isEmpty()) << "a paste with a letter is refused";
    QApplication::clipboard()->setText(QStringLiteral("42"));
    field->paste();
    EXPECT_EQ(field->text(), QStringLiteral("42"));
    EXPECT_TRUE(field->inputMethodHints() & Qt::ImhDigitsOnly);
}

// A stored part opens with its part and instruction selected. The instruction list starts with a
// none entry. A zero locked count shows as empty. The clear-times button shows because a start
// time is stored, and clicking it hides the button.
TEST(ReportPartEditPageTest, AnExistingPartOpensWithItsChoicesTimesAndEmptyZeroCounts) {
    ReportPart stored;
    stored.partGuid = QStringLiteral("part-1");
    stored.dateStart = QStringLiteral("07:15");
    stored.countChecked = 4;
    CheckInstruction applied;
    applied.guid = QStringLiteral("instruction-1");
    stored.checkInstructions << applied;
    ReportPartEditFixture editor(stored);
    ReportPartEditPage &page = editor.page;
    EXPECT_EQ(page.title(), QStringLiteral("Werkteil bearbeiten"));
    ASSERT_TRUE(page.selectedPart().has_value());
    EXPECT_EQ(page.selectedPart()->guid, QStringLiteral("part-1"));
    ASSERT_TRUE(page.selectedInstruction().has_value());
    EXPECT_EQ(page.instructionField()->itemText(0), QStringLiteral("— keine —"));
    EXPECT_NE(page.instructionView(), nullptr);
    EXPECT_EQ(page.checkedField()->text(), QStringLiteral("4"));
    EXPECT_TRUE(page.lockedField()->text().isEmpty());
    EXPECT_FALSE(page.clearTimesButton()->isHidden());
    page.clearTimesButton()->click();
    EXPECT_TRUE(page.clearTimesButton()->isHidden());

    // An unknown part guid leaves no part selected and disables adding defects; a job without
    // instructions has neither an instruction field nor a view.
    ReportPart unknownPart;
    unknownPart.partGuid = QStringLiteral("gone");
    ReportPartEditFixture withoutInstructions(unknownPart, false);
    EXPECT_FALSE(withoutInstructions.page.selectedPart().has_value());
    EXPECT_FALSE(withoutInstructions.page.addDefectButton()->isEnabled());
    EXPECT_EQ(withoutInstructions.page.instructionField(), nullptr);
    EXPECT_EQ(withoutInstructions.page.instructionView(), nullptr);
}

// At 1600 the form stays within 800 but above 400; at 1400 it may use the full width, so the
// half-width cap applies only above 1400. processEvents lets the layout apply each resize before
// the width is read.
TEST(ReportPartEditPageTest, AWindowWiderThan1400ShowsTheFormAtHalfWidth) {
    ReportPartEditFixture editor(std::nullopt);
    editor.page.show();
    for (const auto &[width, widest] : {std::pair{1600, 800}, std::pair{1400, 1400}}) {
        editor.page.resize(width, 900);
        QCoreApplication::processEvents();
        EXPECT_LE(editor.page.form()->width(), widest) << width;
        EXPECT_GT(editor.page.form()->width(), widest / 2) << width;
    }
}

} // namespace
