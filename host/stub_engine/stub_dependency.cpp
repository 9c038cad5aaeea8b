// A library the stub engine imports, deployed beside it in "data": the stub loads only when the
// host lets the app library's dependencies be found in the library's own folder.

extern "C" __declspec(dllexport) int BrantelStubDependencyAnswer(void) {
    return 42;
}
