#pragma once

// A yes/no preference of the user, kept in the configuration table as "1" or "0". It reads its
// initial value until the stored one has loaded; a choice made before the load ends wins over the
// stored one.

#include "data/app_database.h"
#include "platform/providers/providers.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class PreferenceFlag : public StateNotifier<bool>, public std::enable_shared_from_this<PreferenceFlag> {
public:
    PreferenceFlag(std::shared_ptr<AppDatabase> database, QString key, bool initial = false);

    QString key() const { return m_key; }

    // Reads the stored value ("1" or "true", case ignored, means on).
    void loadStoredValue();

    // The value is current at once; storing it may fail afterwards (the task throws then).
    QCoro::Task<> set(bool on);

private:
    static QCoro::Task<> load(std::weak_ptr<PreferenceFlag> flag, std::shared_ptr<AppDatabase> database, QString key);

    std::shared_ptr<AppDatabase> m_database;
    QString m_key;
    bool m_chosen = false;
};

// Whether the calendar books new appointments as all-day by default.
extern const StateNotifierProvider<PreferenceFlag, bool> calendarAllDayProvider;
// Whether a phone call from a contact creates a call activity at once.
extern const StateNotifierProvider<PreferenceFlag, bool> phoneCallAutoCreateProvider;
// Whether closing the window keeps the program running in the notification area (on by default).
extern const StateNotifierProvider<PreferenceFlag, bool> keepInNotificationAreaProvider;
// Whether the notice that the program keeps running in the notification area was shown once.
extern const StateNotifierProvider<PreferenceFlag, bool> notificationAreaNoticeShownProvider;
