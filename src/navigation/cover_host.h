#pragma once

#include "navigation/page.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QStackedLayout;

// Shows the app's pages, or a cover page over them: the app lock, or the login form after the
// server ended the session. A cover hides the pages without touching them, so the user returns
// to the page they left with everything typed in it; the dialogs and sheets open in the window
// hide with them and can be neither seen nor used until the cover goes.
class CoverHost : public QWidget {
    Q_OBJECT
public:
    explicit CoverHost(QWidget *pages, QWidget *parent = nullptr);

    // Shows `page` over the pages (taking ownership), in place of an earlier cover. `name` is the
    // cover's location for observers and tests.
    void setCover(Page *page, const QString &name);
    void removeCover();

    Page *cover() const { return m_cover; }
    // Empty while nothing covers the pages.
    QString coverName() const { return m_cover ? m_coverName : QString(); }

signals:
    void coverChanged(const QString &name);

private:
    void dropCover();

    QWidget *m_pages;
    QStackedLayout *m_layers;
    QPointer<Page> m_cover;
    QString m_coverName;
    // The control that had the keyboard when the cover came; it gets it back.
    QPointer<QWidget> m_focusOnReturn;
};
