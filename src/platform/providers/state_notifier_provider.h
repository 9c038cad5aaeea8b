/*
 * Provides providers whose value is the current state of a StateNotifier. The definition obtains a
 * StateNotifierElement from the container. The element runs the body for a notifier and hooks the
 * notifier's publish callback, so each setState reaches watchers that follow updates. NotifierOf
 * reads the same element but yields the notifier itself and does not follow updates, so its
 * watchers hear only of a new notifier. Overrides turn either a body or a fixed notifier into a
 * body.
 */
#pragma once

#include "platform/providers/provider_definition.h"
#include "platform/providers/ref.h"
#include "platform/providers/state_notifier.h"

#include <stdexcept>
#include <type_traits>

template<typename Notifier, typename State> class StateNotifierElement : public ProviderElement {
public:
    using Body = std::function<std::shared_ptr<Notifier>(Ref &)>;

    StateNotifierElement(ProviderKey key, QString name, bool autoDispose, std::shared_ptr<const Body> body)
        : ProviderElement(std::move(key), std::move(name), autoDispose), m_body(std::move(body)) {}
    ~StateNotifierElement() override { detach(); }

    const std::shared_ptr<Notifier> &notifier() const {
        // After a failed build every reader, of the state or of the notifier, gets the body's
        // exception again.
        if (failure())
            std::rethrow_exception(failure());
        return m_notifier;
    }
    const State &state() const { return notifier()->state(); }

protected:
    void build(Ref &ref) override {
        auto notifier = (*m_body)(ref);
        // An empty pointer would make every later read of the state dereference null, so it fails
        // the build instead.
        if (!notifier)
            throw std::logic_error("state notifier provider gave no notifier: " + name().toStdString());
        m_notifier = std::move(notifier);
        StateNotifier<State> &base = *m_notifier;
        // The callback captures this element; detach clears it on discard, on abandon and in the
        // destructor, so a notifier that outlives the element never calls into it.
        base.m_published = [this] { publish(); };
    }
    void discard() override { detach(); }
    void abandon() override { detach(); }

private:
    // Whoever still holds the notifier may call it; its states no longer reach this element.
    void detach() {
        if (!m_notifier)
            return;
        // Reached through the base because the callback is a private member of StateNotifier. A
        // notifier still held elsewhere keeps working, but its new states only change its own
        // copy.
        static_cast<StateNotifier<State> &>(*m_notifier).m_published = nullptr;
        m_notifier.reset();
    }

    std::shared_ptr<const Body> m_body;
    std::shared_ptr<Notifier> m_notifier;
};

template<typename Notifier, typename State> class StateNotifierProvider;

// `provider.notifier()`: the controller itself, to call its methods. Watching it rebuilds the
// watcher only when a new controller is created, not on each state.
template<typename Notifier, typename State> class NotifierOf {
public:
    using Value = std::shared_ptr<Notifier>;
    // Ref::watch makes the dependency with this flag, so a watcher is rebuilt when a new notifier
    // is built, not on each setState.
    static constexpr bool followsUpdates = false;

    explicit NotifierOf(StateNotifierProvider<Notifier, State> provider) : m_provider(std::move(provider)) {}

    std::shared_ptr<ProviderElement> element(ProviderContainer &container) const {
        return m_provider.element(container);
    }
    std::shared_ptr<Notifier> valueOf(ProviderElement &element) const {
        return static_cast<StateNotifierElement<Notifier, State> &>(element).notifier();
    }

private:
    StateNotifierProvider<Notifier, State> m_provider;
};

// A state holder: the value is the notifier's current state.
template<typename Notifier, typename State>
class StateNotifierProvider : public ProviderDefinition<std::function<std::shared_ptr<Notifier>(Ref &)>> {
    static_assert(std::is_base_of_v<StateNotifier<State>, Notifier>,
                  "Notifier must be a StateNotifier<State>");
    using Base = ProviderDefinition<std::function<std::shared_ptr<Notifier>(Ref &)>>;

public:
    using Value = State;
    using Body = std::function<std::shared_ptr<Notifier>(Ref &)>;
    // Watchers are told of each setState, not only of rebuilds.
    static constexpr bool followsUpdates = true;

    StateNotifierProvider(QString name, Body body) : Base(std::move(name), false, std::move(body)) {}
    StateNotifierProvider(QString name, AutoDisposeTag, Body body)
        : Base(std::move(name), true, std::move(body)) {}

    NotifierOf<Notifier, State> notifier() const { return NotifierOf<Notifier, State>(*this); }

    std::shared_ptr<ProviderElement> element(ProviderContainer &container) const {
        // Returns the cached element for the key; the lambda runs only when none exists, and
        // bodyIn then takes any override set by that time.
        return container.obtain(this->key(), [&] {
            return std::make_shared<StateNotifierElement<Notifier, State>>(
                this->key(), this->name(), this->isAutoDispose(), this->bodyIn(container));
        });
    }
    State valueOf(ProviderElement &element) const {
        return static_cast<StateNotifierElement<Notifier, State> &>(element).state();
    }

    // A body, or a notifier to hand out (a fake controller in a test).
    template<typename Replacement> static std::shared_ptr<const void> makeOverride(Replacement replacement) {
        // For example, a lambda taking Ref& is stored as the body, while a shared_ptr to the
        // notifier becomes a body that hands out that same notifier on every build.
        if constexpr (std::is_invocable_v<Replacement &, Ref &>) {
            return std::make_shared<const Body>(std::move(replacement));
        } else {
            std::shared_ptr<Notifier> notifier = std::move(replacement);
            return std::make_shared<const Body>([notifier](Ref &) { return notifier; });
        }
    }
};
