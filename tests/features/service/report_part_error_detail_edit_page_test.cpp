/*
 * Tests the defect editor page inside a real navigator and window. Both the Apply button and
 * Ctrl+S check the input and then finish the page with the entered defect; back and Cancel open a
 * discard question and keep the page on top. The fixture sets German, pushes a blank page and then
 * the editor with one catalogue entry, and keeps the task the push returns so the editor's result
 * can be awaited.
 */
#include "features/service/count_field.h"
#include "features/service/report_part_error_detail_edit_page.h"

#include "features/wait_until.h"
#include "l10n/l10n.h"
#include "navigation/navigator.h"
#include "navigation/router_view.h"
#include "support/run_task.h"
#include "ui_kit/components/app_dropdown.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/components/app_scaffold.h"
#include "ui_kit/components/app_secondary_button.h"
#include "ui_kit/components/app_snackbar.h"
#include "ui_kit/components/app_title_bar.h"
#include "ui_kit/dialogs/modal_overlay.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace {

using feature_testing::openDialog;
using feature_testing::waitUntil;

// The window is shown, made active and given focus on the page, so the Ctrl+S key press reaches
// the editor's shortcut.
struct DefectEditorFixture {
    DefectEditorFixture() {
        ActiveLanguage::instance().set(QStringLiteral("de"));
        JobErrorDetail crack;
        crack.catalogueNumber = QStringLiteral("F-12");
        crack.errorDescription = QStringLiteral("Riss");
        window.resize(800, 700);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new RouterView(navigator));
        navigator.push<bool>(new Page);
        // The catalogue holds only one entry, so index 0 in the tests selects it.
        page = new ReportPartErrorDetailEditPage({crack}, std::nullopt);
        // The task is held in an optional because it only exists once the push in the constructor
        // body has run.
        result.emplace(navigator.push<ErrorDetail>(page));
        window.show();
        QApplication::setActiveWindow(&window);
        page->setFocus();
    }

    // Returns the newest snackbar's message, or an empty string when none is shown.
    QString snackbar() const {
        const QList<SnackbarView *> shown = window.findChildren<SnackbarView *>();
        return shown.isEmpty() ? QString() : shown.last()->message();
    }

    Navigator navigator;
    QWidget window;
    ReportPartErrorDetailEditPage *page = nullptr;
    std::optional<QCoro::Task<std::optional<ErrorDetail>>> result;
};

// The frame wires the editor's keys and buttons: Apply and Ctrl+S take the input, back and
// Cancel ask before the input is dropped.
TEST(ReportPartErrorDetailEditPageTest, ApplyAndCtrlSTakeTheInputBackAndCancelAskFirst) {
    const struct {
        const char *name;
        std::function<void(ReportPartErrorDetailEditPage *)> press;
    } applies[] = {
        {"apply button", [](ReportPartErrorDetailEditPage *page) { page->applyButton()->click(); }},
        {"Ctrl+S", [](ReportPartErrorDetailEditPage *page) { QTest::keyClick(page->notOkField(), Qt::Key_S, Qt::ControlModifier); }},
    };
    // Each way in gets a fresh fixture, because a successful apply finishes the page. The first
    // press with nothing chosen only shows a hint; after choosing entry 0 and typing 3, the second
    // press completes the task with that defect.
    for (const auto &apply : applies) {
        SCOPED_TRACE(apply.name);
        DefectEditorFixture fixture;
        apply.press(fixture.page);
        EXPECT_EQ(fixture.snackbar(), QStringLiteral("Bitte einen Mangel wählen.")) << "nothing chosen yet";
        fixture.page->catalogueField()->setValue(0);
        QTest::keyClicks(fixture.page->notOkField(), QStringLiteral("3"));
        apply.press(fixture.page);
        // The task is moved out of the fixture and run to completion to read the editor's result.
        const std::optional<ErrorDetail> taken = testing_support::runTask(std::move(*fixture.result));
        ASSERT_TRUE(taken.has_value());
        EXPECT_EQ(taken->catalogueNumber, QStringLiteral("F-12"));
        EXPECT_EQ(taken->countNotOk, 3);
    }

    const struct {
        const char *name;
        std::function<void(ReportPartErrorDetailEditPage *)> press;
    } leaves[] = {
        {"back", [](ReportPartErrorDetailEditPage *page) {
             // The title bar offers no accessor for back, so its button is found by its accessible
             // name.
             for (QToolButton *button : page->findChild<AppScaffold *>()->titleBar()->findChildren<QToolButton *>())
                 if (button->accessibleName() == QStringLiteral("Zurück"))
                     button->click();
         }},
        {"cancel", [](ReportPartErrorDetailEditPage *page) { page->cancelButton()->click(); }},
    };
    for (const auto &leave : leaves) {
        SCOPED_TRACE(leave.name);
        DefectEditorFixture fixture;
        leave.press(fixture.page);
        // The question opens asynchronously, hence the wait; the editor still being the current
        // page shows that leaving waits for the answer.
        ASSERT_TRUE(waitUntil([&] { return openDialog(fixture.window) != nullptr; })) << "the discard question";
        EXPECT_EQ(fixture.navigator.currentPage(), fixture.page);
    }
}

} // namespace
