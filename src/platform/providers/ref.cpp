/*
 * Every use of a Ref is checked against the element's container and the generation it was made
 * for. A rebuild or discard changes the generation, so an older Ref then throws
 * ProviderDisposedError.
 */
#include "platform/providers/ref.h"

Ref::Ref(ProviderContainer &container, std::weak_ptr<ProviderElement> element, quint64 generation)
    : m_container(&container), m_element(std::move(element)), m_generation(generation) {
}

bool Ref::isAlive() const {
    auto element = m_element.lock();
    // For example, a Ref made at generation 3 returns false once a rebuild moved the element to 4.
    return element && element->container() == m_container && element->generation() == m_generation;
}

ProviderElement &Ref::alive() const {
    auto element = m_element.lock();
    if (!element || element->container() != m_container || element->generation() != m_generation)
        throw ProviderDisposedError("provider value was discarded");
    // The container holds the element as long as its generation is current.
    return *element;
}

void Ref::invalidateSelf() {
    m_container->invalidateElement(alive());
}

void Ref::onDispose(std::function<void()> callback) {
    alive().m_disposers.push_back(std::move(callback));
}

ProviderContainer &Ref::container() const {
    // Called only for its check, so an outdated Ref throws instead of handing out the container.
    alive();
    return *m_container;
}
