#pragma once

#include <QString>

#include <exception>

// Hears every provider failure: a body that threw, or an asynchronous value that failed.
class ProviderObserver {
public:
    virtual ~ProviderObserver() = default;

    virtual void providerDidFail(const QString &providerName, std::exception_ptr error) = 0;
};
