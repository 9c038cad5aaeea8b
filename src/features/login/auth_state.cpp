/*
 * Derives the next AuthState from the current one, keeping status and user; clearError empties
 * both error fields and ignores any other changes given.
 */
#include "features/login/auth_state.h"

AuthState AuthState::copyWith(bool nextBusy, AuthStateChanges changes) const {
    AuthState next = *this;
    next.busy = nextBusy;
    if (changes.clearError) {
        next.error.reset();
        next.genericError = false;
        return next;
    }
    if (changes.error)
        next.error = std::move(changes.error);
    if (changes.genericError)
        next.genericError = *changes.genericError;
    return next;
}
