#pragma once

#include "models/activity.h"

#include <QWidget>

// The activity page's read mode: the "Activity" box (type, subject, category, dates, owner, what
// it regards) and, when there is any, the "Text" box, formatted where the body carries formatting.
class ActivityReadView : public QWidget {
    Q_OBJECT
public:
    explicit ActivityReadView(const Activity &activity, QWidget *parent = nullptr);
};
