#pragma once

#include "platform/providers/provider_container.h"
#include "platform/providers/provider_key.h"

#include <QString>

#include <functional>
#include <memory>
#include <utility>

// Marks a provider whose value is dropped as soon as nothing watches it.
struct AutoDisposeTag {
    explicit constexpr AutoDisposeTag() = default;
};
inline constexpr AutoDisposeTag autoDispose{};

// What every provider definition shares: its name, its key in the container, and where its body
// comes from (its own, a family's bound to the argument, or a container's override).
//
// Definitions are identified by their address: declare them once (`inline const` in a header,
// or `extern const` with one definition), never as a plain namespace-scope `const` in a header,
// which would give every translation unit a copy of its own.
template<typename Body> class ProviderDefinition {
public:
    const QString &name() const { return m_name; }
    bool isAutoDispose() const { return m_autoDispose; }
    ProviderKey key() const { return {m_identity, m_argument}; }
    const void *identity() const { return m_identity; }
    bool isFamilyMember() const { return m_member; }

protected:
    using Resolver = std::function<std::shared_ptr<const Body>(const ProviderContainer &)>;

    ProviderDefinition(QString name, bool autoDispose, Body body)
        : m_name(std::move(name)), m_autoDispose(autoDispose), m_identity(this) {
        auto own = std::make_shared<const Body>(std::move(body));
        const void *identity = m_identity;
        m_resolve = [own, identity](const ProviderContainer &container) {
            auto replacement = container.overrideFor<Body>(identity);
            return replacement ? replacement : own;
        };
    }

    ProviderDefinition(QString name, bool autoDispose, const void *family, QString argument, Resolver resolve)
        : m_name(std::move(name)), m_autoDispose(autoDispose), m_identity(family),
          m_argument(std::move(argument)), m_member(true), m_resolve(std::move(resolve)) {}

    std::shared_ptr<const Body> bodyIn(const ProviderContainer &container) const {
        return m_resolve(container);
    }

private:
    QString m_name;
    bool m_autoDispose;
    const void *m_identity;
    QString m_argument;
    bool m_member = false;
    Resolver m_resolve;
};

// The same for families: members share the family's identity and body.
template<typename FamilyBody> class FamilyDefinition {
public:
    const QString &name() const { return m_name; }
    bool isAutoDispose() const { return m_autoDispose; }
    const void *identity() const { return m_identity; }

protected:
    FamilyDefinition(QString name, bool autoDispose, FamilyBody body)
        : m_name(std::move(name)), m_autoDispose(autoDispose), m_identity(this),
          m_body(std::make_shared<const FamilyBody>(std::move(body))) {}

    // The body of the member for one argument, as the container would run it.
    template<typename MemberBody, typename Arg> auto memberResolver(Arg argument) const {
        return [own = m_body, identity = identity(), argument](const ProviderContainer &container) {
            auto replacement = container.overrideFor<FamilyBody>(identity);
            auto body = replacement ? replacement : own;
            return std::make_shared<const MemberBody>(
                [body, argument](Ref &ref) { return (*body)(ref, argument); });
        };
    }

private:
    QString m_name;
    bool m_autoDispose;
    const void *m_identity;
    std::shared_ptr<const FamilyBody> m_body;
};
