/*
 * A filled button that can be busy. While busy it blanks its text, shows a centred spinner and
 * disables itself, keeping its earlier enabled state so that ending busy restores it.
 */
#include "ui_kit/components/app_primary_button.h"

#include "ui_kit/components/app_spinner.h"
#include "ui_kit/components/button_text.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/brantel_colors.h"

AppPrimaryButton::AppPrimaryButton(const QString &label, QWidget *parent)
    : QPushButton(parent), m_spinner(new AppSpinner(22, BrantelColors::onPrimary, this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(50);
    m_spinner->hide();
    setLabel(label);
}

void AppPrimaryButton::setLabel(const QString &label) {
    m_label = label;
    // While busy the text stays empty; the new label appears when busy ends.
    if (!m_busy)
        setText(literalButtonText(label));
    setAccessibleName(label);
    DebugName::set(this, debugLabel("AppPrimaryButton", label));
}

void AppPrimaryButton::setBusy(bool busy) {
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy) {
        m_enabledBeforeBusy = isEnabled();
        setEnabled(false);
        setText(QString());
        m_spinner->show();
    } else {
        m_spinner->hide();
        setText(literalButtonText(m_label));
        setEnabled(m_enabledBeforeBusy);
    }
}

void AppPrimaryButton::resizeEvent(QResizeEvent *event) {
    QPushButton::resizeEvent(event);
    // The spinner is a child outside any layout, so each resize centres it again.
    m_spinner->move((width() - m_spinner->width()) / 2, (height() - m_spinner->height()) / 2);
}
