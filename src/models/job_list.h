#pragma once

#include "models/job.h"

#include <QList>

#include <pugixml.hpp>

struct JobList {
    QList<Job> jobs;

    // Reads the `job` items of the response data's `joblist`; empty without one.
    static JobList fromXml(const pugi::xml_node &data);

    // Presence cost carriers (`isPresence` 1), in list order.
    QList<Job> jobsPresence() const;
    // Every other job.
    QList<Job> jobsWork() const;
    // Jobs for clients: neither presence cost carriers nor internal jobs.
    QList<Job> jobsWorkClient() const;
};
