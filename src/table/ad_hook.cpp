// The advertising controller as the table sees it; the table builds and runs without one.
#include "table/ad_hook.h"

#include "ads/ad_helper.h"

namespace ft {

bool adControllerExists() { return AdHelper::myInstance != nullptr; }

void showAdInterstitial() {
  if (AdHelper::myInstance) AdHelper::myInstance->ShowInterstitial();
}

}  // namespace ft
