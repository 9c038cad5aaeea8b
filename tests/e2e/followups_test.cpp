// Follow-ups through the real root against the test server: a document is downloaded, handed to
// the system's opener with exactly the server's bytes, confirmed as read or signed; refused
// types are never written; every failure leaves the page as it was and can be retried.

#include "answer_faults.h"
#include "app_fixture.h"

#include "data/followup_providers.h"
#include "features/followups/documents_tab.h"
#include "features/followups/followup_detail_page.h"
#include "ui_kit/components/signature_pad.h"
#include "features/followups/followup_widget.h"
#include "infrastructure/files/open_bytes_file.h"
#include "platform/services/file_opener.h"
#include "support/run_task.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/components/app_secondary_button.h"
#include "ui_kit/lists/cockpit_list_card.h"

#include <QFile>
#include <QFileInfo>

namespace app_testing {
namespace {

using testing_support::runTask;

// Keeps what it was asked to open, and the bytes of the file at that moment.
class RecordingFileOpener final : public FileOpener {
public:
    // Always reports success. If the file cannot be opened, readAll yields an empty array. paths
    // and contents therefore stay the same length, index for index.
    bool open(const QString &path) override {
        paths << path;
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        contents << file.readAll();
        return true;
    }

    QStringList paths;
    QList<QByteArray> contents;
};

class FollowupsE2E : public AppFixture {
protected:
    // The recording opener is installed after the app fixture is set up and removed before it is
    // torn down, so the two orders mirror each other.
    void SetUp() override {
        AppFixture::SetUp();
        installFileOpener(opener);
    }
    void TearDown() override {
        installFileOpener(nullptr);
        AppFixture::TearDown();
    }

    // keep is passed to the login form as whether to keep the credentials. The final wait makes
    // sure the tab's list has loaded before any test looks up a document by name.
    void startAtDocuments(bool keep = false) {
        start();
        logInThroughTheForm("m.keller", keep);
        ASSERT_TRUE(reaches(QStringLiteral("/")));
        ASSERT_TRUE(openSection(QStringLiteral("business_cockpit")));
        ASSERT_TRUE(openTab(QStringLiteral("documents")));
        tab = findIn<DocumentsTab>(QStringLiteral("DocumentsTab"));
        ASSERT_NE(tab, nullptr);
        ASSERT_TRUE(waitUntil([&] { return !tab->card()->shownItems().isEmpty(); }));
    }

    // Opens the document of that name from the tab and waits for its page.
    FollowupDetailPage *openDocument(const QString &name) {
        for (int i = 0; i < tab->card()->shownItems().size(); ++i) {
            if (tab->shownItem(i)->name == name) {
                tab->open(*tab->shownItem(i));
                waitUntil([&] { return current<FollowupDetailPage>() != nullptr; });
                return current<FollowupDetailPage>();
            }
        }
        return nullptr;
    }

    // Presses "open file" and waits until the page is done with it.
    void pressOpen(FollowupDetailPage *page) {
        // The wait ends when the page stops loading, whether the file opened or failed. Callers
        // then check isOpened or the snackbar themselves.
        QTest::mouseClick(page->openButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return !page->isFileLoading(); }));
    }

    // The move event is built by hand so it carries the held left button, from (20,40) to
    // (120,90). Press, move and release together make one stroke on the pad.
    void draw(SignaturePad *field) {
        QTest::mousePress(field, Qt::LeftButton, {}, QPoint(20, 40));
        QMouseEvent move(QEvent::MouseMove, QPointF(120, 90), field->mapToGlobal(QPointF(120, 90)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &move);
        QTest::mouseRelease(field, Qt::LeftButton, {}, QPoint(120, 90));
    }

    // Reads the list fresh from the service rather than from the page. The state key is
    // lower-cased, giving values such as "read", "signed" or "waitingread". The result is
    // "<absent>" if no item has the name.
    QString stateInServer(const QString &name) {
        const FollowUpItemList all = runTask(app->container().read(followupServiceProvider)->getFollowUpFilesList());
        for (const FollowUpItem &item : all.items) {
            if (item.name == name)
                return item.followUpStateKey.toLower();
        }
        return QStringLiteral("<absent>");
    }

    std::shared_ptr<RecordingFileOpener> opener = std::make_shared<RecordingFileOpener>();
    DocumentsTab *tab = nullptr;
};

// The status text is the row count followed by a fixed phrase. For example, 3 rows give "3
// Elemente auf Wiedervorlage.".
TEST_F(FollowupsE2E, TheCardListsTheWaitingItemsWithTheirCount) {
    start();
    logInThroughTheForm("m.keller", false);
    ASSERT_TRUE(reaches(QStringLiteral("/")));
    auto *card = findIn<FollowupWidget>(QStringLiteral("followUpCard"));
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !card->rowTitles().isEmpty(); }));
    EXPECT_TRUE(card->rowTitles().contains(QStringLiteral("Prüfbericht 3/2025: Halle 2")));
    EXPECT_EQ(card->statusText(), QString::number(card->rowTitles().size()) + QStringLiteral(" Elemente auf Wiedervorlage."));
}

// The confirm button stays hidden until the file has been opened. The opened file is named after
// the item with ".pdf" added. Its bytes must equal a second download of the same item through the
// service.
TEST_F(FollowupsE2E, ADocumentOpensWithTheServersBytesAndIsConfirmedAsRead) {
    startAtDocuments();
    const QString name = QStringLiteral("Betriebsanweisung Druckluftanlagen");
    FollowupDetailPage *page = openDocument(name);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->hintText(), QStringLiteral("Bitte das Dokument zuerst öffnen."));
    EXPECT_FALSE(page->confirmReadButton()->isVisibleTo(page));

    pressOpen(page);
    ASSERT_EQ(opener->paths.size(), 1);
    EXPECT_EQ(QFileInfo(opener->paths.first()).fileName(), name + QStringLiteral(".pdf"));
    const QByteArray served = runTask(app->container().read(followupServiceProvider)->getFollowUpItemBytes(page->item()));
    EXPECT_EQ(opener->contents.first(), served);
    ASSERT_TRUE(page->isOpened());
    EXPECT_TRUE(page->hintText().isEmpty());
    ASSERT_TRUE(page->confirmReadButton()->isEnabled());

    QTest::mouseClick(page->confirmReadButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return current<FollowupDetailPage>() == nullptr; }));
    EXPECT_EQ(stateInServer(name), QStringLiteral("read"));
}

// The pad appears only after opening. Confirming is enabled only while the pad holds a drawing.
// After signing, the last save request is inspected for the signature data URL.
TEST_F(FollowupsE2E, SigningNeedsTheOpenedDocumentAndADrawnPad) {
    startAtDocuments();
    const QString name = QStringLiteral("Arbeitsschutzunterweisung");
    FollowupDetailPage *page = openDocument(name);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->signatureField()->isVisibleTo(page));
    pressOpen(page);
    ASSERT_TRUE(page->signatureField()->isVisibleTo(page));
    EXPECT_FALSE(page->confirmContentButton()->isEnabled());

    draw(page->signatureField());
    EXPECT_TRUE(page->confirmContentButton()->isEnabled());
    QTest::mouseClick(page->clearSignatureButton(), Qt::LeftButton);
    EXPECT_FALSE(page->confirmContentButton()->isEnabled()) << "clearing the pad takes the signature back";

    draw(page->signatureField());
    QTest::mouseClick(page->confirmContentButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return current<FollowupDetailPage>() == nullptr; }));
    EXPECT_EQ(stateInServer(name), QStringLiteral("signed"));
    const std::optional<planocloud::ReceivedRequest> saved = sim.lastRequest("SET_ZRWKP_FOLLOWUPITEM");
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(saved->text("followupitem/signature_data").starts_with("data:image/jpg;base64,iVBOR"));
}

// "Werkzeug" is refused: a snackbar shows, nothing reaches the opener, and there is no confirm.
// The slash and colon in "Prüfbericht 3/2025: Halle 2" become underscores, giving "Prüfbericht
// 3_2025_ Halle 2.pdf". "Notfallnummern" gets no extension. The opener count going 0, 1, 2 shows
// the refused file was never written.
TEST_F(FollowupsE2E, DangerousTypesAreNeitherWrittenNorConfirmableAndNamesAreCleaned) {
    startAtDocuments();
    FollowupDetailPage *page = openDocument(QStringLiteral("Werkzeug"));
    ASSERT_NE(page, nullptr);
    pressOpen(page);
    EXPECT_EQ(waitForSnackbar(), QStringLiteral("Datei konnte nicht geöffnet werden."));
    EXPECT_TRUE(opener->paths.isEmpty());
    EXPECT_FALSE(page->isOpened());
    EXPECT_FALSE(page->confirmReadButton()->isVisibleTo(page));
    // Each page is discarded and awaited gone before the next document is opened from the tab.
    page->discard();
    ASSERT_TRUE(waitUntil([&] { return current<FollowupDetailPage>() == nullptr; }));

    page = openDocument(QStringLiteral("Prüfbericht 3/2025: Halle 2"));
    ASSERT_NE(page, nullptr);
    pressOpen(page);
    ASSERT_EQ(opener->paths.size(), 1);
    EXPECT_EQ(QFileInfo(opener->paths.first()).fileName(), QStringLiteral("Prüfbericht 3_2025_ Halle 2.pdf"));
    page->discard();
    ASSERT_TRUE(waitUntil([&] { return current<FollowupDetailPage>() == nullptr; }));

    page = openDocument(QStringLiteral("Notfallnummern"));
    ASSERT_NE(page, nullptr);
    pressOpen(page);
    ASSERT_EQ(opener->paths.size(), 2);
    EXPECT_EQ(QFileInfo(opener->paths.last()).fileName(), QStringLiteral("Notfallnummern")) << "no extension added";
}

// A one-second stall limit makes faults that hold the transfer end quickly, so the loop over every
// fault stays short.
TEST_F(FollowupsE2E, FailedDownloadsAndConfirmationsKeepThePageAndCanBeRepeated) {
    transferStallLimit = std::chrono::milliseconds(1000);
    startAtDocuments();
    const QString name = QStringLiteral("Betriebsanweisung Druckluftanlagen");
    FollowupDetailPage *page = openDocument(name);
    ASSERT_NE(page, nullptr);

    bool firstMessage = true;
    for (const AnswerFault &fault : answerFaults()) {
        SCOPED_TRACE(fault.name);
        fault.apply(sim.faults(), "GET_ZRWKP_FOLLOWUPITEM");
        pressOpen(page);
        EXPECT_FALSE(page->isOpened());
        EXPECT_EQ(current<FollowupDetailPage>(), page);
        // std::exchange returns the old value and sets false, so only the first failure waits for
        // the snackbar text.
        if (std::exchange(firstMessage, false)) {
            EXPECT_EQ(waitForSnackbar(), QStringLiteral("Datei konnte nicht geladen werden."));
        }
    }
    EXPECT_TRUE(opener->paths.isEmpty());
    pressOpen(page);
    ASSERT_TRUE(page->isOpened()) << "the download works again";

    // The confirm step adds one more case: the server answers the save with a 409 error.
    std::vector<AnswerFault> confirmFaults = answerFaults();
    confirmFaults.push_back({"confirmed elsewhere", [](planocloud::FaultSwitches &f, const std::string &t) {
                                 f.failRequest("demo", t, "409", "Schon bestätigt", 1);
                             }});
    for (const AnswerFault &fault : confirmFaults) {
        SCOPED_TRACE(fault.name);
        fault.apply(sim.faults(), "SET_ZRWKP_FOLLOWUPITEM");
        QTest::mouseClick(page->confirmReadButton(), Qt::LeftButton);
        // Waiting for isBusy to clear means each confirm attempt has finished before the page and
        // item are checked.
        ASSERT_TRUE(waitUntil([&] { return !page->isBusy(); }));
        EXPECT_EQ(current<FollowupDetailPage>(), page);
        EXPECT_EQ(page->item().followUpState(), FollowUpState::waitingRead) << "the item stays as it was";
        EXPECT_TRUE(page->confirmReadButton()->isEnabled()) << "and can be confirmed again";
    }
    // After every failed confirmation the server still reports "waitingread", so no failure
    // applied the change.
    EXPECT_EQ(stateInServer(name), QStringLiteral("waitingread"));
    QTest::mouseClick(page->confirmReadButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return current<FollowupDetailPage>() == nullptr; }));
    EXPECT_EQ(stateInServer(name), QStringLiteral("read"));
}

TEST_F(FollowupsE2E, AFailedListShowsItsMessageAndLoadsAgain) {
    start();
    logInThroughTheForm("m.keller", false);
    ASSERT_TRUE(reaches(QStringLiteral("/")));
    ASSERT_TRUE(openSection(QStringLiteral("business_cockpit")));
    // The 500 answer is set before the tab opens, so the tab's first load meets it. The
    // placeholder must differ from the empty-list text, and reload must then show items.
    sim.faults().httpStatus("demo", "GET_ZRWKP_FOLLOWUPLISTFILES", 500, 1);
    ASSERT_TRUE(openTab(QStringLiteral("documents")));
    tab = findIn<DocumentsTab>(QStringLiteral("DocumentsTab"));
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !tab->card()->placeholderText().isEmpty(); }));
    EXPECT_NE(tab->card()->placeholderText(), QStringLiteral("Keine Dokumente."));
    tab->reload();
    ASSERT_TRUE(waitUntil([&] { return !tab->card()->shownItems().isEmpty(); }));
}

// The card's and the tab's list, failing in every way in turn: the message stays, nothing else
// changes, and the next load that goes through shows the items.
TEST_F(FollowupsE2E, EachFailedListKeepsItsMessageUntilALoadGoesThrough) {
    // The first fault starts the app, so the card's very first load meets it. Later faults reload
    // through the provider instead. The wait needs a new request and a finished load, so each
    // checked message belongs to that attempt.
    transferStallLimit = std::chrono::milliseconds(1000);
    const char *cardList = "GET_ZRWKP_FOLLOWUPLIST";
    FollowupWidget *card = nullptr;
    for (const AnswerFault &fault : answerFaults()) {
        SCOPED_TRACE(fault.name);
        const int before = sim.requestCount(cardList);
        fault.apply(sim.faults(), cardList);
        if (!card) {
            start();
            logInThroughTheForm("m.keller", false);
            ASSERT_TRUE(reaches(QStringLiteral("/")));
            card = findIn<FollowupWidget>(QStringLiteral("followUpCard"));
            ASSERT_NE(card, nullptr);
        } else {
            app->container().invalidate(followupListProvider);
        }
        ASSERT_TRUE(waitUntil([&] {
            return sim.requestCount(cardList) > before && !app->container().read(followupListProvider).isLoading();
        }));
        EXPECT_EQ(card->messageText(), QStringLiteral("Follow-ups konnten nicht geladen werden."));
        EXPECT_TRUE(card->rowTitles().isEmpty());
    }
    // With no fault set for this load, the test expects rows to appear.
    app->container().invalidate(followupListProvider);
    ASSERT_TRUE(waitUntil([&] { return !card->rowTitles().isEmpty(); }));

    const char *tabList = "GET_ZRWKP_FOLLOWUPLISTFILES";
    // The same pattern is repeated for the documents tab. It is opened on the first fault and
    // reloaded on each later one.
    ASSERT_TRUE(openSection(QStringLiteral("business_cockpit")));
    for (const AnswerFault &fault : answerFaults()) {
        SCOPED_TRACE(fault.name);
        const int before = sim.requestCount(tabList);
        fault.apply(sim.faults(), tabList);
        if (!tab) {
            ASSERT_TRUE(openTab(QStringLiteral("documents")));
            tab = findIn<DocumentsTab>(QStringLiteral("DocumentsTab"));
            ASSERT_NE(tab, nullptr);
        } else {
            tab->reload();
        }
        ASSERT_TRUE(waitUntil([&] {
            return sim.requestCount(tabList) > before && !app->container().read(documentsProvider).isLoading();
        }));
        EXPECT_EQ(tab->card()->placeholderText(), QStringLiteral("Konnte nicht geladen werden."));
        EXPECT_TRUE(tab->card()->shownItems().isEmpty());
    }
    tab->reload();
    ASSERT_TRUE(waitUntil([&] { return !tab->card()->shownItems().isEmpty(); }));
}

// An expired token while a document opens: kept credentials log in again unseen and the file
// opens; without them the download fails with its message and the page stays.
TEST_F(FollowupsE2E, AnExpiredSessionOpensTheDocumentWithKeptCredentialsAndFailsWithoutThem) {
    // Each pass starts the app again through startAtDocuments, first without and then with kept
    // credentials. Only the kept pass opens the file, so the opener ends with exactly one path.
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "not kept");
        startAtDocuments(keep);
        FollowupDetailPage *page = openDocument(QStringLiteral("Betriebsanweisung Druckluftanlagen"));
        ASSERT_NE(page, nullptr);
        sim.faults().expireTokens("demo");
        pressOpen(page);
        EXPECT_EQ(page->isOpened(), keep);
        EXPECT_EQ(current<FollowupDetailPage>(), page);
        if (!keep) {
            EXPECT_EQ(waitForSnackbar(), QStringLiteral("Datei konnte nicht geladen werden."));
        }
    }
    EXPECT_EQ(opener->paths.size(), 1);
}

} // namespace
} // namespace app_testing
