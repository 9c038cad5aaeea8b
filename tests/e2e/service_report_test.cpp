/*
 * End-to-end tests of the service report page and of the two editors reached from it: the part
 * editor and the defect editor. Most tests start from openStoredReport, whose heading names
 * yesterday's early shift and which lists two parts. They reach ReportPartEditPage through
 * recordNewPart or a click on a row, and ReportPartErrorDetailEditPage through editDefect. A save
 * goes out as a SET_ZRWKP_PLANOTIME_REPORTPART request that the simulator records, so tests read
 * the sent fields back through lastRequest. Faults armed for one request check that failed loads,
 * saves and deletes keep both the input and the page.
 */
#include "service_fixture.h"

#include "ui_kit/components/app_floating_action_button.h"
#include "ui_kit/components/app_text.h"

namespace {

using app_testing::ServiceFixture;

// Formats today shifted by offset days as dd.MM.yyyy, the form the heading uses, so an offset of
// -1 gives yesterday's date.
QString serviceReportDay(int offset) {
    return QDate::currentDate().addDays(offset).toString(QStringLiteral("dd.MM.yyyy"));
}

TEST_F(ServiceFixture, TheStoredReportShowsItsHeadingAndRowsInBothLanguages) {
    ServiceReportPage *page = openStoredReport();
    ASSERT_NE(page, nullptr);
    // The number is trimmed because the heading shows it without the padding the job field may
    // carry.
    const QString number = page->job().jobNumber.trimmed();
    EXPECT_EQ(page->heading()->text(),
              QStringLiteral("Bericht für Auftrag %1 vom %2 – Frühschicht").arg(number, serviceReportDay(-1)));
    EXPECT_TRUE(page->addButton()->isVisible());
    // The button's centre is mapped into page coordinates. childAt at that point returns the
    // button itself only when nothing in the report lies on top of it.
    const QPoint onTheButton = page->addButton()->mapTo(page, page->addButton()->rect().center());
    EXPECT_EQ(page->childAt(onTheButton), page->addButton()) << "the button floats above the report";
    // The part rows are built asynchronously, so the test waits until both indexes exist before
    // reading their contents.
    ASSERT_TRUE(waitUntil([&] { return page->partList()->builtIndexes().size() == 2; }));
    const auto row = [&](int index) { return qobject_cast<AppListRow *>(page->partList()->itemWidget(index))->content(); };
    // Row 0 has a time span and no locked count, and it gets the green icon. Row 1 lists one
    // locked piece and no time line, and it gets the red icon.
    EXPECT_EQ(row(0).title, QStringLiteral("B4-SN-01 (Rundnaht Behälter B4)"));
    EXPECT_EQ(row(0).subtitleLines, (QStringList{"Geprüft: 12 · OK: 11", "07:15 – 09:40"}));
    EXPECT_EQ(row(0).iconColor, QColor(0x6FBF4F));
    EXPECT_EQ(row(1).subtitleLines, (QStringList{"Geprüft: 4 · OK: 3 · Gesperrt: 1"}));
    EXPECT_EQ(row(1).iconColor, QColor(0xC62828));
    // The job names its client: the report offers the client's contact page.
    EXPECT_NE(findIn<QToolButton>(QStringLiteral("Kontakt öffnen")), nullptr);

    // Switching the language re-renders the heading and the rows on the open page, without
    // reopening it.
    ActiveLanguage::instance().set(QStringLiteral("en"));
    EXPECT_EQ(page->heading()->text(),
              QStringLiteral("Report for job %1 dated %2 – Early shift").arg(number, serviceReportDay(-1)));
    EXPECT_EQ(row(1).subtitleLines, (QStringList{"Checked: 4 · OK: 3 · Locked: 1"}));
}

TEST_F(ServiceFixture, AReportTheServerDoesNotHaveIsEmptyAndAFailedLoadOffersRetry) {
    ServiceJobsTab *tab = openJobs();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(waitUntil([&] { return listSettled(tab); }));
    // The report request fails once, so the first load shows the error and hides the add button.
    // The retry after that succeeds.
    sim.faults().failRequest("demo", "GET_ZRWKP_PLANOTIME_REPORT", "500", "Bericht gesperrt", 1);
    ServiceReportPage *page = openReport(tab, QString::fromUtf8(app_testing::compressorJob), QStringLiteral("Nachtschicht"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->messageText(), QStringLiteral("Bericht konnte nicht geladen oder erstellt werden."));
    EXPECT_FALSE(page->addButton()->isVisible());

    QTest::mouseClick(page->retryButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !page->isLoading(); }));
    // The server holds no night-shift report for this job, so the retry shows an empty report with
    // the add button, not an error.
    EXPECT_EQ(page->messageText(), QStringLiteral("Es sind keine Werkteile vorhanden"));
    EXPECT_TRUE(page->addButton()->isVisible());
    EXPECT_TRUE(page->heading()->text().endsWith(QStringLiteral(" – Nachtschicht")));
    // The job lists no parts, so pressing add shows a snackbar and the report page stays current.
    ASSERT_TRUE(page->job().parts.isEmpty());
    QTest::mouseClick(page->addButton(), Qt::LeftButton);
    EXPECT_EQ(waitForSnackbar(),
              QStringLiteral("In diesem Auftrag sind keine Werkteile hinterlegt, die erfasst werden könnten."));
    EXPECT_EQ(current<ServiceReportPage>(), page);
}

TEST_F(ServiceFixture, ANewPartWithCountsTimesAndADefectIsSentAndListed) {
    ServiceReportPage *report = openStoredReport();
    ASSERT_NE(report, nullptr);
    ReportPartEditPage *editor = recordNewPart(report);
    ASSERT_NE(editor, nullptr);
    // The add-defect button stays off until a part is chosen. Calling editDefect directly anyway,
    // started without awaiting, must be refused with a snackbar.
    EXPECT_FALSE(editor->addDefectButton()->isEnabled());
    startDetached(editor->editDefect(std::nullopt), QStringLiteral("test"));
    EXPECT_EQ(waitForSnackbar(), QStringLiteral("Bitte zuerst ein Werkteil wählen."));

    choose(editor->partField(), 1);
    ASSERT_TRUE(editor->addDefectButton()->isEnabled());
    // The letter in "1a0" is rejected, so the field holds "10". With 7 good, the defective field
    // derives 10 − 7 = 3.
    QTest::keyClicks(editor->checkedField(), QStringLiteral("1a0"));
    QTest::keyClicks(editor->goodField(), QStringLiteral("7"));
    EXPECT_EQ(editor->checkedField()->text(), QStringLiteral("10"));
    EXPECT_EQ(editor->defectiveField()->text(), QStringLiteral("3"));
    // The signal is emitted directly to set the begin time to 06:05. The sent request later
    // carries 06:05 as both start and end.
    emit editor->beginField()->timeChosen(QTime(6, 5));
    EXPECT_TRUE(editor->clearTimesButton()->isVisible());

    QTest::mouseClick(editor->addDefectButton(), Qt::LeftButton);
    auto *defect = waitForPage<ReportPartErrorDetailEditPage>();
    ASSERT_NE(defect, nullptr);
    // Applying before any defect is chosen is refused with a snackbar instead of closing the page.
    defect->apply();
    EXPECT_TRUE(waitUntil([&] { return snackbarText() == QStringLiteral("Bitte einen Mangel wählen."); }));
    choose(defect->catalogueField(), 1);
    QTest::keyClicks(defect->lockedField(), QStringLiteral("2"));
    // Ctrl+S applies the defect with 2 locked pieces and returns to the same part editor.
    QTest::keyClick(defect, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(waitForPage<ReportPartEditPage>(), editor);
    ASSERT_EQ(editor->defects().size(), 1);
    EXPECT_EQ(editor->defects().at(0).fullName(), QStringLiteral("S-04 - Riss"));

    // Ctrl+S saves the part. reportAfterSave waits until the report page is current again.
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    report = reportAfterSave();
    ASSERT_NE(report, nullptr);
    const std::optional<planocloud::ReceivedRequest> sent = sim.lastRequest("SET_ZRWKP_PLANOTIME_REPORTPART");
    ASSERT_TRUE(sent.has_value());
    // An id of "0" marks a new part, and shiftvalue 1 matches the stored report's early shift.
    // count_failed at the part stays "0", while the 2 locked pieces travel in the errordetail.
    EXPECT_EQ(sent->text("request_xml/reportpart/id"), "0");
    EXPECT_EQ(sent->text("request_xml/reportpart/partnumber1"), "B4-SN-02");
    EXPECT_EQ(sent->text("request_xml/reportpart/count_checked"), "10");
    EXPECT_EQ(sent->text("request_xml/reportpart/count_ok"), "7");
    EXPECT_EQ(sent->text("request_xml/reportpart/count_notok"), "3");
    EXPECT_EQ(sent->text("request_xml/reportpart/count_failed"), "0");
    EXPECT_EQ(sent->text("request_xml/reportpart/datestart"), "06:05");
    EXPECT_EQ(sent->text("request_xml/reportpart/dateend"), "06:05");
    EXPECT_EQ(sent->text("request_xml/reportpart/shift/shiftvalue"), "1");
    EXPECT_EQ(sent->text("request_xml/reportpart/errordetails/errordetail/countfailed"), "2");
    EXPECT_EQ(sent->count("request_xml/reportpart/checkinstructions", "checkinstruction"), 0);
    EXPECT_EQ(sent->text("request_xml/isdeleted"), "0");
    // The saved part appears as the third row once the report reloads.
    ASSERT_TRUE(waitUntil([&] { return rowTitles(report).size() == 3; }));
    EXPECT_EQ(rowTitles(report).at(2), QStringLiteral("B4-SN-02 (Längsnaht Behälter B4)"));
}

// Pairs a label, printed with failed expectations, with a function that arms one fault on the
// simulator's switches.
struct ServiceSaveFault {
    const char *name;
    std::function<void(planocloud::FaultSwitches &)> apply;
};

TEST_F(ServiceFixture, ARefusedOrFailedSaveKeepsTheInputAndThePage) {
    ServiceReportPage *report = openStoredReport();
    ASSERT_NE(report, nullptr);
    ReportPartEditPage *editor = recordNewPart(report);
    ASSERT_NE(editor, nullptr);
    choose(editor->partField(), 0);
    QTest::keyClicks(editor->checkedField(), QStringLiteral("5"));
    QTest::keyClicks(editor->serialField(), QStringLiteral("SN-77"));
    // Each fault is armed for one request only. After every failure the page, the typed values and
    // an enabled form must all remain.
    const QList<ServiceSaveFault> faults{
        {"refusal", [](auto &faults) { faults.failRequest("demo", "SET_ZRWKP_PLANOTIME_REPORTPART", "423", "Monat abgeschlossen", 1); }},
        {"http 500", [](auto &faults) { faults.httpStatus("demo", "SET_ZRWKP_PLANOTIME_REPORTPART", 500, 1); }},
        {"malformed", [](auto &faults) { faults.malformedXml("demo", "SET_ZRWKP_PLANOTIME_REPORTPART", 1); }},
    };
    for (const ServiceSaveFault &fault : faults) {
        fault.apply(sim.faults());
        QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
        EXPECT_TRUE(waitForSnackbar().startsWith(QStringLiteral("Speichern fehlgeschlagen."))) << fault.name;
        ASSERT_TRUE(waitUntil([&] { return !editor->isSaving(); }));
        EXPECT_EQ(current<ReportPartEditPage>(), editor) << fault.name;
        EXPECT_EQ(editor->checkedField()->text(), QStringLiteral("5")) << fault.name;
        EXPECT_EQ(editor->serialField()->text(), QStringLiteral("SN-77")) << fault.name;
        EXPECT_TRUE(editor->form()->isEnabled()) << fault.name;
        // The test waits for the snackbar to vanish so that the next round's waitForSnackbar reads
        // that round's message and not this one.
        ASSERT_TRUE(waitUntil([&] { return snackbarText().isEmpty(); }));
    }
}

TEST_F(ServiceFixture, AnExpiredSessionWithKeptCredentialsLogsInAgainAndTheSaveGoesThrough) {
    // Passing true keeps the login data. When the token expires, the test expects the app to log
    // in again and the save to go through.
    ServiceReportPage *report = openStoredReport(true);
    ASSERT_NE(report, nullptr);
    ReportPartEditPage *editor = recordNewPart(report);
    ASSERT_NE(editor, nullptr);
    choose(editor->partField(), 0);
    sim.faults().expireTokens("demo");
    QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
    report = reportAfterSave();
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(waitUntil([&] { return rowTitles(report).size() == 3; }));
}

// Without kept login data there is nothing to log in again with, so the save fails and the editor
// keeps its input.
TEST_F(ServiceFixture, AnExpiredSessionWithoutKeptCredentialsFailsTheSaveAndKeepsTheInput) {
    ServiceReportPage *report = openStoredReport();
    ASSERT_NE(report, nullptr);
    ReportPartEditPage *editor = recordNewPart(report);
    ASSERT_NE(editor, nullptr);
    choose(editor->partField(), 0);
    QTest::keyClicks(editor->checkedField(), QStringLiteral("6"));
    sim.faults().expireTokens("demo");
    QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
    EXPECT_TRUE(waitForSnackbar().startsWith(QStringLiteral("Speichern fehlgeschlagen.")));
    ASSERT_TRUE(waitUntil([&] { return !editor->isSaving(); }));
    EXPECT_EQ(app->router().navigator().currentPage(), editor);
    EXPECT_EQ(editor->checkedField()->text(), QStringLiteral("6"));
}

TEST_F(ServiceFixture, ARetryAfterALostAnswerUpdatesThePartInsteadOfRecordingItTwice) {
    ServiceReportPage *report = openStoredReport();
    ASSERT_NE(report, nullptr);
    ReportPartEditPage *editor = recordNewPart(report);
    ASSERT_NE(editor, nullptr);
    choose(editor->partField(), 0);
    // The save is applied but its answer is lost as a 500. The retry must send the same guid, so
    // that the server updates the part and the report ends with three parts, not four.
    sim.faults().loseAnswer("demo", "SET_ZRWKP_PLANOTIME_REPORTPART", 500, 1);
    QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
    EXPECT_TRUE(waitForSnackbar().startsWith(QStringLiteral("Speichern fehlgeschlagen.")));
    ASSERT_TRUE(waitUntil([&] { return !editor->isSaving(); }));
    const std::string firstGuid = sim.lastRequest("SET_ZRWKP_PLANOTIME_REPORTPART")->text("request_xml/reportpart/guid");
    QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
    report = reportAfterSave();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(sim.lastRequest("SET_ZRWKP_PLANOTIME_REPORTPART")->text("request_xml/reportpart/guid"), firstGuid);
    ASSERT_TRUE(waitUntil([&] { return report->report() && report->report()->parts.size() == 3; }));
    // The extra wait lets a late duplicate row show up before the count is checked a second time.
    QTest::qWait(200);
    EXPECT_EQ(report->report()->parts.size(), 3);
}

TEST_F(ServiceFixture, AFailedSaveThenCancelLeavesThePartAsTheServerHasIt) {
    ServiceReportPage *report = openStoredReport();
    ASSERT_NE(report, nullptr);
    // Row 1 is the part with one locked piece and one defect.
    QTest::mouseClick(report->partList()->itemWidget(1), Qt::LeftButton);
    ReportPartEditPage *editor = waitForPage<ReportPartEditPage>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->lockedField()->text(), QStringLiteral("1"));
    EXPECT_TRUE(editor->defectiveField()->text().isEmpty());
    // The locked count goes to 0 and the defect is removed before a save that fails. Cancelling
    // with confirmation must leave the report's part as the server had it: one failed piece, one
    // defect and the red icon.
    editor->lockedField()->clear();
    QTest::keyClicks(editor->lockedField(), QStringLiteral("0"));
    editor->removeDefect(0);
    sim.faults().failRequest("demo", "SET_ZRWKP_PLANOTIME_REPORTPART", "500", "Fehler", 1);
    QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
    EXPECT_TRUE(waitForSnackbar().startsWith(QStringLiteral("Speichern fehlgeschlagen.")));
    ASSERT_TRUE(waitUntil([&] { return !editor->isSaving(); }));

    QTest::mouseClick(editor->cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(clickInOverlay(QStringLiteral("Ja")));
    ASSERT_EQ(waitForPage<ServiceReportPage>(), report);
    const ReportPart &part = report->report()->parts.at(1);
    EXPECT_EQ(part.countFailed, 1);
    EXPECT_EQ(part.errorDetails.size(), 1);
    EXPECT_EQ(qobject_cast<AppListRow *>(report->partList()->itemWidget(1))->content().iconColor, QColor(0xC62828));
}

TEST_F(ServiceFixture, BackIsRefusedWhileASaveRunsSoTheNewPartReachesTheReport) {
    ServiceReportPage *report = openStoredReport();
    ASSERT_NE(report, nullptr);
    ReportPartEditPage *editor = recordNewPart(report);
    ASSERT_NE(editor, nullptr);
    choose(editor->partField(), 0);
    sim.faults().delay("demo", "SET_ZRWKP_PLANOTIME_REPORTPART", std::chrono::milliseconds(800), 1);
    QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(editor->isSaving());
    EXPECT_FALSE(editor->form()->isEnabled());
    editor->dismiss();
    QTest::qWait(100);
    EXPECT_EQ(current<ReportPartEditPage>(), editor);
    EXPECT_EQ(overlay(), nullptr) << "no discard question while saving";
    report = reportAfterSave();
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(waitUntil([&] { return rowTitles(report).size() == 3; }));
}

TEST_F(ServiceFixture, DeleteAsksAndReloadsAndAFailedDeleteSaysSo) {
    ServiceReportPage *report = openStoredReport();
    ASSERT_NE(report, nullptr);
    ASSERT_TRUE(waitUntil([&] { return rowTitles(report).size() == 2; }));

    // The first delete, started by a long press, meets an HTTP 500 once, so the snackbar reports
    // it and both rows stay. The second, started by the Delete key, asks again, sends isdeleted
    // "1" and reloads to one part.
    sim.faults().httpStatus("demo", "SET_ZRWKP_PLANOTIME_REPORTPART", 500, 1);
    qobject_cast<AppListRow *>(report->partList()->itemWidget(1))->longPress();
    ASSERT_TRUE(clickInOverlay(QStringLiteral("Löschen")));
    EXPECT_TRUE(waitForSnackbar().startsWith(QStringLiteral("Löschen fehlgeschlagen.")));
    EXPECT_EQ(rowTitles(report).size(), 2);

    report->partList()->setFocus();
    report->partList()->setCurrentIndex(1);
    QTest::keyClick(report->partList(), Qt::Key_Delete);
    ASSERT_TRUE(waitUntil([&] { return overlay() != nullptr; }));
    EXPECT_TRUE(clickInOverlay(QStringLiteral("Löschen")));
    ASSERT_TRUE(waitUntil([&] { return !report->isLoading() && report->report()->parts.size() == 1; }));
    EXPECT_EQ(sim.lastRequest("SET_ZRWKP_PLANOTIME_REPORTPART")->text("request_xml/isdeleted"), "1");
    EXPECT_EQ(rowTitles(report), QStringList{"B4-SN-01 (Rundnaht Behälter B4)"});
}

TEST_F(ServiceFixture, CancellingADefectEditLeavesTheDefectAndApplyReplacesItsRow) {
    ServiceReportPage *report = openStoredReport();
    ASSERT_NE(report, nullptr);
    QTest::mouseClick(report->partList()->itemWidget(0), Qt::LeftButton);
    ReportPartEditPage *editor = waitForPage<ReportPartEditPage>();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->defects().size(), 1);
    // The defect is copied before editing so that it can be compared after the cancel and after
    // the apply.
    const ErrorDetail before = editor->defects().at(0);

    startDetached(editor->editDefect(0), QStringLiteral("test"));
    auto *defect = waitForPage<ReportPartErrorDetailEditPage>();
    ASSERT_NE(defect, nullptr);
    EXPECT_EQ(defect->defectField()->text(), QStringLiteral("S-01 - Pore"));
    defect->lockedField()->setText(QStringLiteral("4"));
    // Cancelling after a change asks for confirmation, and "Ja" discards the change, leaving the
    // count as before.
    QTest::mouseClick(defect->cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(clickInOverlay(QStringLiteral("Ja")));
    ASSERT_EQ(waitForPage<ReportPartEditPage>(), editor);
    EXPECT_EQ(editor->defects().at(0).countFailed, before.countFailed);

    startDetached(editor->editDefect(0), QStringLiteral("test"));
    defect = waitForPage<ReportPartErrorDetailEditPage>();
    ASSERT_NE(defect, nullptr);
    defect->lockedField()->setText(QStringLiteral("4"));
    // Apply replaces the defect in place: there is still one defect, its count is now 4 and its
    // note is unchanged.
    QTest::mouseClick(defect->applyButton(), Qt::LeftButton);
    ASSERT_EQ(waitForPage<ReportPartEditPage>(), editor);
    ASSERT_EQ(editor->defects().size(), 1);
    EXPECT_EQ(editor->defects().at(0).countFailed, 4);
    EXPECT_EQ(editor->defects().at(0).note, before.note);
}

} // namespace
