/*
 * Keeps the stack of pages as entries, each holding the page, its name, its router location and an
 * Outcome that an opener's coroutine awaits. Pages enter through pushPage or replaceAll. They
 * leave through removeFrom, which leave calls after asking the page, and which the destroyed
 * handler set up in adopt calls when a page is deleted from outside. Each removal unlinks, hides
 * and later deletes the page, then announces the new top, and finishes the outcomes last.
 */
#include "navigation/navigator.h"

#include "navigation/router_view.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <stdexcept>

// The first finish wins; later calls change nothing, such as the destructor's queued pass over
// outcomes that were already finished.
void Navigator::Outcome::finish(std::optional<std::any> value) {
    if (done)
        return;
    done = true;
    result = std::move(value);
    // The handle is cleared before resuming, so the outcome keeps no handle to a coroutine that
    // may run to its end inside resume.
    if (waiter)
        std::exchange(waiter, nullptr).resume();
}

Navigator::Navigator(QObject *parent) : QObject(parent) {
}

Navigator::~Navigator() {
    std::vector<std::shared_ptr<Outcome>> unfinished;
    for (auto &entry : m_entries) {
        unfinished.push_back(entry.outcome);
        if (entry.page) {
            // Cutting the destroyed connection first keeps the delete below from calling
            // removeFrom on a navigator that is being destroyed.
            disconnect(entry.page, nullptr, this, nullptr);
            delete entry.page.data();
        }
    }
    // Openers resume from the event loop, not inside this destructor, and find no result.
    if (QCoreApplication::instance()) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [unfinished] {
                for (const auto &outcome : unfinished)
                    outcome->finish(std::nullopt);
            },
            Qt::QueuedConnection);
    }
}

QCoro::Task<bool> Navigator::back() {
    if (!canGoBack())
        co_return false;
    co_return co_await leave(currentPage(), std::nullopt, true);
}

Page *Navigator::currentPage() const {
    return m_entries.empty() ? nullptr : m_entries.back().page.data();
}

QList<Page *> Navigator::pages() const {
    QList<Page *> result;
    for (const auto &entry : m_entries)
        result << entry.page.data();
    return result;
}

QString Navigator::currentLocation() const {
    // Pages pushed through push carry an empty location, so the scan from the top skips them down
    // to a router page.
    for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry) {
        if (!entry->location.isEmpty())
            return entry->location;
    }
    return {};
}

void Navigator::addObserver(std::shared_ptr<NavigationObserver> observer) {
    m_observers.push_back(std::move(observer));
}

std::shared_ptr<Navigator::Outcome> Navigator::pushPage(Page *page, QString name, QString location) {
    // A set m_navigator means the page already sits on a stack, this one or another.
    if (!page || page->m_navigator)
        throw std::invalid_argument("page is missing or already shown");
    // Read before the push, so observers hear the name that was on top; on an empty stack it is
    // empty.
    const QString previous = nameAt(std::ptrdiff_t(m_entries.size()) - 1);
    auto outcome = std::make_shared<Outcome>();
    m_entries.push_back({page, page, name, std::move(location), outcome});
    adopt(page);
    emit pageAdded(page);
    emit currentPageChanged(page);
    for (const auto &observer : m_observers)
        observer->didPush(name, previous);
    return outcome;
}

void Navigator::replaceAll(Page *page, QString name, QString location) {
    if (!page || page->m_navigator)
        throw std::invalid_argument("page is missing or already shown");
    const QString previous = nameAt(std::ptrdiff_t(m_entries.size()) - 1);
    // The old entries are moved out first, so indexOf no longer finds them when their deferred
    // deletion fires the destroyed handler.
    auto dropped = std::move(m_entries);
    m_entries.clear();
    m_entries.push_back({page, page, name, std::move(location), std::make_shared<Outcome>()});
    adopt(page);
    // The new page is added and shown before the old ones are hidden, so the view always has a
    // page to show.
    emit pageAdded(page);
    emit currentPageChanged(page);
    for (auto &entry : dropped) {
        if (entry.page) {
            // Cleared so that a close requested later by a dropped page reaches no navigator.
            entry.page->m_navigator = nullptr;
            entry.page->hide();
            entry.page->deleteLater();
        }
    }
    for (const auto &observer : m_observers)
        observer->didReplace(name, previous);
    for (auto &entry : dropped)
        entry.outcome->finish(std::nullopt);
}

QCoro::Task<bool> Navigator::leave(Page *page, std::optional<std::any> result, bool askFirst) {
    // One question at a time: a second back while the first page still asks is ignored.
    if (m_leaving || indexOf(page) < 0)
        co_return false;
    // The navigator and the page may both be deleted while mayLeave is awaited; these pointers
    // tell afterwards.
    QPointer<Navigator> self = this;
    QPointer<Page> guard = page;
    if (askFirst) {
        m_leaving = true;
        bool allowed = false;
        try {
            allowed = co_await page->mayLeave();
        } catch (...) {
            if (self)
                m_leaving = false;
            throw;
        }
        if (!self)
            co_return false;
        m_leaving = false;
        if (!allowed || !guard)
            co_return false;
    }
    // The first page is where the stack ends; only a replacement removes it.
    const int index = indexOf(guard);
    if (index <= 0)
        co_return false;
    removeFrom(std::size_t(index), std::move(result));
    co_return true;
}

// Removes the entry at index and every entry above it. For A, B, C, D and index 1, A becomes
// current, observers hear D, C, B each with A below, D and C finish empty and B last with the
// result.
void Navigator::removeFrom(std::size_t index, std::optional<std::any> result, const Page *dying) {
    std::vector<Entry> removed(std::make_move_iterator(m_entries.begin() + std::ptrdiff_t(index)),
                               std::make_move_iterator(m_entries.end()));
    m_entries.erase(m_entries.begin() + std::ptrdiff_t(index), m_entries.end());
    for (auto &entry : removed) {
        // The dying page is only a QObject by now: its pointer is not even looked at.
        if (entry.address != dying && !entry.page.isNull()) {
            entry.page->m_navigator = nullptr;
            entry.page->hide();
            // The page may be inside one of its own coroutines right now.
            entry.page->deleteLater();
        }
    }
    emit currentPageChanged(currentPage());
    const QString below = nameAt(std::ptrdiff_t(m_entries.size()) - 1);
    for (auto entry = removed.rbegin(); entry != removed.rend(); ++entry) {
        for (const auto &observer : m_observers)
            observer->didPop(entry->name, below);
    }
    // Openers resume last, with the stack already as they will find it. Pages above the one
    // that closed were dropped, without a result.
    for (std::size_t i = removed.size(); i-- > 1;)
        removed[i].outcome->finish(std::nullopt);
    removed.front().outcome->finish(std::move(result));
}

void Navigator::adopt(Page *page) {
    page->m_navigator = this;
    // The lambda captures the raw page only as an address to look up; it is never dereferenced.
    connect(page, &QObject::destroyed, this, [this, page] {
        // A page deleted by someone else (its parent view) leaves the stack without a result.
        const int index = indexOf(page);
        if (index >= 0)
            removeFrom(std::size_t(index), std::nullopt, page);
    });
}

int Navigator::indexOf(const Page *page) const {
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].address == page)
            return int(i);
    }
    return -1;
}

Navigator *navigatorOf(const QWidget *widget) {
    // A page on no stack does not stop the walk; the nearest page with a navigator, or the nearest
    // RouterView, decides.
    for (const QWidget *current = widget; current; current = current->parentWidget()) {
        if (const auto *page = qobject_cast<const Page *>(current); page && page->navigator())
            return page->navigator();
        if (const auto *view = qobject_cast<const RouterView *>(current))
            return view->navigator();
    }
    if (!widget)
        return nullptr;
    const auto *view = widget->window()->findChild<const RouterView *>();
    return view ? view->navigator() : nullptr;
}

QString Navigator::nameAt(std::ptrdiff_t index) const {
    // A negative index, as size minus one on an empty stack, gives an empty name.
    return index < 0 ? QString() : m_entries[std::size_t(index)].name;
}
