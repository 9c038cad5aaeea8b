// Anchors the shared precompiled header of library code.
