#pragma once

// The settings' language choice: German and English, each named in the active language and, where
// that differs, in its own; the stored choice carries an orange check.

#include "platform/providers/providers.h"

#include "ui_kit/components/app_container_with_title.h"

#include <QAbstractButton>

class SettingsLanguageEntry : public QAbstractButton {
    Q_OBJECT
public:
    SettingsLanguageEntry(QString code, QWidget *parent = nullptr);

    QString code() const { return m_code; }
    bool isMarked() const { return m_marked; }
    void setMarked(bool marked);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_code;
    bool m_marked = false;
};

class SettingsLanguageBox : public AppContainerWithTitle {
    Q_OBJECT
public:
    explicit SettingsLanguageBox(ProviderContainer &container, QWidget *parent = nullptr);

    SettingsLanguageEntry *entry(const QString &code) const;

private:
    SettingsLanguageBox(ProviderContainer &container, QWidget *body, QWidget *parent);

    void retranslate();

    ProviderContainer &m_container;
    SettingsLanguageEntry *m_german;
    SettingsLanguageEntry *m_english;
    QString m_chosen;
};
