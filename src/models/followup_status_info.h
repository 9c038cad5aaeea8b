#pragma once

#include <QString>

// How many items are on follow-up, as one sentence.
struct FollowupStatusInfo {
    QString text;
};
