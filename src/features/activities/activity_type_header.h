#pragma once

#include "models/activity.h"

#include <QWidget>

// The head of the activity page's first box: the type's icon in orange, its name and, when the
// creation time reads, "Created 05.03.2024 09:07" in grey.
class ActivityTypeHeader : public QWidget {
    Q_OBJECT
public:
    explicit ActivityTypeHeader(const Activity &activity, QWidget *parent = nullptr);
};
