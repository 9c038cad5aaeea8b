#pragma once

// The one entry of the stub engine's own dependency (stub_dependency.cpp).
extern "C" int BrantelStubDependencyAnswer(void);
