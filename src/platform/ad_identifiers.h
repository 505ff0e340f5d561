// The ads SDK's identifier forms, and the check the SDK makes of them at start.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ft {

// One advertising account: the application and its two ad units.
struct AdIdentifiers {
  std::string mApplication;
  std::string mBannerUnit;
  std::string mInterstitialUnit;
};

// An identifier split into the account's publisher number and its own number.
struct AdIdentifierParts {
  std::uint64_t mPublisher = 0;
  std::uint64_t mNumber = 0;
};

// "P<publisher>:A<application>", e.g. "P7301946285:A1".
std::optional<AdIdentifierParts> parseApplicationId(std::string_view text);
// "P<publisher>:U<unit>", e.g. "P7301946285:U101".
std::optional<AdIdentifierParts> parseUnitId(std::string_view text);

// Empty when the three identifiers are well formed and belong to one publisher; otherwise a
// sentence saying which one is wrong and why, fit for the log.
std::string checkAdIdentifiers(const AdIdentifiers& ids);

// The identifiers this build was configured with.
AdIdentifiers builtAdIdentifiers();

}  // namespace ft
