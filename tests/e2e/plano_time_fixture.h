#pragma once

// The time-recording screens against planocloud-sim: logs in through the form with the clock
// fixed at today 15:00 and opens the time-recording section.

#include "app_fixture.h"

#include "data/plano_time_providers.h"
#include "features/planotime/arbeitszeit_tab.h"
#include "features/planotime/plano_control_panel.h"
#include "features/planotime/plano_control_row.h"
#include "features/planotime/plano_day_bar.h"
#include "features/planotime/plano_entry_list.h"
#include "features/planotime/plano_time_bottom_bar.h"
#include "features/planotime/plano_time_card_slot.h"
#include "features/planotime/plano_time_tab.h"
#include "features/planotime/plano_time_widget.h"
#include "ui_kit/components/app_container_with_title.h"
#include "ui_kit/dialogs/modal_overlay.h"
#include "ui_kit/grid/app_data_grid.h"
#include "ui_kit/lists/lazy_list_view.h"
#include "ui_kit/panels/app_tabbed_list_panel.h"

#include <QAbstractButton>
#include <QTimer>

namespace app_testing {

class PlanoTimeFixture : public AppFixture {
protected:
    static constexpr const char *dayRequest = "GET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS";
    static constexpr const char *saveRequest = "SET_ZRWKP_PLANOTIME_REPORTPERSONSDETAILS";

    QDate today() const { return QDate::currentDate(); }

    // Logs the user in at today 15:00 and stays on the home page.
    void logInAtThree(const std::string &user, bool keep = false) {
        fixClock(QDateTime(today(), QTime(15, 0)));
        start();
        logInThroughTheForm(user, keep);
        ASSERT_TRUE(reaches(QStringLiteral("/")));
        if (keep)
            closeOverlays();
    }

    // Logs in and opens "/zeiterfassung" with the day loaded.
    void openTimeRecording(const std::string &user, bool keep = false) {
        logInAtThree(user, keep);
        ASSERT_TRUE(openSection(QStringLiteral("time_recording")));
        ASSERT_NE(dayTab(), nullptr);
        ASSERT_TRUE(waitUntil([&] { return dayTab()->showsDay(); }));
    }

    void closeOverlays() {
        for (ModalOverlay *overlay : app->findChildren<ModalOverlay *>())
            overlay->dismiss();
        waitUntil([&] { return app->findChildren<ModalOverlay *>().isEmpty(); });
    }

    template<typename View> View *viewOnPage() const {
        QWidget *page = app->router().navigator().currentPage();
        return page ? page->findChild<View *>() : nullptr;
    }
    PlanoTimeTab *dayTab() const { return viewOnPage<PlanoTimeTab>(); }
    PlanoTimeWidget *homeCard() const {
        const PlanoTimeCardSlot *slot = viewOnPage<PlanoTimeCardSlot>();
        return slot ? slot->card() : nullptr;
    }
    PlanoTimeBottomBar *bar() const { return shell() ? shell()->planoTimeBar() : nullptr; }

    // Selects a day through the selected-day value, as the day bar does, and waits for it.
    void showDay(QDate day) {
        app->container().read(planoSelectedDateProvider.notifier())->set(day);
        ASSERT_TRUE(waitUntil([&] { return dayTab()->showsDay() && !dayLoading(); }));
    }
    bool dayLoading() { return app->container().read(planoForSelectedDateProvider).isLoading(); }

    // Every entry the list shows, group headings left out.
    static QList<ReportPersonDetail> entriesOf(const PlanoEntryList *list) {
        QList<ReportPersonDetail> entries;
        for (int row = 0; row < list->rowCount(); ++row) {
            if (const std::optional<ReportPersonDetail> entry = list->entryAt(row))
                entries.append(*entry);
        }
        return entries;
    }

    // Whether the snackbar shows the message within a while (an earlier one may still show).
    bool showsSnackbar(const QString &message) {
        return waitUntil([&] { return snackbarText() == message; }, 15000);
    }

    // Presses the button with the label on a dialog shown now.
    ::testing::AssertionResult pressDialogButton(const QString &label) {
        QAbstractButton *found = nullptr;
        waitUntil([&] {
            for (QAbstractButton *button : app->findChildren<QAbstractButton *>()) {
                if (button->isVisible() && button->text() == label && button->window() == app->window())
                    found = button;
            }
            return found != nullptr;
        });
        if (!found)
            return ::testing::AssertionFailure() << "no button " << label.toStdString();
        QTest::mouseClick(found, Qt::LeftButton);
        return ::testing::AssertionSuccess();
    }

    // Lets the minute timers of the views fire now.
    void tickMinute() {
        for (QTimer *timer : app->findChildren<QTimer *>(QStringLiteral("planoMinuteTick")))
            timer->start(1);
        QTest::qWait(50);
        for (QTimer *timer : app->findChildren<QTimer *>(QStringLiteral("planoMinuteTick")))
            timer->start(std::chrono::minutes(1));
    }
};

} // namespace app_testing
