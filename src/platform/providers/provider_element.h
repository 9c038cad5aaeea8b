#pragma once

#include "platform/providers/provider_key.h"

#include <QString>

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class ProviderContainer;
class Ref;

// One value of the container, whatever its kind. The container keeps the dependency graph and
// the subscriptions here; the typed subclasses hold the value and know how to compute it.
class ProviderElement : public std::enable_shared_from_this<ProviderElement> {
public:
    ProviderElement(ProviderKey key, QString name, bool autoDispose);
    virtual ~ProviderElement();
    ProviderElement(const ProviderElement &) = delete;
    ProviderElement &operator=(const ProviderElement &) = delete;

    const ProviderKey &key() const { return m_key; }
    const QString &name() const { return m_name; }
    bool isAutoDispose() const { return m_autoDispose; }

    // The exception a synchronous body threw in the current build, if any.
    std::exception_ptr failure() const { return m_failure; }

    // Counts one computation each time the value is built or discarded; an asynchronous body
    // that finds a different count on completion belongs to a discarded value.
    quint64 generation() const { return m_generation; }

    // Null once the element has left its container.
    ProviderContainer *container() const { return m_container; }

protected:
    // Computes the value; throws what the body throws.
    virtual void build(Ref &ref) = 0;
    // The value became stale. An asynchronous value keeps its data for the reload.
    virtual void discard() = 0;
    // The element leaves the container: drop the value and release anyone waiting on it.
    virtual void abandon() = 0;

    // The value changed in place (an asynchronous value settled, a notifier published).
    void publish();
    void reportFailure(std::exception_ptr error);
    bool isBuilding() const { return m_state == Phase::building; }
    // The Ref of the running build, for asynchronous bodies that outlive the build call.
    std::shared_ptr<Ref> currentRef() const { return m_ref; }

private:
    friend class ProviderContainer;
    friend class Ref;
    friend class ProviderSubscription;
    friend class ProviderKeepAlive;

    enum class Phase { stale, building, built };

    struct Listener {
        quint64 id;
        bool followsUpdates;
        std::shared_ptr<std::function<void(ProviderElement &)>> notify;
    };

    bool isNeeded() const { return !m_listeners.empty() || m_keepAlive > 0; }

    ProviderKey m_key;
    QString m_name;
    bool m_autoDispose;
    ProviderContainer *m_container = nullptr;
    Phase m_state = Phase::stale;
    std::exception_ptr m_failure;
    quint64 m_generation = 0;
    quint64 m_order = 0;
    std::shared_ptr<Ref> m_ref;
    std::vector<std::function<void()>> m_disposers;
    // Edges of the graph, with whether in-place changes (not only rebuilds) travel along them.
    std::map<ProviderElement *, bool> m_dependencies;
    std::map<ProviderElement *, bool> m_dependents;
    std::vector<Listener> m_listeners;
    int m_keepAlive = 0;
};

// A subscription to a value; closing it (or destroying it) stops the notifications and lets an
// auto-disposed value go when nothing else watches it.
class ProviderSubscription {
public:
    ProviderSubscription() = default;
    ProviderSubscription(std::weak_ptr<ProviderElement> element, quint64 id);
    ProviderSubscription(ProviderSubscription &&other) noexcept;
    ProviderSubscription &operator=(ProviderSubscription &&other) noexcept;
    ProviderSubscription(const ProviderSubscription &) = delete;
    ProviderSubscription &operator=(const ProviderSubscription &) = delete;
    ~ProviderSubscription();

    void close();

private:
    std::weak_ptr<ProviderElement> m_element;
    quint64 m_id = 0;
};

// Keeps a value from being auto-disposed while someone awaits its result.
class ProviderKeepAlive {
public:
    explicit ProviderKeepAlive(ProviderElement &element);
    ProviderKeepAlive(ProviderKeepAlive &&other) noexcept;
    ProviderKeepAlive(const ProviderKeepAlive &) = delete;
    ProviderKeepAlive &operator=(const ProviderKeepAlive &) = delete;
    ProviderKeepAlive &operator=(ProviderKeepAlive &&) = delete;
    ~ProviderKeepAlive();

private:
    std::weak_ptr<ProviderElement> m_element;
};
