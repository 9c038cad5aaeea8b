#pragma once

// The time-recording status bar at the bottom of the shell and of detail pages: today's status
// on one line. A click, Enter or Space opens a sheet with the status card; actions of the card
// that open a page close the sheet first. Pages show it only for users with the time-recording
// right:
//
//     if (user.allowPlanoTime)
//         scaffold->setBottomBar(new PlanoTimeBottomBar(container));

#include "platform/providers/providers.h"
#include "ui_kit/dialogs/modal_overlay.h"

#include <QFrame>
#include <QPointer>

#include <qcoro/qcorotask.h>

class PlanoStatusLine;

class PlanoTimeBottomBar : public QFrame {
    Q_OBJECT
public:
    explicit PlanoTimeBottomBar(ProviderContainer &container, QWidget *parent = nullptr);

    QString text() const;
    bool isRunning() const;
    // The sheet while it is open, else null.
    ModalOverlay *sheet() const { return m_sheet; }
    // Opens the sheet and resumes once it closed.
    QCoro::Task<> openSheet();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void startSheet();

    ProviderContainer &m_container;
    PlanoStatusLine *m_line;
    QPointer<ModalOverlay> m_sheet;
};
