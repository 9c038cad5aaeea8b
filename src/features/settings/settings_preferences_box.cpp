/*
 * Builds a titled box of two checkboxes, each tied to a boolean preference held by a
 * PreferenceFlag notifier in the provider container. The public constructor hands a fresh body
 * widget to the private one, which lays out the headings and checkboxes in that body and then
 * binds each checkbox in both directions: provider changes tick or untick the box, and a click
 * writes the new value through the notifier in a detached coroutine. All visible texts come from
 * retranslate, which runs again whenever the language changes.
 */
#include "features/settings/settings_preferences_box.h"

#include "data/preference_flag.h"
#include "l10n/l10n.h"
#include "platform/async/object_guard.h"
#include "platform/async/start_detached.h"
#include "ui_kit/components/app_snackbar.h"
#include "ui_kit/components/app_text.h"

#include <QCheckBox>
#include <QVBoxLayout>

SettingsPreferencesBox::SettingsPreferencesBox(ProviderContainer &container, QWidget *parent)
    : SettingsPreferencesBox(container, new QWidget, parent) {}

// The body is made by the delegating constructor so that it already exists when the base class
// receives it; the column layout below is installed on this same widget.
SettingsPreferencesBox::SettingsPreferencesBox(ProviderContainer &container, QWidget *body, QWidget *parent)
    : AppContainerWithTitle(QString(), body, 12, Sizing::content, parent), m_container(container),
      m_calendarHeading(new AppText), m_allDay(new QCheckBox), m_activitiesHeading(new AppText),
      m_callNote(new QCheckBox) {
    setObjectName(QStringLiteral("preferencesBox"));
    m_allDay->setObjectName(QStringLiteral("allDayBox"));
    m_callNote->setObjectName(QStringLiteral("callNoteBox"));
    // Each heading keeps its own font family and size and only gains the bold weight.
    for (AppText *heading : {m_calendarHeading, m_activitiesHeading}) {
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
    }
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(m_calendarHeading);
    column->addWidget(m_allDay);
    column->addSpacing(8);
    column->addWidget(m_activitiesHeading);
    column->addWidget(m_callNote);
    bind(m_allDay, calendarAllDayProvider);
    bind(m_callNote, phoneCallAutoCreateProvider);
    retranslateWith(this, [this] { retranslate(); });
}

void SettingsPreferencesBox::bind(QCheckBox *box, const StateNotifierProvider<PreferenceFlag, bool> &provider) {
    // The box follows the stored value, so a change made elsewhere re-ticks it; setChecked does
    // not emit clicked, so this update never loops back into a save.
    m_container.watch(this, provider, [box](const bool &on) { box->setChecked(on); });
    // The notifier is read once and captured by shared pointer, so every later click writes
    // through this same instance.
    const std::shared_ptr<PreferenceFlag> flag = m_container.read(provider.notifier());
    // clicked carries the new checked state, which becomes the value to store.
    connect(box, &QCheckBox::clicked, this,
            [this, flag](bool on) { startDetached(store(flag, on), QStringLiteral("settings:preference")); });
}

QCoro::Task<> SettingsPreferencesBox::store(std::shared_ptr<PreferenceFlag> flag, bool on) {
    // The task runs detached and can outlive the box, so the guard records whether the widget
    // still exists after the await.
    ObjectGuard guard(this);
    try {
        co_await flag->set(on);
    } catch (...) {
        if (guard)
            AppSnackbar::show(this, tr("Save failed."));
    }
}

void SettingsPreferencesBox::retranslate() {
    setTitle(tr("Settings"));
    m_calendarHeading->setText(tr("Calendar"));
    m_allDay->setText(tr("Show assignments with time only as daily assignments"));
    m_activitiesHeading->setText(tr("Activities"));
    m_callNote->setText(tr("Automatically open a new call note when starting calls"));
}
