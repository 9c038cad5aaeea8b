#include "features/jobs/contact_opener.h"

const Provider<ContactOpener> contactOpenerProvider{"contactOpenerProvider", [](Ref &) { return ContactOpener(); }};
