#pragma once

// The entry editor and the proof of activity against planocloud-sim: opening them as the day
// view does, picking in their fields, reading what the server received and now holds.

#include "plano_time_fixture.h"

#include "data/storage_providers.h"
#include "features/planotime/plano_editor_rules.h"
#include "features/planotime/plano_time_confirm_page.h"
#include "features/planotime/plano_time_edit_page.h"
#include "infrastructure/services/plano_time_service.h"
#include "platform/async/start_detached.h"
#include "support/run_task.h"
#include "ui_kit/components/app_dropdown.h"
#include "ui_kit/components/app_form_text_field.h"
#include "ui_kit/components/app_multi_line_field.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/components/app_secondary_button.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/pickers/app_time_field.h"

#include <QPlainTextEdit>

namespace app_testing {

class PlanoEditorFixture : public PlanoTimeFixture {
protected:
    static constexpr const char *typesRequest = "GET_ZRWKP_PLANOTIME_DETAILTYPES";
    static constexpr const char *proofRequest = "SET_ZRWKP_PLANOTIME_CONFIRMATIONREPORT";

    PlanoTimeEditPage *editor() const { return current<PlanoTimeEditPage>(); }
    PlanoTimeConfirmPage *proof() const { return current<PlanoTimeConfirmPage>(); }

    // Waits for the editor to show its form.
    ::testing::AssertionResult editorReady() {
        if (!waitUntil([&] { return editor() && editor()->showsForm(); }))
            return ::testing::AssertionFailure() << "no editor form at " << location().toStdString();
        return ::testing::AssertionSuccess();
    }

    bool editorGone() {
        return waitUntil([&] { return editor() == nullptr; });
    }

    // Opens the editor as the day tab's row button does.
    ::testing::AssertionResult press(const QAbstractButton *button) {
        // Adding is offered once the configuration download, which ends after home appeared, is in.
        if (!waitUntil([&] { return button->isVisible(); }))
            return ::testing::AssertionFailure() << "the button is hidden";
        QTest::mouseClick(const_cast<QAbstractButton *>(button), Qt::LeftButton);
        return editorReady();
    }

    // Picks the dropdown's item whose text starts with `prefix`, as the user does.
    static ::testing::AssertionResult pick(AppDropdown *field, const QString &prefix) {
        for (int i = 0; i < field->count(); ++i) {
            if (field->itemText(i).startsWith(prefix)) {
                field->setCurrentIndex(i);
                emit field->activated(i);
                return ::testing::AssertionSuccess();
            }
        }
        QStringList items;
        for (int i = 0; i < field->count(); ++i)
            items << field->itemText(i);
        return ::testing::AssertionFailure() << "no item " << prefix.toStdString() << " in "
                                             << items.join(QStringLiteral(" | ")).toStdString();
    }

    static QStringList itemsOf(const AppDropdown *field) {
        QStringList items;
        for (int i = 0; i < field->count(); ++i)
            items << field->itemText(i);
        return items;
    }

    // Picks a job and waits until the types for it have arrived.
    ::testing::AssertionResult pickJob(const QString &prefix) {
        const ::testing::AssertionResult picked = pick(editor()->jobField(), prefix);
        if (!picked)
            return picked;
        const std::string id = std::to_string(editor()->selectedJob()->id);
        if (!waitUntil([&] { return sim.lastRequest(typesRequest)->text("jobid") == id; }))
            return ::testing::AssertionFailure() << "no types asked for job " << id;
        QTest::qWait(100);
        return ::testing::AssertionSuccess();
    }

    // Whether the configuration download, which ends after home appeared, has brought the value.
    bool configHolds(const char *key, const char *value) {
        return waitUntil([&] {
            const AsyncValue<ConfigStore> config = app->container().read(configStoreProvider);
            return config.hasValue() && config.value().getString(QString::fromLatin1(key)) == QLatin1String(value);
        });
    }

    int openDialogs() const {
        int shown = 0;
        for (const ModalOverlay *overlay : app->findChildren<ModalOverlay *>())
            shown += overlay->isVisible() ? 1 : 0;
        return shown;
    }

    void pressOk() { QTest::mouseClick(editor()->okButton(), Qt::LeftButton); }

    // A field of the last saved entry.
    std::string saved(const char *field) const {
        const std::optional<planocloud::ReceivedRequest> sent = sim.lastRequest(saveRequest);
        return sent ? sent->text(std::string("request_xml/reportpersondetail/") + field) : std::string();
    }

    // The day as the server has it now.
    ReportPersonsDetailList serverDay(QDate day) {
        return testing_support::runTask(app->container().read(planoTimeServiceProvider)->getReportPersonsDetailsList(day));
    }

    // The user's running entries of the day: attendance, job time.
    std::pair<int, int> runningOn(QDate day) {
        const ReportPersonsDetailList list = serverDay(day);
        std::pair<int, int> running{0, 0};
        for (const ReportPersonDetail &entry : list.details) {
            if (entry.isRunning && entry.staffId == list.userId && !entry.isWorkInfo())
                (entry.isPresence ? running.first : running.second) += 1;
        }
        return running;
    }

    // The first of the user's finished job-time entries on a working day before today that
    // satisfies `wanted`, with its day.
    std::optional<std::pair<QDate, ReportPersonDetail>>
    earlierEntry(const std::function<bool(const ReportPersonDetail &)> &wanted, int daysBack = 14) {
        for (QDate day = today().addDays(-1); day >= today().addDays(-daysBack); day = day.addDays(-1)) {
            const ReportPersonsDetailList list = serverDay(day);
            for (const ReportPersonDetail &entry : list.details) {
                if (entry.staffId == list.userId && !entry.isPresence && !entry.isRunning && !entry.cacheIsDeleted &&
                    !entry.isWorkInfo() && wanted(entry))
                    return std::pair{day, entry};
            }
        }
        return std::nullopt;
    }

    // Opens the editor on an entry as the day tab's item menu does.
    ::testing::AssertionResult editOn(QDate day, const ReportPersonDetail &entry) {
        showDay(day);
        startDetached(dayTab()->editEntry(entry), QStringLiteral("test"));
        return editorReady();
    }
};

} // namespace app_testing
