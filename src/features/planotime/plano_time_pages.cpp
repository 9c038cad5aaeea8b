/*
 * Opens the time editor or the proof-of-activity page through pushFrom<bool> and waits until the
 * page pops. An empty result, meaning the page was left without delivering a value, is reported as
 * false.
 */
#include "features/planotime/plano_time_pages.h"

#include "features/planotime/plano_time_confirm_page.h"
#include "features/planotime/plano_time_edit_page.h"
#include "navigation/navigator.h"

QCoro::Task<bool> pushPlanoTimeEditPage(QWidget *from, ProviderContainer &container, PlanoEditMode mode, QDate date,
                                        std::optional<ReportPersonDetail> entry) {
    // The entry is moved into the page, so the page owns its copy from here on.
    auto editing = pushFrom<bool>(from, new PlanoTimeEditPage(container, mode, date, std::move(entry)));
    const std::optional<bool> saved = co_await editing;
    // value_or(false): leaving the page without a result counts the same as not saving.
    co_return saved.value_or(false);
}

QCoro::Task<bool> pushPlanoTimeConfirmPage(QWidget *from, ProviderContainer &container, ReportPersonDetail entry,
                                           ReportPersonsDetailList list) {
    auto confirming =
        pushFrom<bool>(from, new PlanoTimeConfirmPage(container, std::move(entry), std::move(list)));
    // The same rule applies here: no result means nothing was sent.
    const std::optional<bool> sent = co_await confirming;
    co_return sent.value_or(false);
}
