/*
 * Uses one provider, the other, then both, each time with a hardware change and its alerts, and
 * checks after shutdown that every library used was released once and has left the process. Three
 * rounds of this also cover loading a library again after it was unloaded.
 */
#include "Steady.h"

namespace support {
namespace {

bool isLoaded(const std::string& provider) {
    // RTLD_NOLOAD gives a handle only if the library is already loaded. That handle adds a
    // reference, which the temporary Library drops at once.
    return openLibrary(provider, RTLD_NOLOAD) != nullptr;
}

TEST(Reload, EachLibraryIsReleasedAndUnloadedAfterEveryUse) {
    const std::vector<std::vector<std::string>> selections{
        {storageProvider}, {baseProvider}, {baseProvider, storageProvider}};
    for (std::size_t round = 0; round < 3 * selections.size(); ++round) {
        SCOPED_TRACE(round);
        const auto& providers = selections[round % selections.size()];
        const LogCapture log;
        Rig rig(smallRack(), {.providers = providers});
        rig.indicationsOn();
        rig.hardware()["controllers"][0]["disks"][0]["status"] = "failed";
        addShelf(rig.hardware()["controllers"][0], 2);
        rig.pass();
        EXPECT_TRUE(consistent(rig));
        EXPECT_FALSE(rig.takeIndications().empty());
        EXPECT_TRUE(std::ranges::all_of(providers, isLoaded));

        rig.shutdown();
        for (const std::string& provider : providers) {
            EXPECT_EQ(log.count(provider + ": released after"), 1) << provider;
        }
        EXPECT_FALSE(isLoaded(storageProvider));
        EXPECT_FALSE(isLoaded(baseProvider));
    }
}

}  // namespace
}  // namespace support
