/*
 * Builds the contact card once, from the Contact given at construction: a head row with an icon
 * for the contact's kind, the non-blank name lines and the edit and parent buttons, then the
 * address lines when the contact has an address, then a row of action buttons. Each button's
 * enabled state is decided here from the contact's data and is not updated later, so changed data
 * needs a new card. The box title and all button labels are set only in retranslate, which the
 * constructor hooks up through retranslateWith as its last step.
 */
#include "features/contacts/contact_header_card.h"

#include "features/contacts/contact_action_button.h"
#include "features/contacts/contact_divider.h"
#include "features/records/contact_texts.h"
#include "l10n/l10n.h"
#include "ui_kit/components/app_container_with_title.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/components/icon_label.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Every text line of the card wraps and can be selected with the mouse. Bold and italic are set on
// the label's own font, so the size that comes with the variant stays; the job title, for example,
// is body, not bold, italic.
AppText *contactHeaderText(const QString &text, AppTextVariant variant = AppTextVariant::body, bool bold = false,
                           bool italic = false) {
    auto *label = new AppText(text, variant);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont font = label->font();
    font.setBold(bold);
    font.setItalic(italic);
    label->setFont(font);
    return label;
}

} // namespace

ContactHeaderCard::ContactHeaderCard(const Contact &contact, QWidget *parent)
    : QWidget(parent), m_edit(new ContactActionButton(MaterialIcons::edit)),
      m_parent(new ContactActionButton(MaterialIcons::arrow_upward)), m_phone(new ContactActionButton(MaterialIcons::phone)),
      m_mail(new ContactActionButton(MaterialIcons::email)), m_map(new ContactActionButton(MaterialIcons::map)) {
    setObjectName(QStringLiteral("ContactHeaderCard"));
    auto *body = new QWidget;
    auto *lines = new QVBoxLayout(body);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(6);

    auto *head = new QHBoxLayout;
    head->setSpacing(12);
    head->addWidget(new IconLabel(contact.isOrganization() ? MaterialIcons::domain : MaterialIcons::person, 30,
                                  BrantelColors::accent),
                    0, Qt::AlignTop);
    auto *names = new QVBoxLayout;
    names->setSpacing(2);
    names->addWidget(contactHeaderText(contact.fullNameWithParent(), AppTextVariant::body, true));
    if (!contact.workflowStateName.trimmed().isEmpty())
        names->addWidget(contactHeaderText(contact.workflowStateName, AppTextVariant::light));
    if (!contact.jobTitle.trimmed().isEmpty())
        names->addWidget(contactHeaderText(contact.jobTitle, AppTextVariant::body, false, true));
    if (!contact.divisionName.trimmed().isEmpty())
        names->addWidget(contactHeaderText(contact.divisionName, AppTextVariant::light, false, true));
    head->addLayout(names, 1);
    head->addWidget(m_edit, 0, Qt::AlignTop);
    head->addWidget(m_parent, 0, Qt::AlignTop);
    // The parent button needs both the flag and a non-blank parent guid, so a contact marked as
    // having a parent but with a blank guid gets a disabled button.
    m_parent->setEnabled(contact.hasParent() && !contact.parentGuid.trimmed().isEmpty());
    lines->addLayout(head);

    if (contact.hasAddress()) {
        lines->addWidget(new ContactDivider);
        // Zip and city are joined with a space and then trimmed, so one missing part leaves no
        // stray space: an empty zip and "Berlin" give " Berlin", then "Berlin". Both missing give
        // an empty line, which the loop below skips.
        const QString zipAndCity = (contact.zipCode + u' ' + contact.city).trimmed();
        for (const QString &line : {contact.street.trimmed(), zipAndCity, contact.state.trimmed(), contact.country.trimmed()}) {
            if (!line.isEmpty())
                lines->addWidget(contactHeaderText(line));
        }
    }

    lines->addWidget(new ContactDivider);
    auto *actions = new QHBoxLayout;
    actions->setSpacing(8);
    m_phone->setEnabled(!contact.phoneNumbersGiven().isEmpty());
    m_mail->setEnabled(!contact.mailAddresses().isEmpty());
    m_map->setEnabled(contact.hasAddress());
    actions->addWidget(m_phone);
    actions->addWidget(m_mail);
    actions->addWidget(m_map);
    // Only a company with a non-blank guid gets the statistics button; otherwise m_statistics
    // stays null, which is why retranslate checks it before use.
    if (contact.isOrganization() && !contact.guid.trimmed().isEmpty()) {
        m_statistics = new ContactActionButton(MaterialIcons::bar_chart);
        actions->addWidget(m_statistics);
    }
    actions->addStretch(1);
    lines->addLayout(actions);

    // The box starts with an empty title; retranslate fills it in.
    m_box = new AppContainerWithTitle(QString(), body);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_box);
    retranslateWith(this, [this] { retranslate(); });
}

void ContactHeaderCard::retranslate() {
    m_box->setTitle(tr("Contact Information"));
    m_edit->setLabel(tr("Edit contact"));
    m_parent->setLabel(tr("Open parent company"));
    m_phone->setLabel(tr("Call"));
    m_mail->setLabel(tr("Send e-mail"));
    m_map->setLabel(tr("Map and navigation"));
    if (m_statistics)
        m_statistics->setLabel(tr("Key figures and statistics"));
}
