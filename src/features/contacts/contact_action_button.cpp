/*
 * A round action button in the primary colour, fixed to its own 56 × 44 size hint; one label sets
 * its tooltip, its accessible name and its debug name together.
 */
#include "features/contacts/contact_action_button.h"

#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/brantel_colors.h"

ContactActionButton::ContactActionButton(MaterialIcon icon, QWidget *parent)
    : AppRoundAction(icon, BrantelColors::primary, QString(), parent) {
    setFixedSize(sizeHint());
}

void ContactActionButton::setLabel(const QString &label) {
    setToolTip(label);
    setAccessibleName(label);
    DebugName::set(this, debugLabel("IconButton", label));
}
