#pragma once

#include "ui_kit/components/field_decoration.h"

#include <QAbstractButton>

// A field that shows a value and opens a picker when pressed (click, Space or Enter): the base of
// the date and time fields.
class PickerField : public QAbstractButton {
    Q_OBJECT
public:
    PickerField(const QString &label, MaterialIcon suffixIcon, QWidget *parent = nullptr);

    QString label() const { return m_decoration.label; }
    void setLabel(const QString &label);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // The component's class name for the support overlay.
    virtual const char *debugClassName() const = 0;
    void registerName();

    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    FieldDecoration m_decoration;
};
