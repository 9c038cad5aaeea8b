#pragma once

#include "models/job_error_detail.h"

#include <QList>
#include <QString>

#include <pugixml.hpp>

#include <optional>

// A work part of a job that can be recorded in a report, with the defects allowed for it.
struct JobPositionPart {
    QString guid;
    QString partNumber1;
    QString partNumber2;
    QString description;
    QList<JobErrorDetail> errorDetails;

    static JobPositionPart fromXml(const pugi::xml_node &node);

    // The part with that GUID, or none.
    static std::optional<JobPositionPart> getBindable(const QString &guid,
                                                      const QList<JobPositionPart> &parts);

    bool operator==(const JobPositionPart &other) const { return guid == other.guid; }
};
