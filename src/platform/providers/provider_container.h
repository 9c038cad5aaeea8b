#pragma once

#include "platform/providers/provider_element.h"
#include "platform/providers/provider_errors.h"
#include "platform/providers/provider_observer.h"

#include <QObject>

#include <map>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

// Owns every provider value of one app run (or of one test). Values are created on first use,
// cached, rebuilt when what they watch changes, and disposed in reverse creation order when the
// container ends. Everything happens on the UI thread.
//
// Whatever can be read or watched (a provider, a family member, `p.future()`, `p.notifier()`)
// offers `Value`, `followsUpdates`, `element(container)` and `valueOf(element)`.
class ProviderContainer {
public:
    ProviderContainer();
    ~ProviderContainer();
    ProviderContainer(const ProviderContainer &) = delete;
    ProviderContainer &operator=(const ProviderContainer &) = delete;

    void addObserver(std::shared_ptr<ProviderObserver> observer);

    template<typename Source> typename Source::Value read(const Source &source) {
        auto element = source.element(*this);
        ensureBuilt(*element);
        scheduleDisposeCheck(element);
        return source.valueOf(*element);
    }

    // Calls back on every change until the subscription ends; watch also calls back at once.
    template<typename Source, typename Callback>
    ProviderSubscription listen(const Source &source, Callback callback) {
        return subscribe(source, std::move(callback), false);
    }
    template<typename Source, typename Callback>
    ProviderSubscription watch(const Source &source, Callback callback) {
        return subscribe(source, std::move(callback), true);
    }

    // The same for a QObject: the subscription ends when the owner is destroyed.
    template<typename Source, typename Callback>
    void watch(QObject *owner, const Source &source, Callback callback) {
        keepUntilDestroyed(owner, subscribe(source, std::move(callback), true));
    }
    template<typename Source, typename Callback>
    void listen(QObject *owner, const Source &source, Callback callback) {
        keepUntilDestroyed(owner, subscribe(source, std::move(callback), false));
    }

    // Discards a value (or every member of a family): watched values are rebuilt at once,
    // others on their next read; whatever watched them follows.
    template<typename Definition> void invalidate(const Definition &definition) {
        if constexpr (requires { definition.key(); })
            invalidateKey(definition.key());
        else
            invalidateIdentity(definition.identity());
    }

    // Replaces a provider's (or a whole family's) body with another body or a fixed value,
    // before the provider is first used; tests inject fakes this way.
    template<typename Definition, typename Replacement>
    void overrideWith(const Definition &definition, Replacement &&replacement) {
        if constexpr (requires { definition.isFamilyMember(); }) {
            if (definition.isFamilyMember())
                throw std::logic_error("override the family, not one of its members");
        }
        setOverride(definition.identity(), Definition::makeOverride(std::forward<Replacement>(replacement)));
    }

    // For provider definitions: the element under a key, created by `make` when missing.
    template<typename Make> std::shared_ptr<ProviderElement> obtain(const ProviderKey &key, Make make) {
        if (auto found = m_elements.find(key); found != m_elements.end())
            return found->second;
        if (m_tearingDown)
            throw ProviderDisposedError("provider container is ending");
        std::shared_ptr<ProviderElement> element = make();
        adopt(element);
        return element;
    }

    // For provider definitions: the replacement body set by overrideWith, if any.
    template<typename Body> std::shared_ptr<const Body> overrideFor(const void *identity) const {
        auto found = m_overrides.find(identity);
        return found == m_overrides.end() ? nullptr : std::static_pointer_cast<const Body>(found->second);
    }

private:
    friend class ProviderElement;
    friend class ProviderSubscription;
    friend class ProviderKeepAlive;
    friend class Ref;

    template<typename Source, typename Callback>
    ProviderSubscription subscribe(const Source &source, Callback callback, bool fireImmediately) {
        auto element = source.element(*this);
        ensureBuilt(*element);
        auto notify = std::make_shared<std::function<void(ProviderElement &)>>(
            [source, callback = std::move(callback)](ProviderElement &changed) {
                callback(source.valueOf(changed));
            });
        ProviderSubscription subscription = addListener(*element, Source::followsUpdates, notify);
        if (fireImmediately && !element->failure())
            (*notify)(*element);
        return subscription;
    }

    void adopt(const std::shared_ptr<ProviderElement> &element);
    void ensureBuilt(ProviderElement &element);
    void build(ProviderElement &element);
    void dependOn(ProviderElement &dependent, ProviderElement &dependency, bool followsUpdates);
    ProviderSubscription addListener(ProviderElement &element, bool followsUpdates,
                                     std::shared_ptr<std::function<void(ProviderElement &)>> notify);
    void removeListener(ProviderElement &element, quint64 id);
    void keepUntilDestroyed(QObject *owner, ProviderSubscription subscription);

    void invalidateKey(const ProviderKey &key);
    void invalidateIdentity(const void *identity);
    void invalidateElement(ProviderElement &element);
    void published(ProviderElement &element);
    void markStale(ProviderElement &element, std::vector<std::shared_ptr<ProviderElement>> &stale);
    void refresh(std::vector<std::shared_ptr<ProviderElement>> stale);
    void notifyListeners(ProviderElement &element, bool rebuilt);
    void endGeneration(ProviderElement &element);
    void runDisposers(ProviderElement &element);

    void scheduleDisposeCheck(const std::shared_ptr<ProviderElement> &element);
    void maybeDispose(ProviderElement &element);
    void remove(ProviderElement &element);

    void reportFailure(const QString &name, std::exception_ptr error);
    void setOverride(const void *identity, std::shared_ptr<const void> body);

    std::map<ProviderKey, std::shared_ptr<ProviderElement>> m_elements;
    std::map<const void *, std::shared_ptr<const void>> m_overrides;
    std::vector<std::shared_ptr<ProviderObserver>> m_observers;
    quint64 m_nextOrder = 0;
    quint64 m_nextListenerId = 0;
    bool m_tearingDown = false;
    // Context of queued checks and of owner connections, so that none outlives the container.
    QObject m_context;
};
