#pragma once

// The drawing area of the follow-up page's signature section. The page knows it only through
// this interface; createFollowupSignatureField decides which pad stands behind it.

#include <QByteArray>
#include <QWidget>

class FollowupSignatureField : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual bool isEmpty() const = 0;
    virtual void clear() = 0;
    // The drawing as a PNG image; empty when nothing is drawn or the export failed.
    virtual QByteArray toPng() const = 0;

signals:
    // Drawn on or cleared.
    void changed();
};

// The pad the page signs with, 160 high.
FollowupSignatureField *createFollowupSignatureField(QWidget *parent = nullptr);
