/*
 * Checks AuthState's factories and copyWith, starting from failedAttempt, a logged-in state that
 * carries an error message and the generic error flag. copyWith takes the new busy flag and
 * optional changes. Fields without a change are carried over, and clearingError wins over any
 * error values also given.
 */
#include "features/login/auth_state.h"

#include <gtest/gtest.h>

namespace {

AuthState failedAttempt() {
    CurrentUser user;
    user.username = QStringLiteral("m.keller");
    AuthState state = AuthState::loggedIn(user);
    state.error = QStringLiteral("Kennwort falsch");
    state.genericError = true;
    return state;
}

TEST(AuthStateTest, CopyWithKeepsStatusAndUserAndSetsBusy) {
    const AuthState old = failedAttempt();
    const AuthState next = old.copyWith(true);
    EXPECT_EQ(next.status, old.status);
    EXPECT_EQ(next.user, old.user);
    EXPECT_TRUE(next.busy);
    EXPECT_EQ(next.error, old.error);
    EXPECT_EQ(next.genericError, old.genericError);
}

TEST(AuthStateTest, ClearingTheErrorWinsOverGivenValues) {
    // clearingError is still applied even though error and genericError are set on the same
    // changes afterwards.
    AuthStateChanges changes = AuthStateChanges::clearingError();
    changes.error = QStringLiteral("ignored");
    changes.genericError = true;
    const AuthState next = failedAttempt().copyWith(false, changes);
    EXPECT_FALSE(next.error.has_value());
    EXPECT_FALSE(next.genericError);
}

TEST(AuthStateTest, GivenValuesReplaceOnlyTheirField) {
    // An empty QString counts as a set error, not a missing one; only the error changes, and
    // genericError stays true.
    const AuthState withMessage = failedAttempt().copyWith(false, AuthStateChanges::withError(QString()));
    EXPECT_EQ(withMessage.error, QString()) << "an empty refusal message is still a refusal";
    EXPECT_TRUE(withMessage.genericError);

    // A genericError change leaves the existing message in place.
    const AuthState generic = failedAttempt().copyWith(false, AuthStateChanges::withGenericError(false));
    EXPECT_EQ(generic.error, QStringLiteral("Kennwort falsch"));
    EXPECT_FALSE(generic.genericError);
}

TEST(AuthStateTest, StartsUnknownAndLogsOutToEmptyValues) {
    EXPECT_EQ(AuthState::initial().status, AuthStatus::unknown);
    EXPECT_EQ(AuthState::loggedOut().status, AuthStatus::loggedOut);
    for (const AuthState &state : {AuthState::initial(), AuthState::loggedOut()}) {
        EXPECT_FALSE(state.user.has_value());
        EXPECT_FALSE(state.busy);
        EXPECT_FALSE(state.error.has_value());
        EXPECT_FALSE(state.genericError);
    }
}

} // namespace
