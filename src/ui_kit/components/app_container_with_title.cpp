/*
 * Builds a titled box. A header frame holds an elided title and an optional trailing tool button.
 * After it come an optional extra widget and a body holder that pads the body. The outer layout
 * has no margins or spacing, so the header meets the border. The first call to setFixedBoxHeight
 * moves the body holder into a scroll area; later calls only change the height. A title goes to
 * the header, the accessible name and a debug name.
 */
#include "ui_kit/components/app_container_with_title.h"

#include "ui_kit/components/elided_label.h"
#include "ui_kit/support/debug_name.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/text_look.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

AppContainerHeader::AppContainerHeader(const QString &title, QWidget *parent)
    : ThemedFrame(PanelLooks::containerHeader(), parent), m_title(new ElidedLabel), m_layout(new QHBoxLayout(this)) {
    setTextLook(m_title, 13, QFont::Bold, BrantelColors::darkText);
    // The title starts 12 in, while a right margin of only 4 keeps the trailing button close to
    // the edge.
    m_layout->setContentsMargins(12, 0, 4, 0);
    m_layout->setSpacing(4);
    // Stretch 1 gives the title all the room left of the trailing button, and it elides within
    // that room.
    m_layout->addWidget(m_title, 1);
    setMinimumHeight(40);
    setTitle(title);
}

void AppContainerHeader::setTitle(const QString &title) {
    m_title->setFullText(title);
    DebugName::set(this, debugLabel("CardHeader", title));
}

QToolButton *AppContainerHeader::setTrailingButton(MaterialIcon icon, const QString &accessibleName) {
    // The button is built once; later calls only swap its icon, name and tooltip.
    if (!m_trailing) {
        m_trailing = new QToolButton;
        m_trailing->setIconSize(QSize(20, 20));
        m_trailing->setCursor(Qt::PointingHandCursor);
        m_layout->addWidget(m_trailing);
    }
    m_trailing->setIcon(icon.icon(BrantelColors::iconGrey));
    m_trailing->setAccessibleName(accessibleName);
    m_trailing->setToolTip(accessibleName);
    return m_trailing;
}

AppContainerWithTitle::AppContainerWithTitle(const QString &title, QWidget *body, int padding, Sizing sizing,
                                             QWidget *parent)
    : ThemedFrame(PanelLooks::card(), parent), m_header(new AppContainerHeader(title)), m_layout(new QVBoxLayout(this)),
      m_bodyHolder(new QWidget) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_header);
    auto *bodyLayout = new QVBoxLayout(m_bodyHolder);
    bodyLayout->setContentsMargins(padding, padding, padding, padding);
    if (body)
        bodyLayout->addWidget(body);
    // With expand, the body holder takes the height left below the header; with content, it gets
    // no stretch and the Maximum policy keeps the box at its hint height.
    m_layout->addWidget(m_bodyHolder, sizing == Sizing::expand ? 1 : 0);
    setSizePolicy(QSizePolicy::Preferred, sizing == Sizing::expand ? QSizePolicy::Expanding : QSizePolicy::Maximum);
    setTitle(title);
}

void AppContainerWithTitle::setTitle(const QString &title) {
    m_titleText = title;
    m_header->setTitle(title);
    setAccessibleName(title);
    DebugName::set(this, debugLabel("AppContainerWithTitle", title));
}

QToolButton *AppContainerWithTitle::setTrailingButton(MaterialIcon icon, const QString &accessibleName) {
    return m_header->setTrailingButton(icon, accessibleName);
}

void AppContainerWithTitle::setExtraHeader(QWidget *extra) {
    // Any previous extra widget is deleted; index 1 puts the new one directly below the header.
    delete m_extra;
    m_extra = extra;
    m_layout->insertWidget(1, extra);
}

void AppContainerWithTitle::setFixedBoxHeight(int height) {
    // Only the first call builds the scroll area and moves the body into it.
    if (!m_scroll) {
        m_scroll = new QScrollArea;
        m_scroll->setWidgetResizable(true);
        m_scroll->setFrameShape(QFrame::NoFrame);
        // The box's white shows through instead of the page background.
        m_scroll->viewport()->setAutoFillBackground(false);
        // The layout hands back the body's old item and no longer owns it.
        delete m_layout->replaceWidget(m_bodyHolder, m_scroll);
        m_scroll->setWidget(m_bodyHolder);
        m_bodyHolder->setAutoFillBackground(false);
        // The scroll area takes over the stretch so it fills the fixed height.
        m_layout->setStretchFactor(m_scroll, 1);
    }
    setFixedHeight(height);
}
