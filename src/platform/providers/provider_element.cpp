/*
 * Implements how an element hands changes and failures to its container, and the two handles that
 * hold an element without owning it. A subscription removes its listener by id when it is closed,
 * moved over or destroyed. A keep-alive raises the element's keep-alive count while it lives, then
 * lowers it and lets the container decide whether the element can be disposed.
 */
#include "platform/providers/provider_element.h"

#include "platform/providers/provider_container.h"
#include "platform/providers/ref.h"

ProviderElement::ProviderElement(ProviderKey key, QString name, bool autoDispose)
    : m_key(std::move(key)), m_name(std::move(name)), m_autoDispose(autoDispose) {
}

ProviderElement::~ProviderElement() = default;

void ProviderElement::publish() {
    // A change reported while the element is stale or still building is not forwarded, and after
    // the element leaves its container nothing is sent.
    if (m_container && m_state == Phase::built)
        m_container->published(*this);
}

void ProviderElement::reportFailure(std::exception_ptr error) {
    if (m_container)
        m_container->reportFailure(m_name, error);
}

ProviderSubscription::ProviderSubscription(std::weak_ptr<ProviderElement> element, quint64 id)
    : m_element(std::move(element)), m_id(id) {
}

ProviderSubscription::ProviderSubscription(ProviderSubscription &&other) noexcept
    : m_element(std::move(other.m_element)), m_id(other.m_id) {
    // The moved-from subscription loses its element, so its own close or destructor removes
    // nothing.
    other.m_element.reset();
}

ProviderSubscription &ProviderSubscription::operator=(ProviderSubscription &&other) noexcept {
    if (this != &other) {
        // The listener this subscription held is removed before it takes over another, so none is
        // left behind.
        close();
        m_element = std::move(other.m_element);
        m_id = other.m_id;
        other.m_element.reset();
    }
    return *this;
}

ProviderSubscription::~ProviderSubscription() {
    close();
}

void ProviderSubscription::close() {
    auto element = m_element.lock();
    // Cleared first, so a second close or the destructor after close does nothing.
    m_element.reset();
    if (element && element->m_container)
        element->m_container->removeListener(*element, m_id);
}

ProviderKeepAlive::ProviderKeepAlive(ProviderElement &element) : m_element(element.weak_from_this()) {
    // A positive count keeps the element needed even with no listeners.
    ++element.m_keepAlive;
}

ProviderKeepAlive::ProviderKeepAlive(ProviderKeepAlive &&other) noexcept
    : m_element(std::move(other.m_element)) {
    other.m_element.reset();
}

ProviderKeepAlive::~ProviderKeepAlive() {
    auto element = m_element.lock();
    if (!element)
        return;
    --element->m_keepAlive;
    // For example, when the count drops from 1 to 0 and no listener remains, an auto-disposed
    // element can go now.
    if (element->m_container)
        element->m_container->maybeDispose(*element);
}
