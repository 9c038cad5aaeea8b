/*
 * Builds the cockpit's notes tab: a single card filled from the watched notes provider, and a
 * floating button. The button pushes the activity page for a new note and is not awaited. `reload`
 * invalidates the notes provider. Retranslation resets the card's title and empty text and the
 * button's label.
 */
#include "features/activities/notes_tab.h"

#include "data/activity_providers.h"
#include "features/activities/activity_list_card.h"
#include "features/activities/start_create_activity.h"
#include "l10n/l10n.h"
#include "platform/async/start_detached.h"
#include "ui_kit/components/app_floating_action_button.h"
#include "ui_kit/lists/cockpit_list_card.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/material_icons.h"

#include <QVBoxLayout>

NotesTab::NotesTab(ProviderContainer &container, QWidget *parent)
    : QWidget(parent), m_container(container),
      m_notes(new CockpitListCard(QString(), QString(), CockpitListCard::Sizing::expand)) {
    DebugName::set(this, QStringLiteral("NotesTab"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    // With stretch 1 the card takes all the height left inside the 12-pixel margins.
    layout->addWidget(m_notes, 1);
    m_create = new AppFloatingActionButton(MaterialIcons::add_comment, QString(), this);
    connect(m_create, &QAbstractButton::clicked, this, [this] {
        startDetached(startCreateActivity(this, m_container, ActivityTypeKey::note), QStringLiteral("NotesTab.create"));
    });
    container.watch(this, notesProvider, [this](const AsyncValue<ActivityList> &value) {
        // No filter is passed, so every listed activity is shown, each with the note icon.
        showActivities(m_notes, m_container, value, {}, MaterialIcons::note);
    });
    retranslateWith(this, [this] {
        m_notes->setCardTitle(tr("My Notes"));
        m_notes->setEmptyText(tr("No notes."));
        m_create->setLabel(tr("New note"));
    });
}

// Only the notes provider is invalidated.
void NotesTab::reload() { m_container.invalidate(notesProvider); }
