/*
 * Wraps the job list read from a job-list response's data element.
 */
#include "models/job_lists.h"

JobLists JobLists::fromXml(const pugi::xml_node &data) {
    return {JobList::fromXml(data)};
}
