// Wine accepts the frame attributes and ignores them, so the smoke test checks the calls
// themselves: this setter records each one and passes it on.

#include "frame_attribute.h"
#include "recorded_frame_attributes.h"

#include <dwmapi.h>

#include <cstdio>
#include <cstring>

namespace {

struct FrameAttributeCall {
    HWND window;
    DWORD attribute;
    DWORD value;
    DWORD size;
};

std::vector<FrameAttributeCall> calls;

} // namespace

HRESULT setFrameAttribute(HWND window, DWORD attribute, const void *value, DWORD size) {
    DWORD number = 0;
    std::memcpy(&number, value, size < sizeof number ? size : sizeof number);
    calls.push_back({window, attribute, number, size});
    return DwmSetWindowAttribute(window, attribute, value, size);
}

std::string recordedFrameAttributes(HWND window) {
    std::string text;
    for (const FrameAttributeCall &call : calls) {
        char entry[64];
        std::snprintf(entry, sizeof entry, "%s%lu=0x%lx/%lu%s", text.empty() ? "" : " ", call.attribute,
                      call.value, call.size, call.window == window ? "" : "@other");
        text += entry;
    }
    return text;
}

void clearRecordedFrameAttributes() { calls.clear(); }
