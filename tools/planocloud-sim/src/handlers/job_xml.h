#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <string>

namespace planocloud {

namespace store {
class Database;
}

// What a job element carries besides the job's own fields.
struct JobView {
    std::int64_t userId = 0;   // whose schedule, person group and project membership is shown
    std::string day;           // the day the schedule information is for (yyyy-MM-dd)
    bool withScheduleInfo = true;
    bool withParts = false;
};

// Appends one `job` element for the job.
void writeJob(store::Database &db, pugi::xml_node parent, std::int64_t jobId, const JobView &view);

} // namespace planocloud
