#pragma once

// A filled button of the contact card: the kit's round action, 56 × 44, in the primary colour; a
// button without action shows light grey. Its label is the tooltip and the accessible name.

#include "ui_kit/components/app_round_action.h"

class ContactActionButton : public AppRoundAction {
    Q_OBJECT
public:
    explicit ContactActionButton(MaterialIcon icon, QWidget *parent = nullptr);

    void setLabel(const QString &label);
    QSize sizeHint() const override { return {56, 44}; }
};
