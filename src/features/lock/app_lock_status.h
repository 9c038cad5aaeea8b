#pragma once

// Whether the app lock covers the app: unknown until the stored settings were read.
enum class AppLockStatus { unknown, locked, unlocked };
