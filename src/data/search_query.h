#pragma once

#include "platform/providers/state_notifier.h"

#include <QString>

// The search text a list screen filters by; starts empty.
class SearchQuery : public StateNotifier<QString> {
public:
    SearchQuery() : StateNotifier(QString()) {}
    void set(QString text) { setState(std::move(text)); }
};
