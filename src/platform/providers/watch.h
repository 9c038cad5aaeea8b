#pragma once

#include "platform/providers/provider_container.h"

#include <QObject>

// For widgets: calls back with the current value and on every change of the app's container,
// until the owner is destroyed.
template<typename Source, typename Callback>
void watch(QObject *owner, const Source &source, Callback callback) {
    ProviderContainer::current().watch(owner, source, std::move(callback));
}

// The same without the call for the current value.
template<typename Source, typename Callback>
void listen(QObject *owner, const Source &source, Callback callback) {
    ProviderContainer::current().listen(owner, source, std::move(callback));
}
