/*
 * Synchronous providers. During the container's build, the element calls the body and keeps its
 * result; when the body throws, the container keeps the exception, and value() rethrows it to
 * every reader. A stale or removed element drops its value until its next build. makeOverride
 * turns a replacement into a body, and a ProviderFamily makes one Provider per argument, all
 * sharing the family's identity.
 */
#pragma once

#include "platform/providers/provider_definition.h"
#include "platform/providers/ref.h"

#include <optional>
#include <type_traits>

template<typename T> class ValueElement : public ProviderElement {
public:
    using Body = std::function<T(Ref &)>;

    ValueElement(ProviderKey key, QString name, bool autoDispose, std::shared_ptr<const Body> body)
        : ProviderElement(std::move(key), std::move(name), autoDispose), m_body(std::move(body)) {}

    // The value; rethrows what the body threw.
    const T &value() const {
        // The failure is checked before the value, so after a throwing build readers get the error
        // even if an older value is still held.
        if (failure())
            std::rethrow_exception(failure());
        return *m_value;
    }

protected:
    // The body runs before emplace touches m_value, so a throwing body leaves the old content in
    // place. The container records the exception, which value() then reports.
    void build(Ref &ref) override { m_value.emplace((*m_body)(ref)); }
    // The old value is released as soon as the element goes stale or leaves its container, not
    // when the element object is freed.
    void discard() override { m_value.reset(); }
    void abandon() override { m_value.reset(); }

private:
    std::shared_ptr<const Body> m_body;
    std::optional<T> m_value;
};

template<typename T, typename Arg> class ProviderFamily;

// A value computed synchronously by its body: a service, a derived value, a setting.
template<typename T> class Provider : public ProviderDefinition<std::function<T(Ref &)>> {
    using Base = ProviderDefinition<std::function<T(Ref &)>>;

public:
    using Value = T;
    using Body = std::function<T(Ref &)>;
    static constexpr bool followsUpdates = true;

    Provider(QString name, Body body) : Base(std::move(name), false, std::move(body)) {}
    Provider(QString name, AutoDisposeTag, Body body) : Base(std::move(name), true, std::move(body)) {}

    std::shared_ptr<ProviderElement> element(ProviderContainer &container) const {
        return container.obtain(this->key(), [&] {
            return std::make_shared<ValueElement<T>>(this->key(), this->name(), this->isAutoDispose(),
                                                     this->bodyIn(container));
        });
    }
    // Returns a copy of T; a failed build rethrows here.
    T valueOf(ProviderElement &element) const { return static_cast<ValueElement<T> &>(element).value(); }

    template<typename Replacement> static std::shared_ptr<const void> makeOverride(Replacement replacement) {
        // A replacement callable with a Ref becomes the body. Anything else is converted to T once
        // and returned by copy on each build; for example, a QString for a Provider<QString>.
        if constexpr (std::is_invocable_v<Replacement &, Ref &>)
            return std::make_shared<const Body>(std::move(replacement));
        else
            return std::make_shared<const Body>([value = T(std::move(replacement))](Ref &) { return value; });
    }

private:
    template<typename, typename> friend class ProviderFamily;

    // Family members only; ProviderFamily::operator() supplies the identity, the argument's key
    // text and the resolver.
    Provider(QString name, bool autoDispose, const void *family, QString argument,
             typename Base::Resolver resolve)
        : Base(std::move(name), autoDispose, family, std::move(argument), std::move(resolve)) {}
};

// Providers keyed by an argument (a contact GUID, a date, a number): `family(argument)` is the
// member for that argument, with a value of its own.
template<typename T, typename Arg>
class ProviderFamily : public FamilyDefinition<std::function<T(Ref &, Arg)>> {
    using Base = FamilyDefinition<std::function<T(Ref &, Arg)>>;

public:
    using Body = std::function<T(Ref &, Arg)>;

    ProviderFamily(QString name, Body body) : Base(std::move(name), false, std::move(body)) {}
    ProviderFamily(QString name, AutoDisposeTag, Body body) : Base(std::move(name), true, std::move(body)) {}

    Provider<T> operator()(Arg argument) const {
        QString key = familyArgumentKey(argument);
        return Provider<T>(this->name(), this->isAutoDispose(), this->identity(), std::move(key),
                           this->template memberResolver<typename Provider<T>::Body>(std::move(argument)));
    }

    template<typename Replacement> static std::shared_ptr<const void> makeOverride(Replacement replacement) {
        // Only a body taking the argument can replace a family.
        return std::make_shared<const Body>(std::move(replacement));
    }
};
