#pragma once

#include "navigation/reloadable.h"
#include "platform/providers/providers.h"

#include <QWidget>

class AppFloatingActionButton;
class CockpitListCard;

// The business cockpit's notes: the user's notes in one card and the button for a new one.
class NotesTab : public QWidget, public Reloadable {
    Q_OBJECT
public:
    explicit NotesTab(ProviderContainer &container, QWidget *parent = nullptr);

    void reload() override;

    CockpitListCard *notesCard() const { return m_notes; }
    AppFloatingActionButton *newNoteButton() const { return m_create; }

private:
    ProviderContainer &m_container;
    CockpitListCard *m_notes;
    AppFloatingActionButton *m_create;
};
