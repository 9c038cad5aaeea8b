#pragma once

#include <QDate>
#include <QString>

#include <concepts>
#include <functional>

// Where a value lives in the container: the definition (a provider, or the family a member
// belongs to) and, for family members, the argument in text form.
struct ProviderKey {
    const void *identity = nullptr;
    QString argument;

    bool operator==(const ProviderKey &other) const {
        return identity == other.identity && argument == other.argument;
    }
    bool operator<(const ProviderKey &other) const {
        if (identity != other.identity)
            return std::less<const void *>()(identity, other.identity);
        return argument < other.argument;
    }
};

// Family arguments become part of the key; these are the argument kinds families are keyed by.
inline QString familyArgumentKey(const QString &argument) {
    return argument;
}
inline QString familyArgumentKey(const QDate &argument) {
    return argument.toString(Qt::ISODate);
}
template<std::integral Integer> QString familyArgumentKey(Integer argument) {
    return QString::number(argument);
}
