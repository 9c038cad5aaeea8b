/*
 * Maps token kinds to their wire names, for example simple to "SIMPLE".
 */
#pragma once

enum class TokenType { simple };

inline const char *wireName(TokenType type) {
    switch (type) {
    case TokenType::simple:
        return "SIMPLE";
    }
    return "";
}
