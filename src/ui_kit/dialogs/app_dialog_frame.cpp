/*
 * Lays out the dialog frame as one vertical layout with margins and spacing of 16: an optional
 * header row, then a nested content column, then the row of buttons once setButtonRow is called.
 * Content added later still lands above the buttons, because it goes into the content column,
 * which was placed first.
 */
#include "ui_kit/dialogs/app_dialog_frame.h"

#include "ui_kit/components/app_text.h"
#include "ui_kit/components/icon_label.h"
#include "ui_kit/theme/brantel_colors.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

AppDialogFrame::AppDialogFrame(const QString &title, MaterialIcon icon, QWidget *parent)
    : ThemedFrame(PanelLooks::dialog(), parent), m_content(new QVBoxLayout), m_layout(new QVBoxLayout(this)) {
    m_layout->setContentsMargins(16, 16, 16, 16);
    m_layout->setSpacing(16);
    if (!title.isEmpty()) {
        auto *header = new QHBoxLayout;
        header->setSpacing(8);
        if (!icon.isNull()) {
            header->addWidget(new IconLabel(icon, 24, BrantelColors::darkText), 0, Qt::AlignVCenter);
        }
        header->addWidget(new AppHeading(title), 1);
        m_layout->addLayout(header);
    }
    m_content->setContentsMargins(0, 0, 0, 0);
    m_content->setSpacing(12);
    m_layout->addLayout(m_content);
    setAccessibleName(title);
}

void AppDialogFrame::addContent(QWidget *content) { m_content->addWidget(content); }

void AppDialogFrame::setButtonRow(const QList<QAbstractButton *> &buttons) {
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    for (QAbstractButton *button : buttons)
        row->addWidget(button, 1);
    m_layout->addLayout(row);
}
