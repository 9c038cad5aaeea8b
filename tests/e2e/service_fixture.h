#pragma once

// The service section driven through the real app against planocloud-sim: the jobs tab, the
// report page and its editors, reached as a user reaches them.

#include "app_fixture.h"

#include "data/service_providers.h"
#include "features/service/count_field.h"
#include "features/service/report_part_edit_page.h"
#include "features/service/report_part_error_detail_edit_page.h"
#include "features/service/report_part_list.h"
#include "features/service/service_jobs_tab.h"
#include "features/service/service_report_page.h"
#include "navigation/page.h"
#include "platform/async/start_detached.h"
#include "ui_kit/components/app_dropdown.h"
#include "ui_kit/components/app_floating_action_button.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/pickers/app_time_field.h"
#include "ui_kit/components/app_form_text_field.h"
#include "ui_kit/components/app_secondary_button.h"
#include "ui_kit/dialogs/modal_overlay.h"
#include "ui_kit/grid/app_data_grid.h"
#include "ui_kit/lists/app_list_row.h"
#include "ui_kit/lists/lazy_list_view.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

namespace app_testing {

inline constexpr const char *weldingJob = "Schweißnahtprüfung Behälter B4";
inline constexpr const char *compressorJob = "Wartung Druckluftanlage Klärwerk";

class ServiceFixture : public AppFixture {
public:
    // Logs the user in and opens the service jobs tab.
    ServiceJobsTab *openJobs(const std::string &user = "m.keller", bool keep = false) {
        start();
        logInThroughTheForm(user, keep);
        if (!reaches(QStringLiteral("/")) || !configurationArrived())
            return nullptr;
        // Who keeps the login data is recommended an app lock once; declined here.
        if (keep && waitUntil([&] { return overlay() != nullptr; }, 5000))
            QTest::mouseClick(overlay()->findChild<AppPrimaryButton *>(), Qt::LeftButton);
        if (!openSection(QStringLiteral("service_nav")))
            return nullptr;
        ServiceJobsTab *tab = nullptr;
        waitUntil([&] { return (tab = findIn<ServiceJobsTab>(QStringLiteral("ServiceJobsTab"))) != nullptr; });
        return tab;
    }

    static bool listSettled(const ServiceJobsTab *tab) {
        return tab->currentBody() != tab->findChild<QStackedWidget *>()->widget(0);
    }

    // Shows the day and waits for its jobs (not the previous day's, still settled at first).
    void showDay(ServiceJobsTab *tab, QDate day) {
        const int asked = sim.requestCount("GET_ZRWKP_JOBLIST");
        app->container().read(serviceDateProvider.notifier())->set(day);
        waitUntil([&] { return sim.requestCount("GET_ZRWKP_JOBLIST") > asked && listSettled(tab); });
    }

    static int rowOf(const ServiceJobsTab *tab, const QString &title) {
        for (int row = 0; row < tab->shownJobs().size(); ++row) {
            if (tab->shownJobs().at(row).jobTitle == title)
                return row;
        }
        return -1;
    }

    // The dialog or sheet shown now over the window.
    ModalOverlay *overlay() const {
        for (ModalOverlay *overlay : app->findChildren<ModalOverlay *>()) {
            if (overlay->isVisible())
                return overlay;
        }
        return nullptr;
    }

    bool clickInOverlay(const QString &label) {
        if (!waitUntil([&] { return overlay() != nullptr; }))
            return false;
        for (QPushButton *button : overlay()->findChildren<QPushButton *>()) {
            if (button->text() == label || button->accessibleName() == label) {
                QTest::mouseClick(button, Qt::LeftButton);
                return true;
            }
        }
        return false;
    }

    // Presses the report button of the job (on the scheduled tab) and picks the shift, if asked.
    ServiceReportPage *openReport(ServiceJobsTab *tab, const QString &title, const QString &shift = {}) {
        const int row = rowOf(tab, title);
        if (row < 0)
            return nullptr;
        tab->grid()->view()->scrollToIndex(row);
        auto *button = qobject_cast<QToolButton *>(tab->grid()->rowWidget(row)->cellWidget(3));
        if (!button)
            return nullptr;
        QTest::mouseClick(button, Qt::LeftButton);
        if (!shift.isEmpty() && !clickInOverlay(shift))
            return nullptr;
        ServiceReportPage *page = nullptr;
        waitUntil([&] { return (page = current<ServiceReportPage>()) != nullptr && !page->isLoading(); });
        return page;
    }

    // The welding inspection's report of yesterday's early shift, which the server holds.
    ServiceReportPage *openStoredReport(bool keep = false) {
        ServiceJobsTab *tab = openJobs("m.keller", keep);
        if (!tab)
            return nullptr;
        showDay(tab, QDate::currentDate().addDays(-1));
        return openReport(tab, QString::fromUtf8(weldingJob), QStringLiteral("Frühschicht"));
    }

    template<typename T> T *waitForPage() {
        T *page = nullptr;
        waitUntil([&] { return (page = current<T>()) != nullptr; });
        return page;
    }

    ReportPartEditPage *recordNewPart(ServiceReportPage *report) {
        QTest::mouseClick(report->addButton(), Qt::LeftButton);
        return waitForPage<ReportPartEditPage>();
    }

    // Chooses an item as the user does (the dropdown reports only a user's choice).
    static void choose(AppDropdown *dropdown, int index) {
        dropdown->setCurrentIndex(index);
        emit dropdown->activated(index);
    }

    static QStringList rowTitles(const ServiceReportPage *page) {
        QStringList titles;
        for (int index : page->partList()->builtIndexes()) {
            if (auto *row = qobject_cast<AppListRow *>(page->partList()->itemWidget(index)))
                titles << row->content().title;
        }
        return titles;
    }

    // Waits for the save to end with the report page back and loaded.
    ServiceReportPage *reportAfterSave() {
        ServiceReportPage *page = nullptr;
        waitUntil([&] { return (page = current<ServiceReportPage>()) != nullptr && !page->isLoading(); });
        return page;
    }
};

} // namespace app_testing
