/*
 * Card frame with a vertical layout, padded on every side, that holds one child.
 */
#include "ui_kit/components/app_card.h"

#include <QVBoxLayout>

AppCard::AppCard(QWidget *child, int padding, QWidget *parent) : ThemedFrame(PanelLooks::card(), parent) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(padding, padding, padding, padding);
    if (child)
        setChild(child);
}

void AppCard::setChild(QWidget *child) {
    // The card owns its child: setting a new one deletes the previous one first.
    delete m_child;
    m_child = child;
    layout()->addWidget(child);
}
