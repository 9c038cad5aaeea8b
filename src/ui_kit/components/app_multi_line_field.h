#pragma once

#include "ui_kit/components/field_decoration.h"

#include <QWidget>

class QPlainTextEdit;

// A text field of several lines with the shared field decoration. It grows with its text between
// a least and a most number of lines and scrolls beyond; with a maximum length it cuts what goes
// beyond (typed, pasted or set) and counts "n/max" below its outline. Enter breaks the line, Tab
// moves on, and Ctrl+Enter is left to the page (a form submits on it).
class AppMultiLineField : public QWidget {
    Q_OBJECT
public:
    explicit AppMultiLineField(const QString &label = {}, QWidget *parent = nullptr);

    // The editor itself: cursor, selection, undo.
    QPlainTextEdit *editor() const { return m_edit; }
    QString text() const;
    void setText(const QString &text);

    QString label() const { return m_decoration.label; }
    void setLabel(const QString &label);

    // 0: no limit and no counter. Counted in UTF-16 units, as QLineEdit counts; a line break
    // counts one.
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length);

    int minimumLines() const { return m_minimumLines; }
    int maximumLines() const { return m_maximumLines; }
    // 1 <= minimumLines <= maximumLines.
    void setLineRange(int minimumLines, int maximumLines);

    bool isReadOnly() const;
    void setReadOnly(bool readOnly);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void textChanged(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void onEditorTextChanged();
    bool cutToMaxLength();
    void updateEditorHeight();
    void placeEditor();
    int textLength() const;
    int linesHeight(int lines) const;
    int decoratedHeight() const;

    FieldDecoration m_decoration;
    QPlainTextEdit *m_edit;
    int m_maxLength = 0;
    int m_minimumLines = 3;
    int m_maximumLines = 8;
    // What the text takes, between the least and the most lines.
    int m_textHeight = 0;
    // Where the last change of the text ended, for cutting what it added beyond the maximum.
    int m_changeEnd = 0;
    QString m_lastText;
};
