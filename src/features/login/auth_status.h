#pragma once

// Who is logged in, as far as the app knows: unknown until the start-up check has finished.
enum class AuthStatus { unknown, loggedIn, loggedOut };
