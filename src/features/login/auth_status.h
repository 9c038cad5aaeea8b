#pragma once

// Who is logged in, as far as the app knows: unknown until the start-up check has finished.
// After the server ended the session (a re-login was refused) the user's pages wait under the
// login form: logging in again as the same user returns to them.
enum class AuthStatus { unknown, loggedIn, loggedOut, sessionEnded };
