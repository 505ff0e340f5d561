// The advertising identifier forms and the start-up check of the three together.
#include "platform/ad_identifiers.h"

#include <gtest/gtest.h>

namespace ft {
namespace {

TEST(AdIdentifiers, ParsesTheTwoForms) {
  auto app = parseApplicationId("P7301946285:A1");
  ASSERT_TRUE(app);
  EXPECT_EQ(app->mPublisher, 7301946285u);
  EXPECT_EQ(app->mNumber, 1u);
  auto unit = parseUnitId("P123456:U9999999999");
  ASSERT_TRUE(unit);
  EXPECT_EQ(unit->mPublisher, 123456u);
  EXPECT_EQ(unit->mNumber, 9999999999u);
  auto longest = parseUnitId("P1234567890123456:U1");
  ASSERT_TRUE(longest);
  EXPECT_EQ(longest->mPublisher, 1234567890123456u);
}

TEST(AdIdentifiers, RejectsMalformedText) {
  const char* const bad[] = {
      "",                     // nothing
      "P",                    // no publisher
      "P12345:A1",            // publisher too short
      "P12345678901234567:A1",  // publisher too long
      "P0123456:A1",          // leading zero
      "P1234567:A0",          // number with a leading zero
      "P1234567:A",           // no number
      "P1234567:A12345678901",  // number too long
      "P1234567:U1",          // a unit where an application belongs
      "P1234567A1",           // no separator
      "p1234567:A1",          // lower-case kind
      "P1234567:A1 ",         // trailing blank
      " P1234567:A1",         // leading blank
      "P1234567:A-1",         // sign
      "P1234567:A1:A2",       // trailing parts
  };
  for (const char* text : bad) EXPECT_FALSE(parseApplicationId(text)) << '"' << text << '"';
  EXPECT_FALSE(parseUnitId("P1234567:A1"));
}

TEST(AdIdentifiers, CheckNamesTheFaultyIdentifier) {
  const AdIdentifiers good{"P7301946285:A1", "P7301946285:U101", "P7301946285:U102"};
  EXPECT_EQ(checkAdIdentifiers(good), "");

  struct Case {
    AdIdentifiers ids;
    const char* mentions;
  };
  const Case cases[] = {
      {{"P73019:A", good.mBannerUnit, good.mInterstitialUnit}, "malformed application identifier"},
      {{good.mApplication, "banner", good.mInterstitialUnit}, "malformed banner unit identifier"},
      {{good.mApplication, good.mBannerUnit, ""}, "malformed interstitial unit identifier"},
      {{good.mApplication, "P1111111:U101", good.mInterstitialUnit}, "another publisher"},
      {{good.mApplication, good.mBannerUnit, "P1111111:U102"}, "another publisher"},
      {{good.mApplication, good.mBannerUnit, good.mBannerUnit}, "share the unit identifier"},
  };
  for (const Case& c : cases) {
    std::string why = checkAdIdentifiers(c.ids);
    EXPECT_NE(why.find(c.mentions), std::string::npos) << why;
  }
}

TEST(AdIdentifiers, TheBuildDefaultsPassTheCheck) {
  EXPECT_EQ(checkAdIdentifiers(builtAdIdentifiers()), "");
}

}  // namespace
}  // namespace ft
