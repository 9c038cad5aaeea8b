/*
 * A yes/no preference stored as a configuration entry of the app database and offered as the bool
 * state of a StateNotifier. The constructor sets the initial state. loadStoredValue starts a
 * detached read that replaces the state with the stored value, unless set() was called in the
 * meantime. set() changes the state at once, marks the flag as chosen and then writes "1" or "0".
 * Each provider below builds one flag for its key through preferenceFlagFor, which also starts the
 * load.
 */
#include "data/preference_flag.h"

#include "data/storage_providers.h"
#include "platform/async/start_detached.h"

#include <optional>

PreferenceFlag::PreferenceFlag(std::shared_ptr<AppDatabase> database, QString key, bool initial)
    : StateNotifier(initial), m_database(std::move(database)), m_key(std::move(key)) {}

void PreferenceFlag::loadStoredValue() {
    // The read gets only a weak pointer, so a flag dropped before the read ends is not kept alive
    // by it. The flag is owned by a shared_ptr here because preferenceFlagFor builds it with
    // make_shared. The task is labelled with the key.
    startDetached(load(weak_from_this(), m_database, m_key), QStringLiteral("provider:") + m_key);
}

QCoro::Task<> PreferenceFlag::load(std::weak_ptr<PreferenceFlag> flag, std::shared_ptr<AppDatabase> database,
                                   QString key) {
    // Awaited before the flag is locked, so the flag may already be gone or chosen when the value
    // arrives.
    const std::optional<QString> stored = co_await database->getConfig(key);
    const std::shared_ptr<PreferenceFlag> self = flag.lock();
    // The state stays as it is in three cases: the flag was destroyed, set() has run (m_chosen),
    // or no entry is stored for the key.
    if (!self || self->m_chosen || !stored)
        co_return;
    // Example: " TRUE " becomes "true" and means on; "0", "yes" or an empty entry mean off.
    const QString value = stored->trimmed().toLower();
    self->setState(value == QLatin1String("1") || value == QLatin1String("true"));
}

QCoro::Task<> PreferenceFlag::set(bool on) {
    // Marked before the write, so a load still pending cannot overwrite this choice.
    m_chosen = true;
    setState(on);
    // Local copies keep the database and key alive in the coroutine frame for the whole write.
    const std::shared_ptr<AppDatabase> database = m_database;
    const QString key = m_key;
    co_await database->setConfig(key, on ? QStringLiteral("1") : QStringLiteral("0"));
}

namespace {

// Every key starts off unless `initial` says otherwise; only the notification-area flag passes
// true.
std::shared_ptr<PreferenceFlag> preferenceFlagFor(Ref &ref, const char *key, bool initial = false) {
    auto flag = std::make_shared<PreferenceFlag>(ref.watch(appDatabaseProvider), QString::fromLatin1(key), initial);
    flag->loadStoredValue();
    return flag;
}

} // namespace

const StateNotifierProvider<PreferenceFlag, bool> calendarAllDayProvider{
    "calendarAllDayProvider", [](Ref &ref) { return preferenceFlagFor(ref, "calendar.schedulealwaysallday"); }};

const StateNotifierProvider<PreferenceFlag, bool> phoneCallAutoCreateProvider{
    "phoneCallAutoCreateProvider", [](Ref &ref) { return preferenceFlagFor(ref, "activities.phonecallautocreate"); }};

const StateNotifierProvider<PreferenceFlag, bool> keepInNotificationAreaProvider{
    "keepInNotificationAreaProvider", [](Ref &ref) { return preferenceFlagFor(ref, "desktop.keepinnotificationarea", true); }};

const StateNotifierProvider<PreferenceFlag, bool> notificationAreaNoticeShownProvider{
    "notificationAreaNoticeShownProvider",
    [](Ref &ref) { return preferenceFlagFor(ref, "desktop.notificationareanoticeshown"); }};
