/*
 * Drives the check instruction document list end to end against the simulated server. The fixture
 * logs in, reads the demo job's check instructions through the job service and hosts a standalone
 * CheckInstructionView in a plain widget, while a recording FileOpener captures each path the view
 * would open. Tests pick an instruction with setInstruction, wait until isLoading ends, then read
 * the rows, the named AppText headings and the host's snackbars. Fault injection on the simulator
 * makes the list or the file download fail or answer late. Other tests push a ReportPartEditPage
 * and choose instructions through its dropdown; the screenshot suite reuses the same fixture.
 */
#include "app_fixture.h"

#include "data/service_providers.h"
#include "features/service/check_instruction_view.h"
#include "features/service/report_part_edit_page.h"
#include "navigation/navigator.h"
#include "navigation/router.h"
#include "ui_kit/components/app_dropdown.h"
#include "infrastructure/files/open_bytes_file.h"
#include "ui_kit/components/app_snackbar.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/lists/app_list_row.h"

#include "support/save_screen.h"

#include <QFileInfo>
#include <QVBoxLayout>

namespace {

constexpr qint64 instructionJobId = 111; // the demo's casting inspection

// Reports every open as a success and only records the path, so tests can check the written file's
// name without launching anything; `opened` grows by one entry per successful open in a test.
class RecordingFileOpener final : public FileOpener {
public:
    bool open(const QString &path) override {
        opened << path;
        return true;
    }
    QStringList opened;
};

class CheckInstructionFlow : public app_testing::AppFixture {
protected:
    // installFileOpener runs before start() and login, and the job is read only once the home
    // route is reached. A failing ASSERT here ends SetUp early, so gtest skips the test body and
    // view stays null, which TearDown's delete tolerates.
    void SetUp() override {
        AppFixture::SetUp();
        installFileOpener(opener);
        start();
        logInThroughTheForm("m.keller", false);
        ASSERT_TRUE(reaches(QStringLiteral("/")));
        const std::optional<Job> job = testing_support::runTask(
            app->container().read(jobServiceProvider)->getJob4Service(instructionJobId));
        ASSERT_TRUE(job.has_value());
        // Kept for lookups by name; chooseInstruction uses each entry's index in this list as the
        // dropdown value.
        instructions = job->checkInstructions;
        // The layout belongs to host, and adding the view to it makes host the view's parent as
        // well.
        auto *layout = new QVBoxLayout(&host);
        layout->setContentsMargins(16, 16, 16, 16);
        view = new CheckInstructionView(app->container());
        layout->addWidget(view);
        host.resize(500, 600);
        host.show();
    }

    void TearDown() override {
        // Undoes SetUp's installFileOpener before anything else is torn down.
        installFileOpener(nullptr);
        // Deleted here, before AppFixture::TearDown, rather than later by host when the fixture
        // object itself is destroyed.
        delete view;
        AppFixture::TearDown();
    }

    // Linear search by name; a name not in the job throws std::invalid_argument instead of
    // returning a default instruction, and gtest reports the exception as a failure of the test.
    CheckInstruction instruction(const QString &name) const {
        for (const CheckInstruction &candidate : instructions) {
            if (candidate.name == name)
                return candidate;
        }
        throw std::invalid_argument("no instruction " + name.toStdString());
    }

    // True only means loading ended within waitUntil's limit, not that it succeeded; tests check
    // hasFailed separately for that.
    bool showsFiles(const QString &name) {
        view->setInstruction(instructionJobId, instruction(name));
        return waitUntil([&] { return !view->isLoading(); });
    }

    // Row titles in the order the view lists them, for whole-list comparisons.
    QStringList rowNames() const {
        QStringList names;
        for (const AppListRow *row : view->fileRows())
            names << row->content().title;
        return names;
    }

    // Finds a child by object name; nullptr means the view did not create that text, which is how
    // the tests check that a heading is absent.
    AppText *text(const char *name) const { return view->findChild<AppText *>(QString::fromLatin1(name)); }

    // Pushes the work part editor of a new part of the instruction job.
    ReportPartEditPage *openPartEditor() {
        const std::optional<Job> job = testing_support::runTask(
            app->container().read(jobServiceProvider)->getJob4Service(instructionJobId));
        // Built from a fresh read of the job, with an empty Report and today's date.
        auto *editor = new ReportPartEditPage(app->container(), Report{}, *job, QDate::currentDate(), std::nullopt);
        // The push's task is stored in the fixture instead of being discarded; its result is never
        // read.
        editorResult.emplace(app->router().navigator().push<bool>(editor));
        return editor;
    }

    // Chooses the instruction of that name in the editor as the user does, and waits for its
    // documents.
    bool chooseInstruction(ReportPartEditPage *editor, const QString &name) {
        // The value set is the instruction's index in the fixture's list; the value is set and
        // valueChosen emitted, as a user's pick in the dropdown does. A missing name chooses
        // nothing, and the wait then only reflects the view's current loading state.
        for (int i = 0; i < instructions.size(); ++i) {
            if (instructions.at(i).name == name) {
                editor->instructionField()->setValue(i);
                emit editor->instructionField()->valueChosen(i);
            }
        }
        return waitUntil([&] { return !editor->instructionView()->isLoading(); });
    }

    QString hostSnackbar() {
        // Gives a snackbar up to 10000 ms to appear anywhere under host, then takes the last one
        // found; an empty string means none appeared in time.
        waitUntil([&] { return !host.findChildren<SnackbarView *>().isEmpty(); }, 10000);
        const QList<SnackbarView *> shown = host.findChildren<SnackbarView *>();
        return shown.isEmpty() ? QString() : shown.last()->message();
    }

    // Opens the document of that name with Enter on its row and waits until the rows return.
    void openByKeyboard(const QString &name) {
        // Only the first row with that title is focused and pressed; if no title matches, nothing
        // is pressed and the wait below is already satisfied.
        for (AppListRow *row : view->fileRows()) {
            if (row->content().title == name) {
                row->setFocus();
                QTest::keyClick(row, Qt::Key_Return);
                break;
            }
        }
        // openingFileGuid is non-empty while a file is being fetched; its return to empty ends
        // each attempt, whether it opened or was refused.
        waitUntil([&] { return view->openingFileGuid().isEmpty(); });
    }

    // Created per fixture instance, so each test starts with an empty list of opened paths.
    std::shared_ptr<RecordingFileOpener> opener = std::make_shared<RecordingFileOpener>();
    std::optional<QCoro::Task<std::optional<bool>>> editorResult;
    QList<CheckInstruction> instructions;
    // Parent of the view; shown at a fixed 500 by 600 size so row layout and screenshots are
    // repeatable.
    QWidget host;
    CheckInstructionView *view = nullptr;
};

// The first instruction has documents and gets both the instruction heading and the attachments
// heading; the second has none, so its attachments heading is never created and an empty list does
// not count as a failure. Clearing the instruction hides the view's first child widget.
TEST_F(CheckInstructionFlow, ListsTheDocumentsUnderTheInstructionAndNoHeadingWithoutAny) {
    ASSERT_TRUE(showsFiles(QStringLiteral("PA-4711-03")));
    EXPECT_EQ(text("instructionHeading")->text(), QStringLiteral("Prüfanweisung"));
    EXPECT_EQ(rowNames(), (QStringList{QStringLiteral("Grenzmuster GT-4711.pdf"),
                                       QStringLiteral("PA-4711-03 Prüfanweisung.pdf")}));
    ASSERT_NE(text("attachmentsHeading"), nullptr);
    EXPECT_EQ(text("attachmentsHeading")->text(), QStringLiteral("Anlagen"));

    ASSERT_TRUE(showsFiles(QStringLiteral("AA-NA-01")));
    EXPECT_EQ(text("instructionHeading")->text(), QStringLiteral("Arbeitsanweisung"));
    EXPECT_TRUE(rowNames().isEmpty());
    EXPECT_EQ(text("attachmentsHeading"), nullptr);
    EXPECT_FALSE(view->hasFailed());

    view->setInstruction(instructionJobId, std::nullopt);
    EXPECT_TRUE(view->findChild<QWidget *>()->isHidden()) << "nothing without an instruction";
}

TEST_F(CheckInstructionFlow, AFailedListSaysSoAndAStaleAnswerIsDropped) {
    // The fault's last argument is a count of 1, so only the first list request fails.
    sim.faults().failRequest("demo", "GET_ZRWKP_FILELIST", "500", "Fehler", 1);
    ASSERT_TRUE(showsFiles(QStringLiteral("PA-4711-03")));
    EXPECT_TRUE(view->hasFailed());
    ASSERT_NE(text("documentsFailure"), nullptr);
    EXPECT_EQ(text("documentsFailure")->text(), QStringLiteral("Dokumente konnten nicht geladen werden."));

    // The first instruction's answer comes last: the view keeps the second one's documents.
    sim.faults().delay("demo", "GET_ZRWKP_FILELIST", std::chrono::milliseconds(1500), 1);
    view->setInstruction(instructionJobId, instruction(QStringLiteral("PA-4711-03")));
    // The 200 ms pause lets the delayed request for the first instruction start before the second
    // is set; the later 2000 ms wait outlasts the 1500 ms delay, so the stale answer has arrived
    // before the checks and must have been ignored.
    QTest::qWait(200);
    ASSERT_TRUE(showsFiles(QStringLiteral("AA-NA-01")));
    QTest::qWait(2000);
    EXPECT_TRUE(rowNames().isEmpty());
    EXPECT_EQ(view->instruction()->name, QStringLiteral("AA-NA-01"));
}

TEST_F(CheckInstructionFlow, OpensADocumentUnderItsSafeNameAndRefusesWhatCannotBeShown) {
    // Three extra documents join the instruction: an empty file, an .exe with content, and a PDF
    // whose name contains ':' and '/'. Only the PDF opens, and its file is written with each of
    // those characters replaced by '_'.
    sim.admin().addInstructionDocument("demo", instructionJobId, "PA-4711-03", "leer.pdf", "");
    sim.admin().addInstructionDocument("demo", instructionJobId, "PA-4711-03", "tool.exe", "MZ");
    sim.admin().addInstructionDocument("demo", instructionJobId, "PA-4711-03", "Prüfung: 2024/05.pdf", "%PDF-1.4");
    ASSERT_TRUE(showsFiles(QStringLiteral("PA-4711-03")));

    openByKeyboard(QStringLiteral("Prüfung: 2024/05.pdf"));
    ASSERT_EQ(opener->opened.size(), 1);
    EXPECT_EQ(QFileInfo(opener->opened.first()).fileName(), QStringLiteral("Prüfung_ 2024_05.pdf"));

    // Each case names a file, an optional one-shot fault armed just before opening it, and the
    // snackbar text expected. The empty file and both download faults, an error answer and an HTTP
    // 500, report a failed load; the .exe reports a failed open.
    const struct {
        const char *file;
        std::function<void()> fault;
        const char *message;
    } refusals[] = {
        {"leer.pdf", {}, "Datei konnte nicht geladen werden."},
        {"tool.exe", {}, "Datei konnte nicht geöffnet werden."},
        {"Grenzmuster GT-4711.pdf", [&] { sim.faults().failRequest("demo", "GET_ZRWKP_FILE", "404", "weg", 1); },
         "Datei konnte nicht geladen werden."},
        {"Grenzmuster GT-4711.pdf", [&] { sim.faults().httpStatus("demo", "GET_ZRWKP_FILE", 500, 1); },
         "Datei konnte nicht geladen werden."},
    };
    for (const auto &refusal : refusals) {
        SCOPED_TRACE(refusal.file);
        // Old snackbars are deleted first so hostSnackbar reads only this case's message.
        qDeleteAll(host.findChildren<SnackbarView *>());
        if (refusal.fault)
            refusal.fault();
        openByKeyboard(QString::fromUtf8(refusal.file));
        EXPECT_EQ(hostSnackbar(), QString::fromUtf8(refusal.message));
        for (const AppListRow *row : view->fileRows())
            EXPECT_TRUE(row->isEnabled()) << "the rows return";
    }
    // Still one entry: none of the refused files reached the opener.
    EXPECT_EQ(opener->opened.size(), 1);
}

// The same view embedded in the part editor: choosing an instruction fills it, Enter on the last
// row opens that document under its own name, choosing the instruction without documents empties
// it, and value -1 clears the instruction.
TEST_F(CheckInstructionFlow, TheWorkPartEditorShowsTheChosenInstructionsDocumentsAndOpensThem) {
    ReportPartEditPage *editor = openPartEditor();
    ASSERT_NE(editor->instructionField(), nullptr);
    CheckInstructionView *shown = editor->instructionView();
    ASSERT_TRUE(chooseInstruction(editor, QStringLiteral("PA-4711-03")));
    QStringList names;
    for (const AppListRow *row : shown->fileRows())
        names << row->content().title;
    EXPECT_EQ(names, (QStringList{QStringLiteral("Grenzmuster GT-4711.pdf"),
                                  QStringLiteral("PA-4711-03 Prüfanweisung.pdf")}));

    AppListRow *row = shown->fileRows().last();
    row->setFocus();
    QTest::keyClick(row, Qt::Key_Return);
    // Waits for the download to end and the opener to have been called, both in one condition.
    ASSERT_TRUE(waitUntil([&] { return shown->openingFileGuid().isEmpty() && !opener->opened.isEmpty(); }));
    EXPECT_EQ(QFileInfo(opener->opened.first()).fileName(), QStringLiteral("PA-4711-03 Prüfanweisung.pdf"));

    ASSERT_TRUE(chooseInstruction(editor, QStringLiteral("AA-NA-01")));
    EXPECT_TRUE(shown->fileRows().isEmpty());
    editor->instructionField()->setValue(-1);
    emit editor->instructionField()->valueChosen(-1);
    EXPECT_FALSE(shown->instruction().has_value());
}

} // namespace

namespace {

// Reuses the whole flow fixture under its own suite name.
class CheckInstructionScreenshot : public CheckInstructionFlow {};

TEST_F(CheckInstructionScreenshot, Documents) {
    // Skipped unless screens are wanted; after the loop the language is set back to German, the
    // language the other tests' expected texts use.
    if (!testing_support::screensWanted())
        GTEST_SKIP() << "BRANTEL_SCREENS_DIR is not set";
    // One screenshot per language, each after the documents have loaded again under that language.
    for (const QString &language : {QStringLiteral("de"), QStringLiteral("en")}) {
        ActiveLanguage::instance().set(language);
        ASSERT_TRUE(showsFiles(QStringLiteral("PA-4711-03")));
        view->setInstruction(instructionJobId, instruction(QStringLiteral("PA-4711-03")));
        ASSERT_TRUE(waitUntil([&] { return !view->isLoading(); }));
        testing_support::saveScreen(&host, QStringLiteral("check_instruction_documents"));
    }
    ActiveLanguage::instance().set(QStringLiteral("de"));
}

TEST_F(CheckInstructionScreenshot, PartEditorDocuments) {
    if (!testing_support::screensWanted())
        GTEST_SKIP() << "BRANTEL_SCREENS_DIR is not set";
    // A single editor serves both languages; each pass chooses the instruction again before saving
    // the whole app window.
    ReportPartEditPage *editor = openPartEditor();
    for (const QString &language : {QStringLiteral("de"), QStringLiteral("en")}) {
        ActiveLanguage::instance().set(language);
        ASSERT_TRUE(chooseInstruction(editor, QStringLiteral("PA-4711-03")));
        // The documents sit below the part and instruction fields, near the top of the form.
        testing_support::saveScreen(app.get(), QStringLiteral("part_editor_documents"));
    }
    ActiveLanguage::instance().set(QStringLiteral("de"));
}

} // namespace
