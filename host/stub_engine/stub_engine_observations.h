/* What the stub engine saw of its host, for the smoke test that runs the host with it. */
#pragma once

#include "engine.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A message the stub consumes when the host offers it, answering with the result below. */
#define BRANTEL_STUB_CONSUMED_MESSAGE 0xBEEF
#define BRANTEL_STUB_CONSUMED_RESULT 0x5EED

typedef struct BrantelStubObservations {
    int enginesCreated;
    int enginesDestroyed;
    int framesRendered;
    int messagesOffered;
    int fontReloads;
    /* "1" for every minimised call, "0" for every restored one, in order. */
    char minimizedCalls[32];
    /* "registrar:<name>" and "plugin:<name>", space-separated, in order. */
    char registrations[512];
} BrantelStubObservations;

BRANTEL_ENGINE_API const BrantelStubObservations *BrantelStubGetObservations(void);
typedef const BrantelStubObservations *(*BrantelStubGetObservationsFunction)(void);

#ifdef __cplusplus
}
#endif
