#pragma once

#include "platform/text/format_run.h"

#include <QTextEdit>

// Formatted runs shown read-only, drawn exactly as the editor draws them, as high as their text at
// the width given (the page around it scrolls). Text can be selected and copied.
class RichTextView : public QTextEdit {
    Q_OBJECT
public:
    RichTextView(const QList<FormatRun> &runs, RunAlign align, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
};
