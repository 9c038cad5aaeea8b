/*
 * Provides the desktop launcher as the UrlLauncher through which addresses are opened.
 */
#include "data/url_launcher_provider.h"

#include "infrastructure/links/desktop_url_launcher.h"

const Provider<std::shared_ptr<UrlLauncher>> urlLauncherProvider{
    "urlLauncherProvider", [](Ref &) -> std::shared_ptr<UrlLauncher> { return std::make_shared<DesktopUrlLauncher>(); }};
