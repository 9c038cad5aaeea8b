/*
 * Holds each provider's element by key, builds elements on demand and keeps the graph between
 * them. dependOn records an edge from a dependent to each value it reads while it builds;
 * listeners are outside callbacks attached to an element. Invalidating or publishing marks
 * elements stale, then refresh rebuilds those still needed in build order and tells their
 * listeners. Each build and each ending raises an element's generation. An auto-dispose element
 * that isNeeded() does not keep and that has no dependents is removed, and then lets go of its own
 * dependencies in turn. Teardown ends every element, latest-built first.
 */
#include "platform/providers/provider_container.h"

#include "platform/providers/ref.h"

#include <QTimer>

#include <algorithm>

namespace {
// The other ends of a set of edges, held so that callbacks run meanwhile cannot free them.
std::vector<std::shared_ptr<ProviderElement>> heldEnds(const std::map<ProviderElement *, bool> &edges,
                                                       bool onlyFollowingUpdates) {
    std::vector<std::shared_ptr<ProviderElement>> result;
    for (const auto &[other, followsUpdates] : edges) {
        if (!onlyFollowingUpdates || followsUpdates)
            result.push_back(other->shared_from_this());
    }
    return result;
}
} // namespace

ProviderContainer::ProviderContainer() = default;

ProviderContainer::~ProviderContainer() {
    // With m_tearingDown set, any read that needs a build fails with ProviderDisposedError and
    // maybeDispose does nothing, so the disposers run below neither rebuild nor remove elements.
    m_tearingDown = true;
    std::vector<std::shared_ptr<ProviderElement>> elements;
    for (const auto &entry : m_elements)
        elements.push_back(entry.second);
    // Later values may use earlier ones while they are disposed, never the other way round.
    std::sort(elements.begin(), elements.end(),
              [](const auto &a, const auto &b) { return a->m_order > b->m_order; });
    // Every element is ended and abandoned before any is detached, so disposers run while all
    // elements are still attached with their edges.
    for (const auto &element : elements) {
        if (element->m_state == ProviderElement::Phase::built)
            endGeneration(*element);
        element->m_state = ProviderElement::Phase::stale;
        element->abandon();
    }
    // Once detached, an element that something still holds is skipped by every check on
    // m_container.
    for (const auto &element : elements) {
        element->m_container = nullptr;
        element->m_dependencies.clear();
        element->m_dependents.clear();
        element->m_listeners.clear();
    }
    m_elements.clear();
}

void ProviderContainer::addObserver(std::shared_ptr<ProviderObserver> observer) {
    m_observers.push_back(std::move(observer));
}

void ProviderContainer::adopt(const std::shared_ptr<ProviderElement> &element) {
    element->m_container = this;
    // emplace leaves an existing entry for the same key untouched.
    m_elements.emplace(element->m_key, element);
}

void ProviderContainer::ensureBuilt(ProviderElement &element) {
    if (element.m_state == ProviderElement::Phase::built)
        return;
    // Reached when a body, directly or through other values, reads the value that is being built.
    if (element.m_state == ProviderElement::Phase::building)
        throw std::logic_error("circular provider dependency: " + element.m_name.toStdString());
    // A stale element is rebuilt here on its first read, unless the container is ending.
    if (m_tearingDown)
        throw ProviderDisposedError("provider container is ending");
    build(element);
}

void ProviderContainer::build(ProviderElement &element) {
    auto keep = element.shared_from_this();
    // The old edges are set aside, and the body's reads record the new set from scratch.
    auto previousDependencies = std::move(element.m_dependencies);
    element.m_dependencies.clear();
    // Each build gets a new generation, which it passes to its Ref, and clears the last build's
    // failure.
    ++element.m_generation;
    element.m_ref = std::make_shared<Ref>(*this, element.weak_from_this(), element.m_generation);
    element.m_state = ProviderElement::Phase::building;
    element.m_failure = nullptr;
    try {
        element.build(*element.m_ref);
    } catch (...) {
        element.m_failure = std::current_exception();
    }
    element.m_state = ProviderElement::Phase::built;
    // The number is taken at the end of the build, so a dependency first built during the body
    // gets the smaller one. If A reads B for the first time, B gets 7 and A gets 8, and refresh
    // rebuilds B first.
    element.m_order = ++m_nextOrder;
    // Old dependencies are let go only now, so that one watched again is not dropped and
    // recreated in between.
    for (const auto &[dependency, followsUpdates] : previousDependencies) {
        if (element.m_dependencies.contains(dependency))
            continue;
        // A dependency no longer read loses this dependent and may be auto-disposed.
        dependency->m_dependents.erase(&element);
        maybeDispose(*dependency);
    }
    if (element.m_failure)
        reportFailure(element.m_name, element.m_failure);
}

void ProviderContainer::dependOn(ProviderElement &dependent, ProviderElement &dependency,
                                 bool followsUpdates) {
    if (&dependent == &dependency)
        throw std::logic_error("provider watches itself: " + dependent.m_name.toStdString());
    ensureBuilt(dependency);
    // A value read twice in one build keeps a single edge, which follows updates if any of the
    // reads did: false then true gives true, and true then false stays true.
    auto [edge, inserted] = dependent.m_dependencies.try_emplace(&dependency, followsUpdates);
    if (!inserted)
        edge->second = edge->second || followsUpdates;
    // The dependency's side mirrors the merged flag.
    dependency.m_dependents[&dependent] = edge->second;
}

ProviderSubscription
ProviderContainer::addListener(ProviderElement &element, bool followsUpdates,
                               std::shared_ptr<std::function<void(ProviderElement &)>> notify) {
    const quint64 id = ++m_nextListenerId;
    element.m_listeners.push_back({id, followsUpdates, std::move(notify)});
    // The subscription holds the element weakly, together with an id that is unique for this
    // container.
    return ProviderSubscription(element.weak_from_this(), id);
}

void ProviderContainer::removeListener(ProviderElement &element, quint64 id) {
    std::erase_if(element.m_listeners, [id](const auto &listener) { return listener.id == id; });
    // Dropping the last listener may free an auto-dispose element at once.
    maybeDispose(element);
}

void ProviderContainer::keepUntilDestroyed(QObject *owner, ProviderSubscription subscription) {
    Q_ASSERT(owner);
    auto held = std::make_shared<ProviderSubscription>(std::move(subscription));
    // Qt drops this connection when m_context is destroyed, so the callback never reaches a
    // container that is gone.
    QObject::connect(owner, &QObject::destroyed, &m_context, [held] { held->close(); });
}

void ProviderContainer::invalidateKey(const ProviderKey &key) {
    // A key with no element is ignored, since its first read builds it fresh anyway.
    if (auto found = m_elements.find(key); found != m_elements.end())
        invalidateElement(*found->second);
}

void ProviderContainer::invalidateIdentity(const void *identity) {
    // All members of a family share the identity. They are collected before any is marked, because
    // marking runs disposers that may call back into the container. A single refresh then rebuilds
    // a dependent of several members only once.
    std::vector<std::shared_ptr<ProviderElement>> members;
    for (const auto &[key, element] : m_elements) {
        if (key.identity == identity)
            members.push_back(element);
    }
    std::vector<std::shared_ptr<ProviderElement>> stale;
    for (const auto &member : members) {
        // A disposer run for an earlier member may have removed this one.
        if (member->m_container == this)
            markStale(*member, stale);
    }
    refresh(std::move(stale));
}

void ProviderContainer::invalidateElement(ProviderElement &element) {
    // A value being built right now is computed from the current inputs already.
    if (element.m_container != this || element.m_state != ProviderElement::Phase::built)
        return;
    std::vector<std::shared_ptr<ProviderElement>> stale;
    markStale(element, stale);
    refresh(std::move(stale));
}

void ProviderContainer::published(ProviderElement &element) {
    auto keep = element.shared_from_this();
    std::vector<std::shared_ptr<ProviderElement>> stale;
    // Only dependents whose edge follows updates are rebuilt; a FutureOf watcher stays as it is.
    for (const auto &dependent : heldEnds(element.m_dependents, true)) {
        if (dependent->m_container == this)
            markStale(*dependent, stale);
    }
    refresh(std::move(stale));
    // The element itself is not rebuilt, so only its listeners that follow updates hear of it, and
    // only if it is still attached after the refresh.
    if (element.m_container == this)
        notifyListeners(element, false);
}

void ProviderContainer::markStale(ProviderElement &element,
                                  std::vector<std::shared_ptr<ProviderElement>> &stale) {
    // Only built elements are marked. This stops the recursion at elements already stale and
    // visits each element of a diamond once.
    if (element.m_state != ProviderElement::Phase::built)
        return;
    // Ending the generation runs the disposers and gives a computation still running for the old
    // build a number that no longer matches.
    endGeneration(element);
    element.discard();
    element.m_state = ProviderElement::Phase::stale;
    element.m_failure = nullptr;
    stale.push_back(element.shared_from_this());
    // Every dependent is marked, whether its edge follows updates or not, because it was computed
    // from the value being discarded.
    for (const auto &dependent : heldEnds(element.m_dependents, false)) {
        if (dependent->m_container == this)
            markStale(*dependent, stale);
    }
}

void ProviderContainer::refresh(std::vector<std::shared_ptr<ProviderElement>> stale) {
    // Creation order puts every value after the values it was built from.
    std::sort(stale.begin(), stale.end(),
              [](const auto &a, const auto &b) { return a->m_order < b->m_order; });
    // An element may already have been built by an earlier element's read. One that isNeeded()
    // does not keep stays stale until it is next read.
    for (const auto &element : stale) {
        if (element->m_container == this && element->m_state == ProviderElement::Phase::stale &&
            element->isNeeded())
            build(*element);
    }
    // Listeners are told only after all rebuilds, and an element whose rebuild failed notifies
    // nobody.
    for (const auto &element : stale) {
        if (element->m_container == this && element->m_state == ProviderElement::Phase::built)
            notifyListeners(*element, true);
    }
}

void ProviderContainer::notifyListeners(ProviderElement &element, bool rebuilt) {
    if (element.m_failure)
        return;
    // The list is copied because callbacks may add or remove listeners. Each entry is still
    // checked against the live list, so one removed by an earlier callback is not called.
    const auto listeners = element.m_listeners;
    for (const auto &listener : listeners) {
        if (!rebuilt && !listener.followsUpdates)
            continue;
        // A callback that invalidated or removed the element ends the round.
        if (element.m_container != this || element.m_state != ProviderElement::Phase::built)
            return;
        const bool stillListening =
            std::any_of(element.m_listeners.begin(), element.m_listeners.end(),
                        [&](const auto &current) { return current.id == listener.id; });
        if (stillListening)
            (*listener.notify)(element);
    }
}

void ProviderContainer::endGeneration(ProviderElement &element) {
    ++element.m_generation;
    element.m_ref.reset();
    runDisposers(element);
}

void ProviderContainer::runDisposers(ProviderElement &element) {
    // The disposers are taken out first, so one registered while these run is kept for the next
    // generation. A disposer that throws is reported, and the rest still run.
    auto disposers = std::move(element.m_disposers);
    element.m_disposers.clear();
    for (auto &dispose : disposers) {
        try {
            dispose();
        } catch (...) {
            reportFailure(element.m_name, std::current_exception());
        }
    }
}

void ProviderContainer::scheduleDisposeCheck(const std::shared_ptr<ProviderElement> &element) {
    // Only an auto-dispose element that isNeeded() does not keep and that has no dependents gets a
    // check.
    if (!element->m_autoDispose || element->isNeeded() || !element->m_dependents.empty())
        return;
    // A value only read, never watched, stays for the rest of the current event.
    QTimer::singleShot(0, &m_context, [this, weak = std::weak_ptr<ProviderElement>(element)] {
        // The zero-delay timer runs after the current event. The weak pointer and the container
        // check cover an element freed or removed by then.
        if (auto element = weak.lock(); element && element->m_container == this)
            maybeDispose(*element);
    });
}

void ProviderContainer::maybeDispose(ProviderElement &element) {
    // An element in the middle of its build is never removed here, and nothing is removed while
    // the container is ending, since the destructor handles every element then.
    if (m_tearingDown || element.m_container != this || !element.m_autoDispose || element.isNeeded() ||
        !element.m_dependents.empty() || element.m_state == ProviderElement::Phase::building)
        return;
    remove(element);
}

void ProviderContainer::remove(ProviderElement &element) {
    auto keep = element.shared_from_this();
    // Erased first, so a lookup by its key during the disposers below no longer finds it.
    m_elements.erase(element.m_key);
    if (element.m_state == ProviderElement::Phase::built)
        endGeneration(element);
    element.m_state = ProviderElement::Phase::stale;
    element.abandon();
    auto dependencies = heldEnds(element.m_dependencies, false);
    element.m_dependencies.clear();
    element.m_container = nullptr;
    // Each dependency loses the back edge and may be disposed in turn, so a chain of auto-dispose
    // values unwinds from the top.
    for (const auto &dependency : dependencies) {
        dependency->m_dependents.erase(&element);
        maybeDispose(*dependency);
    }
}

void ProviderContainer::reportFailure(const QString &name, std::exception_ptr error) {
    // Copied so that an observer added during a callback does not disturb the loop.
    const auto observers = m_observers;
    for (const auto &observer : observers)
        observer->providerDidFail(name, error);
}

void ProviderContainer::setOverride(const void *identity, std::shared_ptr<const void> body) {
    // Any existing element of this identity, including any member of a family, has already used
    // the old body, so overriding now throws. A later override of an identity not yet used
    // replaces the earlier one.
    for (const auto &entry : m_elements) {
        if (entry.first.identity == identity)
            throw std::logic_error("provider overridden after its first use");
    }
    m_overrides[identity] = std::move(body);
}
