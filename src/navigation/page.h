#pragma once

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <any>
#include <optional>

class Navigator;

// A page of the navigator's stack: a router location or a detail page pushed on top. A page may
// refuse to be left (an editor with unsaved input asks first) and closes with a result for
// whoever pushed it. Back, Escape and dismiss() ask mayLeave; close(result) and discard() are
// closes the page has already settled (saved, chosen, or a discard the user confirmed) and leave
// without asking again.
class Page : public QWidget {
    Q_OBJECT
public:
    explicit Page(QWidget *parent = nullptr);

    // Asked before back, Escape or dismiss() leaves the page; false keeps it open.
    virtual QCoro::Task<bool> mayLeave();

    // The name navigation observers hear; the class name unless an object name is set.
    virtual QString pageName() const;

    // Leaves the page and hands the result to the awaiting opener.
    template<typename T> void close(T result) { requestClose(std::any(std::move(result)), false); }
    // Leaves the page (if it agrees) without a result, as back does.
    void dismiss() { requestClose(std::nullopt, true); }
    // Leaves the page without a result and without asking: the user confirmed dropping the input.
    void discard() { requestClose(std::nullopt, false); }

    // The navigator that shows the page; null before it is pushed and after it is removed.
    Navigator *navigator() const;

private:
    friend class Navigator;

    void requestClose(std::optional<std::any> result, bool askFirst);

    QPointer<Navigator> m_navigator;
};
