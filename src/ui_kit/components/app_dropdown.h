#pragma once

// A choice field with the shared decoration. The items are values (QVariant; any type with
// operator== compares by value); the field shows the current value only when exactly one item
// equals it, otherwise no choice.
//
//     dropdown->setChoices(delays, [](int minutes) { return delayLabel(minutes); });
//     dropdown->setValue(QVariant(3));
//     connect(dropdown, &AppDropdown::valueChosen, this, [](const QVariant &value) { ... });

#include "ui_kit/components/field_decoration.h"

#include <QComboBox>
#include <QList>
#include <QVariant>

#include <functional>

class AppDropdown : public QComboBox {
    Q_OBJECT
public:
    using ItemLabel = std::function<QString(const QVariant &)>;

    explicit AppDropdown(const QString &label = {}, QWidget *parent = nullptr);

    void setLabel(const QString &label);
    QString label() const { return m_label; }

    // Replaces the items; the current value is shown again under the rule above.
    void setItems(const QList<QVariant> &items, const ItemLabel &itemLabel);
    template<typename T, typename Label>
    void setChoices(const QList<T> &items, Label itemLabel) {
        QList<QVariant> values;
        values.reserve(items.size());
        for (const T &item : items)
            values.append(QVariant::fromValue(item));
        setItems(values, [itemLabel](const QVariant &value) { return QString(itemLabel(value.value<T>())); });
    }

    QVariant value() const { return m_value; }
    void setValue(const QVariant &value);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user chose an item.
    void valueChosen(const QVariant &value);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showValue();

    QString m_label;
    QList<QVariant> m_items;
    QVariant m_value;
};
