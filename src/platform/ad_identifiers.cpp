// Parsing and checking of advertising identifiers; the build's own identifiers.
#include "platform/ad_identifiers.h"

namespace ft {
namespace {

// Splits identifiers such as P7301946285:A1 into two numbers and tests whether three of them fit
// together. Both public parsers go through parseWithKind, which consumes its text from the front:
// the P, the publisher digits, the colon with the kind letter, then the number. checkAdIdentifiers
// parses all three before it compares any, and answers with the first failure it meets.
constexpr std::size_t PUBLISHER_MIN_DIGITS = 6;
constexpr std::size_t PUBLISHER_MAX_DIGITS = 16;
constexpr std::size_t NUMBER_MAX_DIGITS = 10;

// Reads a run of decimal digits with no leading zero, within the digit bounds, from the front.
std::optional<std::uint64_t> takeNumber(std::string_view& text, std::size_t minDigits,
                                        std::size_t maxDigits) {
  std::size_t n = 0;
  while (n < text.size() && text[n] >= '0' && text[n] <= '9') ++n;
  // Both callers ask for at least one digit, so the length tests ahead of text[0] make sure there
  // is a character to read. A lone 0 is refused too: numbers start at 1.
  if (n < minDigits || n > maxDigits || text[0] == '0') return std::nullopt;
  std::uint64_t value = 0;
  // At most 16 digits reach this sum, so it stays below 10^16 and cannot overflow 64 bits.
  for (std::size_t i = 0; i < n; ++i) value = value * 10 + static_cast<std::uint64_t>(text[i] - '0');
  text.remove_prefix(n);
  return value;
}

std::optional<AdIdentifierParts> parseWithKind(std::string_view text, char kind) {
  if (text.size() < 2 || text[0] != 'P') return std::nullopt;
  text.remove_prefix(1);
  auto publisher = takeNumber(text, PUBLISHER_MIN_DIGITS, PUBLISHER_MAX_DIGITS);
  if (!publisher || text.size() < 2 || text[0] != ':' || text[1] != kind) return std::nullopt;
  text.remove_prefix(2);
  auto number = takeNumber(text, 1, NUMBER_MAX_DIGITS);
  // Leftover text, even a single space, refuses the whole identifier: P7301946285:U101 passes, the
  // same with a trailing x does not.
  if (!number || !text.empty()) return std::nullopt;
  return AdIdentifierParts{*publisher, *number};
}

std::string quoted(std::string_view text) {
  // Built by append: g++ 12 at -O2 warns falsely (-Wrestrict) on "\"" + std::string(...).
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  out += text;
  out += '"';
  return out;
}

}  // namespace

std::optional<AdIdentifierParts> parseApplicationId(std::string_view text) {
  return parseWithKind(text, 'A');
}

std::optional<AdIdentifierParts> parseUnitId(std::string_view text) {
  return parseWithKind(text, 'U');
}

std::string checkAdIdentifiers(const AdIdentifiers& ids) {
  auto app = parseApplicationId(ids.mApplication);
  if (!app) {
    return "malformed application identifier " + quoted(ids.mApplication) +
           " (expected P<publisher>:A<number>)";
  }
  auto banner = parseUnitId(ids.mBannerUnit);
  if (!banner) {
    return "malformed banner unit identifier " + quoted(ids.mBannerUnit) +
           " (expected P<publisher>:U<number>)";
  }
  auto interstitial = parseUnitId(ids.mInterstitialUnit);
  if (!interstitial) {
    return "malformed interstitial unit identifier " + quoted(ids.mInterstitialUnit) +
           " (expected P<publisher>:U<number>)";
  }
  // All three have parsed by here, so the optionals can be dereferenced.
  if (banner->mPublisher != app->mPublisher) {
    return "banner unit identifier " + quoted(ids.mBannerUnit) +
           " belongs to another publisher than " + quoted(ids.mApplication);
  }
  if (interstitial->mPublisher != app->mPublisher) {
    return "interstitial unit identifier " + quoted(ids.mInterstitialUnit) +
           " belongs to another publisher than " + quoted(ids.mApplication);
  }
  // The publishers are equal by now and leading zeros were refused, so equal numbers mean
  // identical text, and quoting one of the two is enough.
  if (banner->mNumber == interstitial->mNumber) {
    return "banner and interstitial share the unit identifier " + quoted(ids.mBannerUnit);
  }
  return {};
}

// A build without the settings (none given to this file) runs without advertising.
#ifndef FT_AD_APPLICATION_ID
#define FT_AD_APPLICATION_ID ""
#endif
#ifndef FT_AD_BANNER_UNIT_ID
#define FT_AD_BANNER_UNIT_ID ""
#endif
#ifndef FT_AD_INTERSTITIAL_UNIT_ID
#define FT_AD_INTERSTITIAL_UNIT_ID ""
#endif

AdIdentifiers builtAdIdentifiers() {
  return {FT_AD_APPLICATION_ID, FT_AD_BANNER_UNIT_ID, FT_AD_INTERSTITIAL_UNIT_ID};
}

}  // namespace ft
