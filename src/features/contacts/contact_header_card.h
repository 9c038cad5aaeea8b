#pragma once

// The "Contact Information" card of the contact page: icon, names, state, position and
// department beside the edit and parent buttons; the postal address; then the phone, e-mail,
// map and (for a stored company) statistics buttons. A button without anything to act on is
// disabled. The page connects the buttons.

#include "models/contact.h"

#include <QWidget>

class AppContainerWithTitle;
class ContactActionButton;

class ContactHeaderCard : public QWidget {
    Q_OBJECT
public:
    explicit ContactHeaderCard(const Contact &contact, QWidget *parent = nullptr);

    ContactActionButton *editButton() const { return m_edit; }
    ContactActionButton *parentButton() const { return m_parent; }
    ContactActionButton *phoneButton() const { return m_phone; }
    ContactActionButton *mailButton() const { return m_mail; }
    ContactActionButton *mapButton() const { return m_map; }
    // Null unless the contact is a stored company.
    ContactActionButton *statisticsButton() const { return m_statistics; }

private:
    void retranslate();

    AppContainerWithTitle *m_box;
    ContactActionButton *m_edit;
    ContactActionButton *m_parent;
    ContactActionButton *m_phone;
    ContactActionButton *m_mail;
    ContactActionButton *m_map;
    ContactActionButton *m_statistics = nullptr;
};
