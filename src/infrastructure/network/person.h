#pragma once

#include <QString>

// The credentials the login request carries.
struct Person {
    QString username;
    QString password;
    QString clientCode;
};
