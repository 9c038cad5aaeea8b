#pragma once

#include "features/login/auth_status.h"
#include "models/current_user.h"

#include <QString>

#include <optional>
#include <utility>

// What copyWith changes besides the busy flag; a field left empty keeps its old value.
struct AuthStateChanges {
    // Drops the refusal message and the generic failure; wins over the two fields below.
    bool clearError = false;
    std::optional<QString> error;
    std::optional<bool> genericError;

    static AuthStateChanges clearingError() {
        AuthStateChanges changes;
        changes.clearError = true;
        return changes;
    }
    static AuthStateChanges withError(QString message) {
        AuthStateChanges changes;
        changes.error = std::move(message);
        return changes;
    }
    static AuthStateChanges withGenericError(bool generic) {
        AuthStateChanges changes;
        changes.genericError = generic;
        return changes;
    }
};

// The published answer to "who is logged in", with the outcome of the last login attempt.
struct AuthState {
    AuthStatus status = AuthStatus::unknown;
    std::optional<CurrentUser> user;
    // A login is in progress.
    bool busy = false;
    // The server's refusal message of the last login attempt (possibly empty).
    std::optional<QString> error;
    // The last login attempt failed for another reason than a refusal.
    bool genericError = false;

    static AuthState initial() { return {}; }
    static AuthState loggedOut() {
        AuthState state;
        state.status = AuthStatus::loggedOut;
        return state;
    }
    static AuthState loggedIn(CurrentUser user) {
        AuthState state;
        state.status = AuthStatus::loggedIn;
        state.user = std::move(user);
        return state;
    }

    // Keeps status and user, sets busy.
    AuthState copyWith(bool busy, AuthStateChanges changes = {}) const;

    friend bool operator==(const AuthState &, const AuthState &) = default;
};
