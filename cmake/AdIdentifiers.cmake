# Advertising identifiers: settings of the build, checked by the ads SDK when the game starts.
# Form: application "P<publisher>:A<application>", units "P<publisher>:U<unit>"; the publisher
# number has 6 to 16 digits, the others 1 to 10, none with a leading zero. A malformed value does
# not fail the build: the game logs why and runs without advertising.
set(FT_AD_APPLICATION_ID "P7301946285:A1" CACHE STRING "Advertising application identifier")
set(FT_AD_BANNER_UNIT_ID "P7301946285:U101" CACHE STRING "Advertising banner unit identifier")
set(FT_AD_INTERSTITIAL_UNIT_ID "P7301946285:U102" CACHE STRING
    "Advertising interstitial unit identifier")

# Each value becomes a C string literal, whatever characters it holds, so a bad value reaches the
# SDK's check instead of breaking the build.
set(_ft_ad_definitions "")
foreach(_ft_ad_name FT_AD_APPLICATION_ID FT_AD_BANNER_UNIT_ID FT_AD_INTERSTITIAL_UNIT_ID)
  set(_ft_ad_value "${${_ft_ad_name}}")
  string(REPLACE "\\" "\\\\" _ft_ad_value "${_ft_ad_value}")
  string(REPLACE "\"" "\\\"" _ft_ad_value "${_ft_ad_value}")
  string(REPLACE ";" "\\;" _ft_ad_value "${_ft_ad_value}")
  list(APPEND _ft_ad_definitions "${_ft_ad_name}=\"${_ft_ad_value}\"")
endforeach()
# Only the file that reads them sees them, so a new identifier rebuilds one file.
set_source_files_properties("${CMAKE_CURRENT_SOURCE_DIR}/src/platform/ad_identifiers.cpp"
  PROPERTIES COMPILE_DEFINITIONS "${_ft_ad_definitions}")
