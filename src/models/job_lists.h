#pragma once

#include "models/job_list.h"

#include <pugixml.hpp>

// The answer to a job-list request. Its `joblistfuture` part is not used.
struct JobLists {
    JobList jobList;

    static JobLists fromXml(const pugi::xml_node &data);
};
