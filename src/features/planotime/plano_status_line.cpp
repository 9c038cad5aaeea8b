/*
 * Turns today's time-recording data into one status sentence and a running flag, and shows them as
 * a timer icon beside a bold elided label. The widget watches todaysPlanoTimeProvider and keeps
 * the last value worth showing in m_value. render() derives m_status from that value, swaps the
 * two icons and emits statusChanged so that owners can mirror the text. A one-minute timer
 * re-renders only while something runs, and a language change re-renders as well.
 */
#include "features/planotime/plano_status_line.h"

#include "data/plano_time_providers.h"
#include "features/records/plano_time_texts.h"
#include "infrastructure/services/plano_time_service.h"
#include "l10n/l10n.h"
#include "ui_kit/components/elided_label.h"
#include "ui_kit/components/icon_label.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"

#include <QCoreApplication>
#include <QHBoxLayout>

#include <chrono>

PlanoBarStatus planoBarStatus(const AsyncValue<ReportPersonsDetailList> &value) {
    // A failure is reported only once no reload is under way. While a reload runs after an error,
    // the code falls through to the value or to the idle text.
    if (value.hasError() && !value.isLoading())
        return {QCoreApplication::translate("PlanoStatusLine", "Status could not be loaded."), false};
    if (value.hasValue()) {
        const ReportPersonsDetailList &list = value.value();
        // Running means either attendance or job time is running. If both are stopped, the idle
        // text below is shown even when the list has entries.
        if (PlanoTimeService::isRunningPresence(list) || PlanoTimeService::runningWork(list))
            return {planoTimeStatusInfo(list).statusText, true};
    }
    // Also reached before any value has arrived, and while a reload runs after an error with no
    // value yet.
    return {QCoreApplication::translate("PlanoStatusLine", "No performance recording is currently running"), false};
}

PlanoStatusLine::PlanoStatusLine(ProviderContainer &container, bool withArrow, QWidget *parent)
    : QWidget(parent), m_runningIcon(new IconLabel(MaterialIcons::timer, 22, BrantelColors::recordingRunning)),
      m_idleIcon(new IconLabel(MaterialIcons::timer, 22, BrantelColors::darkText)), m_text(new ElidedLabel) {
    m_text->setObjectName(QStringLiteral("planoStatusText"));
    QFont bold = m_text->font();
    bold.setBold(true);
    m_text->setFont(bold);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 10, 16, 10);
    layout->setSpacing(10);
    layout->addWidget(m_runningIcon);
    layout->addWidget(m_idleIcon);
    layout->addWidget(m_text, 1);
    if (withArrow)
        layout->addWidget(new IconLabel(MaterialIcons::keyboard_arrow_up, 22, BrantelColors::darkText));
    // Only the idle icon shows until the first render decides otherwise.
    m_runningIcon->hide();

    m_minute.setParent(this);
    m_minute.setObjectName(QStringLiteral("planoMinuteTick"));
    m_minute.setInterval(std::chrono::minutes(1));
    connect(&m_minute, &QTimer::timeout, this, [this] {
        // The text is redrawn once a minute only while something runs; an idle status is left as
        // it is.
        if (m_status.running)
            render();
    });
    m_minute.start();

    retranslateWith(this, [this] { render(); });
    container.watch(this, todaysPlanoTimeProvider, [this](const AsyncValue<ReportPersonsDetailList> &value) {
        // A reload keeps the status of the entries shown until the new ones arrive.
        if (value.isLoading() && value.hasValue() && m_value)
            return;
        // The first answer is always stored, even while it is still loading, so render has
        // something to show.
        m_value = value;
        render();
    });
}

QString PlanoStatusLine::text() const { return m_text->fullText(); }

void PlanoStatusLine::render() {
    // Before the first provider answer, render does nothing and the label stays empty. This
    // includes the call made by retranslateWith.
    if (!m_value)
        return;
    m_status = planoBarStatus(*m_value);
    m_text->setFullText(m_status.text);
    m_runningIcon->setVisible(m_status.running);
    m_idleIcon->setVisible(!m_status.running);
    emit statusChanged();
}
