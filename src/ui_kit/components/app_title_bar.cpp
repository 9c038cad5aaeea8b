/*
 * Builds a page title bar as a horizontal layout on a frame filled with the primary colour. The
 * elided title takes all spare width, a leading button goes in front of it, and action buttons are
 * appended after it. Every button comes from titleBarButton, so all share a 40 x 40 size, a 24
 * pixel icon, the same look, and a tooltip equal to the accessible name.
 */
#include "ui_kit/components/app_title_bar.h"

#include "ui_kit/components/elided_label.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/text_look.h"
#include "ui_kit/theme/tool_button_look.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace {

QToolButton *titleBarButton(MaterialIcon icon, const QString &accessibleName) {
    auto *button = new QToolButton;
    setToolButtonLook(button, ToolButtonLook::onPrimary);
    button->setIcon(icon.icon(BrantelColors::onPrimary));
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(40, 40);
    button->setCursor(Qt::PointingHandCursor);
    button->setAccessibleName(accessibleName);
    button->setToolTip(accessibleName);
    return button;
}

} // namespace

AppTitleBar::AppTitleBar(const QString &title, QWidget *parent)
    : ThemedFrame(PanelLooks::fill(BrantelColors::primary), parent), m_layout(new QHBoxLayout(this)),
      m_title(new ElidedLabel(title)) {
    m_title->setObjectName(QStringLiteral("titleBarTitle"));
    setTextLook(m_title, 20, QFont::DemiBold, BrantelColors::onPrimary);
    setFixedHeight(56);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_layout->setContentsMargins(16, 0, 8, 0);
    m_layout->setSpacing(8);
    // Stretch 1 gives the title all free width, pushing the action buttons added later to the
    // right end.
    m_layout->addWidget(m_title, 1);
}

QString AppTitleBar::title() const { return m_title->fullText(); }

void AppTitleBar::setTitle(const QString &title) { m_title->setFullText(title); }

QToolButton *AppTitleBar::setLeadingButton(MaterialIcon icon, const QString &accessibleName) {
    // Deleting the earlier leading button takes it out of the layout, so repeated calls keep a
    // single button at index 0. Deleting null on the first call does nothing.
    delete m_leading;
    m_leading = titleBarButton(icon, accessibleName);
    m_layout->insertWidget(0, m_leading);
    // Once a button leads, the left margin drops from 16 to 4. It is never set back, because the
    // leading button can only be replaced.
    m_layout->setContentsMargins(4, 0, 8, 0);
    return m_leading;
}

QToolButton *AppTitleBar::addActionButton(MaterialIcon icon, const QString &accessibleName) {
    QToolButton *button = titleBarButton(icon, accessibleName);
    m_layout->addWidget(button);
    return button;
}
