#include "navigation/cover_host.h"

#include "ui_kit/dialogs/modal_overlay.h"

#include <QApplication>
#include <QStackedLayout>

CoverHost::CoverHost(QWidget *pages, QWidget *parent)
    : QWidget(parent), m_pages(pages), m_layers(new QStackedLayout(this)) {
    m_layers->setContentsMargins(0, 0, 0, 0);
    m_layers->addWidget(m_pages);
    // Qt lets a widget inside the hidden pages take the keyboard (a page pushed or focused behind
    // the lock screen while the session is restored); what the user types for the cover would
    // land there unseen. The cover keeps the keyboard, and the page gets it when the cover goes.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (!m_cover || !now || !m_pages->isAncestorOf(now))
            return;
        m_focusOnReturn = now;
        m_cover->setFocus(Qt::OtherFocusReason);
    });
}

void CoverHost::setCover(Page *page, const QString &name) {
    if (!m_cover) {
        QWidget *focused = QApplication::focusWidget();
        m_focusOnReturn = focused && window()->isAncestorOf(focused) ? focused : nullptr;
        // Menus and pop-ups of the page are windows of their own.
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }
    dropCover();
    m_cover = page;
    m_coverName = name;
    m_layers->addWidget(page);
    m_layers->setCurrentWidget(page);
    ModalOverlay::setWindowCovered(window(), true);
    page->setFocus(Qt::OtherFocusReason);
    emit coverChanged(name);
}

void CoverHost::removeCover() {
    if (!m_cover)
        return;
    dropCover();
    m_layers->setCurrentWidget(m_pages);
    ModalOverlay::setWindowCovered(window(), false);
    if (m_focusOnReturn && m_focusOnReturn->isVisible())
        m_focusOnReturn->setFocus(Qt::OtherFocusReason);
    else
        m_pages->setFocus(Qt::OtherFocusReason);
    m_focusOnReturn = nullptr;
    emit coverChanged(QString());
}

void CoverHost::dropCover() {
    if (!m_cover)
        return;
    m_layers->removeWidget(m_cover);
    m_cover->hide();
    // The cover may be inside one of its own handlers right now (the unlock button's click).
    m_cover->deleteLater();
    m_cover = nullptr;
}
