#pragma once

// What a failed operation tells the user, in the active language: the message of a server
// refusal, a transport failure in words, a generic sentence for anything else. Never the
// exception's what(), which may hold the raw answer, a URL or a stack.
//
//     AppSnackbar::show(this, tr("Save failed.") + QStringLiteral(": ") + failureText(error));

#include <QString>

#include <exception>

QString failureText(std::exception_ptr failure);
