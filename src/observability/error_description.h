#pragma once

#include <QString>

#include <exception>

// What a report says about an error: its type's name and its message.
struct ErrorDescription {
    QString type;
    QString message;
};

ErrorDescription describeError(std::exception_ptr error);
