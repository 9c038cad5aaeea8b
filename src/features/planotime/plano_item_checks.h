#pragma once

// Whether an entry of the day may be edited, confirmed or deleted; the refusal in the user's
// language when not. The info row is checked first, then a confirmed entry, then a running one.

#include "models/report_person_detail.h"

#include <QString>

#include <optional>

enum class PlanoItemAction { edit, confirm, remove };

// None when the action may go ahead. A confirmed entry may be confirmed again.
std::optional<QString> planoItemRefusal(PlanoItemAction action, const ReportPersonDetail &entry);
