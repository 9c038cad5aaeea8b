#pragma once

#include "platform/providers/provider_container.h"

#include <functional>
#include <memory>

// What a provider's body gets: access to other values on behalf of this one computation. Once
// the value is discarded the Ref refuses further use, so an outdated asynchronous body stops at
// its next step instead of acting on a container that moved on (or ended).
class Ref {
public:
    Ref(ProviderContainer &container, std::weak_ptr<ProviderElement> element, quint64 generation);

    // The value, and a rebuild of this one whenever it changes.
    template<typename Source> typename Source::Value watch(const Source &source) {
        ProviderElement &self = alive();
        auto target = source.element(*m_container);
        m_container->dependOn(self, *target, Source::followsUpdates);
        return source.valueOf(*target);
    }

    template<typename Source> typename Source::Value read(const Source &source) {
        alive();
        return m_container->read(source);
    }

    // Calls back on every change while this value lives.
    template<typename Source, typename Callback> void listen(const Source &source, Callback callback) {
        alive();
        auto subscription =
            std::make_shared<ProviderSubscription>(m_container->listen(source, std::move(callback)));
        onDispose([subscription] { subscription->close(); });
    }

    template<typename Definition> void invalidate(const Definition &definition) {
        alive();
        m_container->invalidate(definition);
    }

    void invalidateSelf();

    // Runs when this value is discarded, rebuilt or the container ends.
    void onDispose(std::function<void()> callback);

    ProviderContainer &container() const;

    // False once the value this computation belongs to was discarded.
    bool isAlive() const;

private:
    ProviderElement &alive() const;

    ProviderContainer *m_container;
    std::weak_ptr<ProviderElement> m_element;
    quint64 m_generation;
};
