#pragma once

// Fixed ids of the demo records that several parts of the seed refer to.
namespace planocloud::seed::ids {

inline constexpr const char *demoTenant = "demo";
inline constexpr const char *nordTenant = "nord";

// Users of the demo tenant; the client user id is the user id plus 1000.
inline constexpr int keller = 17;   // all three rights
inline constexpr int wagner = 18;   // time recording and service
inline constexpr int hoffmann = 19; // sales
inline constexpr int braun = 20;    // no rights
inline constexpr int yilmaz = 21;   // time recording and service
inline constexpr int nordmann = 40; // the other tenant's only user

// Jobs of the demo tenant.
inline constexpr int presencePlant = 101;
inline constexpr int presenceOffice = 102;
inline constexpr int internalTraining = 103;
inline constexpr int compressorService = 110;
inline constexpr int castingInspection = 111;
inline constexpr int fireProtection = 112;
inline constexpr int ventilationService = 113;
inline constexpr int weldingInspection = 114;
inline constexpr int closedJob = 115;
inline constexpr int gearboxCoverRework = 116;
inline constexpr int offerFramework = 201;
inline constexpr int offerSorting = 202;
inline constexpr int offerMaintenance = 203;
inline constexpr int nordPresence = 301;
inline constexpr int nordHeating = 302;

} // namespace planocloud::seed::ids
