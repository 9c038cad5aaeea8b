#pragma once

#include "platform/navigation_observer.h"
#include "navigation/page.h"

#include <QObject>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include <any>
#include <coroutine>
#include <memory>
#include <optional>
#include <vector>

// The stack of pages: the router's locations at the bottom, detail pages pushed on top of them.
// It owns its pages and deletes each one once it is removed.
class Navigator : public QObject {
    Q_OBJECT
public:
    explicit Navigator(QObject *parent = nullptr);
    ~Navigator() override;

    // Pushes a detail page, taking ownership; resumes with the page's result when it closes, or
    // with no value when it is dismissed by back or dropped by a replacement of the stack.
    template<typename T> QCoro::Task<std::optional<T>> push(Page *page) {
        return awaitResult<T>(pushPage(page, page->pageName(), QString()));
    }

    // Asks the top page whether it may be left, then removes it; the first page stays.
    QCoro::Task<bool> back();
    bool canGoBack() const { return m_entries.size() > 1; }

    Page *currentPage() const;
    int depth() const { return int(m_entries.size()); }
    QList<Page *> pages() const;
    // The path of the topmost page that is a router location; empty when there is none.
    QString currentLocation() const;

    void addObserver(std::shared_ptr<NavigationObserver> observer);

signals:
    void pageAdded(Page *page);
    void currentPageChanged(Page *page);

private:
    friend class Page;
    friend class Router;

    struct Outcome {
        bool done = false;
        std::optional<std::any> result;
        std::coroutine_handle<> waiter;

        void finish(std::optional<std::any> value);
    };
    struct OutcomeAwaiter {
        std::shared_ptr<Outcome> outcome;
        bool await_ready() const noexcept { return outcome->done; }
        void await_suspend(std::coroutine_handle<> handle) { outcome->waiter = handle; }
        void await_resume() const noexcept {}
    };
    struct Entry {
        // The address identifies the entry even while the page is being destroyed.
        Page *address;
        QPointer<Page> page;
        QString name;
        QString location;
        std::shared_ptr<Outcome> outcome;
    };

    template<typename T> static QCoro::Task<std::optional<T>> awaitResult(std::shared_ptr<Outcome> outcome) {
        // A named awaiter: g++ 12 destroys a braced temporary awaiter twice.
        OutcomeAwaiter closed{outcome};
        co_await closed;
        if (!outcome->result)
            co_return std::nullopt;
        co_return std::any_cast<T>(*outcome->result);
    }

    std::shared_ptr<Outcome> pushPage(Page *page, QString name, QString location);
    void replaceAll(Page *page, QString name, QString location);
    QCoro::Task<bool> leave(Page *page, std::optional<std::any> result, bool askFirst);
    void removeFrom(std::size_t index, std::optional<std::any> result, const Page *dying = nullptr);
    void adopt(Page *page);
    int indexOf(const Page *page) const;
    QString nameAt(std::ptrdiff_t index) const;

    std::vector<Entry> m_entries;
    std::vector<std::shared_ptr<NavigationObserver>> m_observers;
    bool m_leaving = false;
};

// The stack of pages `widget` lives in: the navigator of the page that holds it. Dialogs and sheets
// open over the window, outside any page: theirs is the one the window shows. Null for a widget
// in no such window.
Navigator *navigatorOf(const QWidget *widget);

// Pushes `page` onto the stack `from` lives in and resumes with its result; a tab, a dashboard
// card or a dialog opens its detail pages this way. Without a stack the page is deleted and the
// result is none.
template<typename T> QCoro::Task<std::optional<T>> pushFrom(const QWidget *from, Page *page) {
    Navigator *navigator = navigatorOf(from);
    if (!navigator) {
        delete page;
        co_return std::nullopt;
    }
    co_return co_await navigator->push<T>(page);
}
