/*
 * Supplies the app's SecureStore, over DeviceSecureStorage and the default known secrets.
 */
#include "infrastructure/storage/secure_store_provider.h"

#include "infrastructure/storage/device_secure_storage.h"

const Provider<std::shared_ptr<SecureStore>> secureStoreProvider{"secureStoreProvider", [](Ref &) {
    return std::make_shared<SecureStore>(std::make_shared<DeviceSecureStorage>());
}};
