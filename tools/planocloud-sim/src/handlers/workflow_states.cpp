/*
 * Maps numeric workflow states of jobs, offers, opportunities and contacts to fixed German display
 * names. Each function builds its static table once, on the first call. Any state not in a table
 * yields an empty string, and writeOpportunities uses that as the cue to fall back to the stored
 * state name.
 */
#include "handlers/workflow_states.h"

#include <map>

namespace planocloud::workflow {

namespace {

// Returns the name for state, or an empty string when the table lacks it. The empty string is
// never stored as a name, so callers can test for it.
std::string lookup(const std::map<std::int64_t, std::string> &names, std::int64_t state) {
    const auto found = names.find(state);
    return found == names.end() ? std::string() : found->second;
}

} // namespace

std::string jobStateName(std::int64_t state) {
    // The job states are not contiguous, so a value such as 60 has no name.
    static const std::map<std::int64_t, std::string> names = {
        {0, "In Vorbereitung"},          {50, "In Prüfung durch Region"}, {70, "Erfordert Bestätigung durch N.L."},
        {90, "Freigegeben durch Region"}, {100, "Freigegeben für Start"}, {200, "Abgesagt"},
    };
    return lookup(names, state);
}

std::string offerStateName(std::int64_t state) {
    // Offer state 10 is the state in which setOfferRequest creates new offers.
    static const std::map<std::int64_t, std::string> names = {
        {0, "Angebot (offen)"},       {10, "Angebot zur Prüfung"},
        {20, "Angebot (gestrichen)"}, {30, "Angebot (angenommen)"},
        {31, "Angebot (angenommen, keine Fortführung)"},
    };
    return lookup(names, state);
}

std::string opportunityStateName(std::int64_t state) {
    static const std::map<std::int64_t, std::string> names = {
        {0, "Aktive Verkaufschance"},  {10, "Verkaufschance abgelehnt"},
        {20, "Gewonnene VK Chance"},   {21, "Gewonnene VK Chance (keine Fortführung)"},
        {30, "Verlorene VK Chance"},
    };
    return lookup(names, state);
}

std::string contactStateName(std::int64_t state) {
    static const std::map<std::int64_t, std::string> names = {
        {0, "Allgemeiner Kontakte"}, {10, "Lead"},       {11, "Lead (disqualfiziert)"}, {12, "Lead (wartet)"},
        {20, "Interessent"},         {21, "Interessent (wartet)"}, {22, "Interessent (disqualifiziert)"},
        {30, "Kunde"},               {31, "Kunde (gesperrt)"},
    };
    return lookup(names, state);
}

} // namespace planocloud::workflow
