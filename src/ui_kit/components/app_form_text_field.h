#pragma once

#include "ui_kit/components/field_decoration.h"

#include <QLineEdit>

// A one-line text field of a form, with the shared field decoration.
class AppFormTextField : public QLineEdit {
    Q_OBJECT
public:
    explicit AppFormTextField(const FieldDecoration &decoration = {}, QWidget *parent = nullptr);

    const FieldDecoration &decoration() const { return m_decoration; }
    void setDecoration(const FieldDecoration &decoration);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    FieldDecoration m_decoration;
};
