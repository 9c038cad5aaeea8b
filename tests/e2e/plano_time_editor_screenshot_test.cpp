// The entry editor and the proof of activity against planocloud-sim in both languages, for a
// look by eye.

#include "plano_time_editor_fixture.h"

#include "support/save_screen.h"
#include "ui_kit/components/signature_controller.h"

#include <QCheckBox>
#include <QScrollArea>

#include <cmath>

namespace app_testing {
namespace {

// A screenshot run over the entry editor and the proof of activity: it saves, for German and then
// English, an insert form filled in down to its lower sections, an edit opened read-only, and a
// signed proof. Time editing is switched off on the server first, and the entries to edit and to
// confirm are looked up once, before the language loop. leaveEditor closes each screen so that the
// next one starts from the day tab. The run is skipped unless a screens folder is configured, and
// it ends with German active again.
class PlanoTimeEditorScreenshot : public PlanoEditorFixture {
protected:
    // Escape asks whether to discard the input, and the confirming button's label follows the
    // active language: "Ja" for German, "Yes" otherwise. It waits until neither the editor nor the
    // proof is the current page.
    void leaveEditor() {
        QTest::keyClick(current<Page>(), Qt::Key_Escape);
        ASSERT_TRUE(pressDialogButton(ActiveLanguage::instance().code() == QLatin1String("de") ? QStringLiteral("Ja")
                                                                                                : QStringLiteral("Yes")));
        ASSERT_TRUE(waitUntil([&] { return editor() == nullptr && proof() == nullptr; }));
    }

    // Draws two strokes: 24 points 9 px apart from x = 30 + shift, swinging by up to 55 px around
    // y = 110 and flattened to 0.4 on every fifth point, then a straight line underneath. For
    // example, i = 5 gives x = 75 + shift and y ≈ 110 − 55 · 0.995 · 0.4 ≈ 88.
    static void sign(SignatureController *signature, qreal shift) {
        signature->startStroke(QPointF(30 + shift, 110));
        for (int i = 1; i <= 24; ++i)
            signature->appendPoint(QPointF(30 + shift + i * 9, 110 - 55 * std::sin(i / 3.0) * (i % 5 ? 1 : 0.4)));
        signature->startStroke(QPointF(60 + shift, 130));
        signature->appendPoint(QPointF(240 + shift, 125));
    }
};

TEST_F(PlanoTimeEditorScreenshot, EditorAndProof) {
    if (!testing_support::screensWanted())
        GTEST_SKIP() << "BRANTEL_SCREENS_DIR is not set";
    // With time editing off, the edit screenshot shows the times locked. The value only reaches
    // the app through the configuration download that ends after home appears, hence the wait that
    // follows.
    sim.admin().setConfig("demo", "zrwkp.planotime.allowedittime", "0");
    openTimeRecording("m.keller");
    ASSERT_TRUE(configHolds("zr.zrwkp.planotime.allowedittime", "0"));
    const auto earlier = earlierEntry([](const ReportPersonDetail &e) {
        return !e.isConfirmed() && e.detailType.key == QLatin1String("work_time") && !e.description.isEmpty();
    });
    ASSERT_TRUE(earlier.has_value());
    // An entry of the customer with two jobs, so the proof lists more than one.
    const auto castings = earlierEntry([](const ReportPersonDetail &e) {
        return !e.isConfirmed() && e.detailType.key == QLatin1String("work_time") &&
               e.jobNumberTitle.contains(QLatin1String("GT-4711"));
    });
    ASSERT_TRUE(castings.has_value());
    // Each pass leaves the editor or proof closed, so the next language starts again from the day
    // tab.
    for (const QString &language : {QStringLiteral("de"), QStringLiteral("en")}) {
        ActiveLanguage::instance().set(language);
        showDay(today());
        ASSERT_TRUE(press(dayTab()->controls()->workRow()->addButton()));
        ASSERT_TRUE(pickJob(QStringLiteral("A-")));
        // Takes the third type the job offers by its name, so the job needs at least three types.
        ASSERT_TRUE(pick(editor()->typeField(), editor()->types().at(2).name));
        // Emitting activated, as a user's choice does, makes the editor open the fields that
        // depend on the result. Together with the checked box, this fills the lower sections.
        editor()->resultField()->setCurrentIndex(1);
        emit editor()->resultField()->activated(1);
        editor()->outOfOrderBox()->setChecked(true);
        QTest::keyClicks(editor()->plateField(), QStringLiteral("OG-RI 412"));
        editor()->defectField()->setText(QStringLiteral("Dichtung am Ventil undicht"));
        editor()->reasonField()->setText(QStringLiteral("Ersatzteil bestellt"));
        editor()->remarksField()->setText(QStringLiteral("Anfahrt über Tor 3"));
        // The lower sections, with the fields the result and the checkbox open.
        editor()->findChild<QScrollArea *>()->ensureWidgetVisible(editor()->remarksField());
        QTest::qWait(50);
        testing_support::saveScreen(app.get(), QStringLiteral("planotime_editor_insert"));
        leaveEditor();

        ASSERT_TRUE(editOn(earlier->first, earlier->second));
        testing_support::saveScreen(app.get(), QStringLiteral("planotime_editor_edit_readonly"));
        leaveEditor();

        showDay(castings->first);
        // The proof is opened as the day tab's item menu does, and it is shown only once its data
        // has loaded.
        startDetached(dayTab()->confirmEntry(castings->second), QStringLiteral("test"));
        ASSERT_TRUE(waitUntil([&] { return proof() && !proof()->isLoading(); }));
        QTest::keyClicks(proof()->signerField(), QStringLiteral("Petra Kessler"));
        proof()->notesField()->setText(QStringLiteral("Deckel zur Nacharbeit markiert"));
        sign(proof()->customerSignature(), 0);
        // The employee's signature is shifted by 40 px so that the two pads do not look identical.
        sign(proof()->employeeSignature(), 40);
        testing_support::saveScreen(app.get(), QStringLiteral("planotime_proof"));
        leaveEditor();
    }
    // Leaves German active for whatever runs next.
    ActiveLanguage::instance().set(QStringLiteral("de"));
}

} // namespace
} // namespace app_testing
