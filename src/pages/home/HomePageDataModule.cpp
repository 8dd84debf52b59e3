/*
 * Reads and writes the promotion's show count, click count and id directly through SafePrefs,
 * keeping no copy in memory; the key names must stay as they are, or values already stored are no
 * longer found.
 */
#include "pages/home/HomePageDataModule.h"

#include "persistence/SafePrefs.h"

namespace game {

int32_t HomePageDataModule::GetShowCount() { return SafePrefs::GetInt("ShowHomePageIconCount", 0); }
void HomePageDataModule::SetShowCount(int32_t count) { SafePrefs::SetInt("ShowHomePageIconCount", count); }
int32_t HomePageDataModule::GetClickCount() { return SafePrefs::GetInt("ClickHomePageIconCount", 0); }
void HomePageDataModule::SetClickCount(int32_t count) { SafePrefs::SetInt("ClickHomePageIconCount", count); }
std::string HomePageDataModule::GetCurrentId() { return SafePrefs::GetString("CurrentHomePageID"); }
void HomePageDataModule::SetCurrentId(const std::string& id) { SafePrefs::SetString("CurrentHomePageID", id); }

}  // namespace game
