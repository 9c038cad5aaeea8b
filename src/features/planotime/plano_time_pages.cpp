#include "features/planotime/plano_time_pages.h"

// Neither page exists yet, so nothing opens and nothing was saved.
QCoro::Task<bool> pushPlanoTimeEditPage(QWidget *, ProviderContainer &, PlanoEditMode, QDate,
                                        std::optional<ReportPersonDetail>) {
    co_return false;
}

QCoro::Task<bool> pushPlanoTimeConfirmPage(QWidget *, ProviderContainer &, ReportPersonDetail,
                                           ReportPersonsDetailList) {
    co_return false;
}
