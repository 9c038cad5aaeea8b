/*
 * A function-local static holds the fixed moment; each Fixed saves and restores the previous one,
 * which is what lets them nest.
 */
#include "models/clock.h"

std::optional<QDateTime> &Clock::fixed() {
    static std::optional<QDateTime> moment;
    return moment;
}

QDateTime Clock::now() {
    return fixed() ? *fixed() : QDateTime::currentDateTime();
}

Clock::Fixed::Fixed(QDateTime now) : m_previous(fixed()) {
    fixed() = std::move(now);
}

Clock::Fixed::~Fixed() {
    fixed() = m_previous;
}
