/*
 * Declares the preferences box, a titled container whose two checkboxes mirror and write boolean
 * preference flags from the provider container. Only the constructor and the checkbox accessors
 * are public; binding, saving and retranslation stay private.
 */
#pragma once

// The settings' display options: all-day calendar assignments and the automatic call note.

#include "platform/providers/providers.h"

#include "ui_kit/components/app_container_with_title.h"

#include <qcoro/qcorotask.h>

class AppText;
class PreferenceFlag;
class QCheckBox;

class SettingsPreferencesBox : public AppContainerWithTitle {
    Q_OBJECT
public:
    explicit SettingsPreferencesBox(ProviderContainer &container, QWidget *parent = nullptr);

    QCheckBox *allDayBox() const { return m_allDay; }
    QCheckBox *callNoteBox() const { return m_callNote; }

private:
    SettingsPreferencesBox(ProviderContainer &container, QWidget *body, QWidget *parent);

    void bind(QCheckBox *box, const StateNotifierProvider<PreferenceFlag, bool> &provider);
    QCoro::Task<> store(std::shared_ptr<PreferenceFlag> flag, bool on);
    void retranslate();

    // Held by reference, so the container must outlive the box.
    ProviderContainer &m_container;
    AppText *m_calendarHeading;
    QCheckBox *m_allDay;
    AppText *m_activitiesHeading;
    QCheckBox *m_callNote;
};
