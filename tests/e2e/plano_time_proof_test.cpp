// The proof of activity against planocloud-sim: which entries it confirms under either grouping,
// what it sends with and without signatures, sending again, and a refused send.

#include "plano_time_editor_fixture.h"

#include "ui_kit/components/signature_controller.h"

#include <QRegularExpression>

namespace app_testing {
namespace {

using testing_support::runTask;

class PlanoTimeProofTest : public PlanoEditorFixture {
protected:
    // Opens the proof for the entry as the day tab's item menu does.
    ::testing::AssertionResult confirmOn(QDate day, const ReportPersonDetail &entry) {
        // The day is shown first so that the day tab's confirmEntry works from that day's state.
        // The task is started detached so the test can keep running the event loop while it waits.
        showDay(day);
        startDetached(dayTab()->confirmEntry(entry), QStringLiteral("test"));
        // Succeeds only once a proof page exists and has finished loading. On failure, the message
        // includes the current location.
        if (!waitUntil([&] { return proof() && !proof()->isLoading(); }))
            return ::testing::AssertionFailure() << "no proof page at " << location().toStdString();
        return ::testing::AssertionSuccess();
    }

    // Keeps the entries' order; an empty list gives an empty result.
    static QStringList guidsOf(const QList<ReportPersonDetail> &entries) {
        QStringList guids;
        for (const ReportPersonDetail &entry : entries)
            guids << entry.guid;
        return guids;
    }

    // Reads a field under confirmationreport in the last proofRequest the simulator received. It
    // returns an empty string when nothing was sent, so a check against "" cannot tell an empty
    // field from a missing send.
    std::string sent(const char *field) const {
        const std::optional<planocloud::ReceivedRequest> request = sim.lastRequest(proofRequest);
        return request ? request->text(std::string("request_xml/confirmationreport/") + field) : std::string();
    }

    // Opens the proof for an entry of the client with two jobs under the grouping mode and
    // checks which jobs it confirms; then leaves it without sending.
    void confirmsJobs(const char *mode, int jobCount) {
        // The mode is set on the server before the app opens, so the app downloads it with its
        // configuration.
        sim.admin().setConfig("demo", "zrwkp.planotime.confirmationreportmode", mode);
        openTimeRecording("m.keller");
        // The configuration download ends after home appeared; the proof reads what is in.
        ASSERT_TRUE(configHolds("zr.zrwkp.planotime.confirmationreportmode", mode));
        const auto base = twoJobClientsEntry();
        ASSERT_TRUE(base.has_value());
        ASSERT_TRUE(confirmOn(base->first, base->second));
        // A set, so the later size counts distinct jobs, not entries.
        QSet<qint64> jobs;
        // Every item on the proof must be a non-presence, non-running job-time entry of the base
        // entry's client.
        for (const ReportPersonDetail &item : proof()->items()) {
            EXPECT_EQ(item.clientId, base->second.clientId);
            EXPECT_FALSE(item.isPresence);
            EXPECT_FALSE(item.isRunning);
            EXPECT_TRUE(item.detailType.key.startsWith(QLatin1String("work_time")));
            jobs.insert(item.jobId);
        }
        EXPECT_TRUE(jobs.contains(base->second.jobId));
        // Two distinct jobs under groupbyclient, one under groupbyccmitem.
        EXPECT_EQ(jobs.size(), jobCount);
        // The page holds one text per item.
        EXPECT_EQ(proof()->itemTexts().size(), proof()->items().size());
        // Escape asks whether to leave; "Nein" must keep the page open, which the next check
        // confirms.
        QTest::keyClick(proof(), Qt::Key_Escape);
        ASSERT_TRUE(pressDialogButton(QStringLiteral("Nein")));
        QTest::qWait(100);
        ASSERT_NE(proof(), nullptr);
        // The second Escape is answered with "Ja", so the page closes without sending; the request
        // count stays 0.
        QTest::keyClick(proof(), Qt::Key_Escape);
        ASSERT_TRUE(pressDialogButton(QStringLiteral("Ja")));
        ASSERT_TRUE(waitUntil([&] { return proof() == nullptr; }));
        EXPECT_EQ(sim.requestCount(proofRequest), 0);
    }

    // An unconfirmed, finished job-time entry of the client that has two jobs with different
    // cost items, and the day it is on.
    std::optional<std::pair<QDate, ReportPersonDetail>> twoJobClientsEntry() {
        // Picks an entry that is unconfirmed, whose type key is exactly work_time, and whose job
        // title contains GT-4711.
        return earlierEntry([](const ReportPersonDetail &e) {
            return !e.isConfirmed() && e.detailType.key == QLatin1String("work_time") &&
                   e.jobNumberTitle.contains(QLatin1String("GT-4711"));
        });
    }
};

TEST_F(PlanoTimeProofTest, GroupingByClientConfirmsTheClientsJobsTogether) {
    confirmsJobs("groupbyclient", 2);
}

TEST_F(PlanoTimeProofTest, GroupingByCostItemConfirmsOnlyTheEntrysOwn) {
    confirmsJobs("groupbyccmitem", 1);
}

TEST_F(PlanoTimeProofTest, EmptyPadsSendEmptyTextsAndARefusedSendKeepsInputAndGuid) {
    openTimeRecording("m.keller");
    const auto base = twoJobClientsEntry();
    ASSERT_TRUE(base.has_value());
    ASSERT_TRUE(confirmOn(base->first, base->second));
    // The first item's text starts with the entry's job number.
    EXPECT_TRUE(proof()->itemTexts().first().startsWith(base->second.jobNumber))
        << proof()->itemTexts().first().toStdString();
    // Only the employee pad gets a stroke; the other pad stays empty, which the later checks on
    // signature_data rely on.
    QTest::keyClicks(proof()->signerField(), QStringLiteral("Petra Kessler"));
    proof()->employeeSignature()->startStroke(QPointF(20, 40));
    proof()->employeeSignature()->appendPoint(QPointF(120, 90));

    // The simulator refuses the next proofRequest once, with 409.
    sim.faults().failRequest("demo", proofRequest, "409", "Eintrag läuft noch", 1);
    QTest::mouseClick(proof()->sendButton(), Qt::LeftButton);
    EXPECT_EQ(waitForSnackbar(), QStringLiteral("Fehler beim Erstellen des Nachweises."));
    ASSERT_NE(proof(), nullptr);
    // Waits for the send to end before checking that the name and the stroke survived the refusal.
    ASSERT_TRUE(waitUntil([&] { return !proof()->isSending(); }));
    EXPECT_EQ(proof()->signerField()->text(), QStringLiteral("Petra Kessler"));
    EXPECT_FALSE(proof()->employeeSignature()->isEmpty());
    const std::string firstGuid = sent("guid");
    // The refused request already carried a lowercase version-4 UUID as its guid.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"))
                    .match(QString::fromStdString(firstGuid))
                    .hasMatch())
        << firstGuid;

    // The refusal was limited to one, so this second send succeeds and the page closes.
    QTest::mouseClick(proof()->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return proof() == nullptr; }));
    // The retry reuses the guid of the refused send rather than making a new one.
    EXPECT_EQ(sent("guid"), firstGuid);
    // The untouched pad sends an empty text; the signed staff pad sends data with the fixed prefix
    // checked here.
    EXPECT_EQ(sent("signature_data"), "");
    EXPECT_EQ(QString::fromStdString(sent("signature_data_staff")).left(8), QStringLiteral("iVBORw0K"));
    EXPECT_EQ(sent("signature_name"), "Petra Kessler");
    EXPECT_EQ(sent("isdeleted"), "0");
    // The first 10 characters are the ISO date yyyy-MM-dd, compared with today.
    EXPECT_EQ(sent("signature_date").substr(0, 10), today().toString(Qt::ISODate).toStdString());
    EXPECT_GE(sim.lastRequest(proofRequest)->count("request_xml/confirmationreport/reportpersondetails", "reportpersondetailsguid"),
              1);

    // The day now shows the entry as confirmed; confirming it again goes under the same proof.
    const ReportPersonsDetailList day = serverDay(base->first);
    // Finds the same entry in the server's day by its guid.
    std::optional<ReportPersonDetail> confirmed;
    for (const ReportPersonDetail &entry : day.details) {
        if (entry.guid == base->second.guid)
            confirmed = entry;
    }
    ASSERT_TRUE(confirmed.has_value());
    // The server now links the entry to the proof under the first guid.
    EXPECT_EQ(confirmed->signatureGuid.toStdString(), firstGuid);
    ASSERT_TRUE(confirmOn(base->first, *confirmed));
    // The page opens with fresh, unsigned pads, so the send goes out under the old guid with an
    // empty staff signature.
    QTest::mouseClick(proof()->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return proof() == nullptr; }));
    EXPECT_EQ(sent("guid"), firstGuid);
    EXPECT_EQ(sent("signature_data_staff"), "");
}

TEST_F(PlanoTimeProofTest, AnOlderProofIsSentAgainUnderItsGuidWithExactlyItsEntries) {
    openTimeRecording("m.keller");
    // Any entry already confirmed serves here.
    const auto old = earlierEntry([](const ReportPersonDetail &e) { return e.isConfirmed(); }, 30);
    ASSERT_TRUE(old.has_value());
    ASSERT_TRUE(confirmOn(old->first, old->second));
    ASSERT_FALSE(proof()->items().isEmpty());
    // Every item shown belongs to the old proof's signatureGuid.
    for (const ReportPersonDetail &item : proof()->items())
        EXPECT_EQ(item.signatureGuid, old->second.signatureGuid);
    const QStringList guids = guidsOf(proof()->items());
    QTest::mouseClick(proof()->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return proof() == nullptr; }));
    EXPECT_EQ(sent("guid"), old->second.signatureGuid.toStdString());
    // The resend lists exactly as many entry guids as the page showed.
    EXPECT_EQ(sim.lastRequest(proofRequest)->count("request_xml/confirmationreport/reportpersondetails", "reportpersondetailsguid"),
              guids.size());
}

} // namespace
} // namespace app_testing
