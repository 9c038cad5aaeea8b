/*
 * Turns an exception_ptr into a type name and a message, demangling the type name where the ABI
 * header exists.
 */
#include "observability/error_description.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#define BRANTEL_HAS_CXXABI 1
#endif

namespace {

QString typeName(const std::type_info &type) {
#ifdef BRANTEL_HAS_CXXABI
    int status = 0;
    // __cxa_demangle returns memory from malloc, which is released with free here; when demangling
    // fails, the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    if (status == 0 && demangled)
        return QString::fromUtf8(demangled.get());
#endif
    return QString::fromUtf8(type.name());
}

} // namespace

ErrorDescription describeError(std::exception_ptr error) {
    if (!error)
        return {QStringLiteral("unknown"), QString()};
    try {
        // Rethrown only to inspect it. std::exception is tried first, and typeid of the reference
        // gives its most derived type. Other thrown types, and a null pointer, give "unknown" with
        // no message.
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return {typeName(typeid(e)), QString::fromUtf8(e.what())};
    } catch (const QString &text) {
        return {QStringLiteral("QString"), text};
    } catch (const char *text) {
        return {QStringLiteral("const char*"), QString::fromUtf8(text)};
    } catch (...) {
        return {QStringLiteral("unknown"), QString()};
    }
}
