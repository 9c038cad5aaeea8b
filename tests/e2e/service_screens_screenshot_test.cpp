/*
 * Saves screenshots of the service screens in German and in English, but only when
 * testing_support::screensWanted() reports a target directory. Otherwise the test is skipped. For
 * each language it goes from the jobs tab showing yesterday, through the welding job's shift
 * overlay, the report, the first part's editor and its first defect's editor, saving each screen.
 * It then discards its way back down to the jobs tab so that the next language starts from the
 * same place.
 */
#include "service_fixture.h"

#include "support/save_screen.h"

namespace {

using app_testing::ServiceFixture;

// Renders the service screens against the demo data in both languages, for a look by eye.
class ServiceScreensScreenshot : public ServiceFixture {};

TEST_F(ServiceScreensScreenshot, JobsShiftReportAndEditors) {
    if (!testing_support::screensWanted())
        GTEST_SKIP() << "BRANTEL_SCREENS_DIR is not set";
    ServiceJobsTab *tab = openJobs();
    ASSERT_NE(tab, nullptr);
    showDay(tab, QDate::currentDate().addDays(-1));
    for (const QString &language : {QStringLiteral("de"), QStringLiteral("en")}) {
        ActiveLanguage::instance().set(language);
        testing_support::saveScreen(tab, QStringLiteral("service_jobs"));

        const int row = rowOf(tab, QString::fromUtf8(app_testing::weldingJob));
        ASSERT_GE(row, 0);
        QTest::mouseClick(qobject_cast<QToolButton *>(tab->grid()->rowWidget(row)->cellWidget(3)), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return overlay() != nullptr; }));
        testing_support::saveScreen(tab, QStringLiteral("service_shift"));
        // The shift is picked by its button text, which follows the active language.
        ASSERT_TRUE(clickInOverlay(language == QLatin1String("de") ? QStringLiteral("Frühschicht") : QStringLiteral("Early shift")));

        ServiceReportPage *report = reportAfterSave();
        ASSERT_NE(report, nullptr);
        testing_support::saveScreen(report, QStringLiteral("service_report"));

        QTest::mouseClick(report->partList()->itemWidget(0), Qt::LeftButton);
        ReportPartEditPage *editor = waitForPage<ReportPartEditPage>();
        ASSERT_NE(editor, nullptr);
        testing_support::saveScreen(editor, QStringLiteral("service_part_editor"));

        startDetached(editor->editDefect(0), QStringLiteral("screenshot"));
        auto *defect = waitForPage<ReportPartErrorDetailEditPage>();
        ASSERT_NE(defect, nullptr);
        testing_support::saveScreen(defect, QStringLiteral("service_defect_editor"));

        // Each discard returns to the page beneath. The final wait makes sure the report page is
        // gone before the next language begins.
        defect->discard();
        ASSERT_EQ(waitForPage<ReportPartEditPage>(), editor);
        editor->discard();
        ASSERT_EQ(waitForPage<ServiceReportPage>(), report);
        report->discard();
        ASSERT_TRUE(waitUntil([&] { return current<ServiceReportPage>() == nullptr; }));
    }
}

} // namespace
