/*
 * Lays out two given widgets in a grid whose shape follows the block's width: on each resize the
 * second widget moves beside or below the first. The same file also builds the label and value
 * rows that these columns hold.
 */
#include "features/contacts/contact_revenue_block.h"

#include "ui_kit/components/app_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QResizeEvent>

namespace {

constexpr int contactRevenueSideBySideFrom = 420;

} // namespace

ContactRevenueBlock::ContactRevenueBlock(QWidget *quarters, QWidget *rest, QWidget *parent)
    : QWidget(parent), m_layout(new QGridLayout(this)), m_quarters(quarters), m_rest(rest) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setHorizontalSpacing(24);
    m_layout->setVerticalSpacing(8);
    m_layout->setAlignment(Qt::AlignTop);
    m_layout->addWidget(m_quarters, 0, 0, Qt::AlignTop);
    m_layout->addWidget(m_rest, 1, 0, Qt::AlignTop);
}

// Returns early when the arrangement does not change, so resizes within the same range do not
// remove and re-add the widget. The starting value false matches the stacked placement made in the
// constructor.
void ContactRevenueBlock::arrange(bool sideBySide) {
    if (sideBySide == m_sideBySide)
        return;
    m_sideBySide = sideBySide;
    m_layout->removeWidget(m_rest);
    if (sideBySide) {
        m_layout->addWidget(m_rest, 0, 1, Qt::AlignTop);
        m_layout->setColumnStretch(0, 1);
        m_layout->setColumnStretch(1, 1);
    } else {
        m_layout->addWidget(m_rest, 1, 0, Qt::AlignTop);
        // Stacked, column 1 is empty, and its stretch goes back to 0 so column 0 takes the whole
        // width.
        m_layout->setColumnStretch(1, 0);
    }
}

void ContactRevenueBlock::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // At a width of 420 the columns stand side by side; at 419 they are stacked.
    arrange(event->size().width() >= contactRevenueSideBySideFrom);
}

QWidget *contactFigureRow(const QString &label, const QString &value) {
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(12);
    auto *labelText = new AppText(label, AppTextVariant::light);
    labelText->setWordWrap(true);
    auto *valueText = new AppText(value, AppTextVariant::body, Qt::AlignRight | Qt::AlignVCenter);
    QFont font = valueText->font();
    font.setWeight(QFont::DemiBold);
    valueText->setFont(font);
    // The label takes all spare width and wraps inside it, while the value keeps its natural width
    // at the right edge.
    layout->addWidget(labelText, 1);
    layout->addWidget(valueText, 0);
    return row;
}
