#pragma once

// The texts of jobs, offers, their parts and check instructions in the user's language.

#include "models/check_instruction.h"
#include "models/job.h"
#include "models/job_position_part.h"

#include <QString>

// The title, or "No title" when it is blank.
QString jobTitleOrPlaceholder(const Job &job);
// "number - title"; "(no number)" for a blank number; the title only when it is not blank.
QString jobNumberAndTitle(const Job &job);

// The names, or "No business contact" / "No contact person" when they are blank.
QString clientNameReadable(const Job &job);
QString locationNameReadable(const Job &job);
QString clientPersonNameReadable(const Job &job);
QString locationPersonNameReadable(const Job &job);
// "Offer" or "Job".
QString objectBaseTypeReadable(const Job &job);

// How a part is named wherever it is shown: "number 1 - number 2 (description)", with
// "No part number" in place of two blank numbers.
QString partDisplayName(const QString &partNumber1, const QString &partNumber2, const QString &description);
QString jobPositionPartName(const JobPositionPart &part);

// "Check instruction" or "Work instruction".
QString instructionTypeName(const CheckInstruction &instruction);
