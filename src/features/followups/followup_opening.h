#pragma once

// Opening a follow-up from a list: the detail page on the list's stack, and, once it confirmed
// the item, both follow-up lists loaded anew.

#include "models/follow_up_item.h"
#include "platform/providers/providers.h"

#include <qcoro/qcorotask.h>

class QWidget;

QCoro::Task<> openFollowupDetail(QWidget *from, ProviderContainer &container, FollowUpItem item);
