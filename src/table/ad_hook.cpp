// The advertising controller as the table sees it; the table builds and runs without one.
#include "table/ad_hook.h"

#if __has_include("ads/ad_helper.h")
#include "ads/ad_helper.h"
#define FT_HAS_AD_HELPER 1
#endif

namespace ft {

bool adControllerExists() {
#ifdef FT_HAS_AD_HELPER
  return AdHelper::myInstance != nullptr;
#else
  return false;
#endif
}

void showAdInterstitial() {
#ifdef FT_HAS_AD_HELPER
  if (AdHelper::myInstance) AdHelper::myInstance->ShowInterstitial();
#endif
}

}  // namespace ft
