/*
 * Any UTF-8 text, malformed or not, goes to mimeToAlign; only a crash or sanitizer report counts
 * as a failure.
 */
#include "fuzz_text.h"

#include "infrastructure/utils/rich_text_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    (void)mimeToAlign(fuzzText(data, size));
    return 0;
}
