// The window back end's services on a software renderer: sprites, text, sound, asset search.
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/sdl/asset_paths.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/sprite_cache.h"
#include "platform/sdl/text_renderer.h"

namespace ft {
namespace {

// The folder is fixed at build time by a macro, so the art and font tests read their files without
// going through findProgramAssets, which has a test of its own at the end.
const std::filesystem::path ASSETS(FT_SOURCE_ASSETS_DIR);

// Gives each test a fresh 64 x 64 RGBA surface and a software renderer that draws into it, so no
// window is needed and a test can read the drawn pixels straight from mSurface. Caches are locals
// of the test body, so they are gone before TearDown destroys the renderer their textures belong
// to.
class SoftwareTarget : public testing::Test {
 protected:
  void SetUp() override {
    mSurface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    mRenderer = SDL_CreateSoftwareRenderer(mSurface);
    // This check covers the surface too: SDL makes no software renderer from a null surface.
    ASSERT_NE(mRenderer, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    // The renderer goes first because it still refers to the surface. TearDown also runs when the
    // assertion in SetUp fails, which is why both pointers start as null.
    SDL_DestroyRenderer(mRenderer);
    SDL_FreeSurface(mSurface);
  }
  SDL_Surface* mSurface = nullptr;
  SDL_Renderer* mRenderer = nullptr;
};

using SpriteCacheTest = SoftwareTarget;
using TextRendererTest = SoftwareTarget;

TEST_F(SpriteCacheTest, RasterizesOncePerSizeAndAgainAfterClear) {
  SpriteCache cache(mRenderer, ASSETS / "art");
  SDL_Texture* a = cache.texture("card-back", 250, 350);
  ASSERT_NE(a, nullptr);
  int w = 0, h = 0;
  SDL_QueryTexture(a, nullptr, nullptr, &w, &h);
  EXPECT_GE(w, 250);
  EXPECT_GE(h, 350);
  // Sizes round up to whole pixels, so 249.5 x 349.2 becomes 250 x 350 and finds the first raster.
  EXPECT_EQ(cache.texture("card-back", 249.5f, 349.2f), a) << "a near size reuses the raster";
  EXPECT_EQ(cache.rasterizations(), 1u);
  EXPECT_NE(cache.texture("card-back", 500, 700), a) << "double density gets its own raster";
  EXPECT_EQ(cache.rasterizations(), 2u);
  cache.clear();
  EXPECT_EQ(cache.cachedTextures(), 0u);
  // Clearing destroyed the texture behind a, so the new pointer is checked only against null: it
  // could have the same address. The raster count survives the clear and goes on from 2 to 3.
  EXPECT_NE(cache.texture("card-back", 250, 350), nullptr);
  EXPECT_EQ(cache.rasterizations(), 3u);
}

TEST_F(SpriteCacheTest, ExactSizesFirstThenRoundedStepsForAScaleTween) {
  SpriteCache cache(mRenderer, ASSETS / "art");
  auto widthOf = [](SDL_Texture* t) {
    int w = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, nullptr);
    return w;
  };
  EXPECT_EQ(widthOf(cache.texture("Heart", 100, 100)), 100) << "drawn 1:1, crisp";
  for (int px = 101; px <= 105; ++px) cache.texture("Heart", static_cast<float>(px), static_cast<float>(px));
  // Size 100 and the five sizes from 101 to 105 are each rasterized exactly, which makes six.
  EXPECT_EQ(cache.rasterizations(), 6u);
  // A tween through many more sizes now reuses rounded rasters.
  for (int px = 106; px <= 130; ++px) cache.texture("Heart", static_cast<float>(px), static_cast<float>(px));
  // The 25 sizes from 106 to 130 may add at most four rasters.
  EXPECT_LE(cache.rasterizations(), 10u);
  // Heart has used up its exact sizes by now, so its raster may be larger than 117 but never
  // smaller, which would blur when stretched.
  EXPECT_GE(widthOf(cache.texture("Heart", 117, 117)), 117);
  EXPECT_EQ(widthOf(cache.texture("Spade", 117, 117)), 117) << "each sprite has its own exact sizes";
}

TEST_F(SpriteCacheTest, MissingOrZeroSizedSpritesDrawNothing) {
  SpriteCache cache(mRenderer, ASSETS / "art");
  EXPECT_EQ(cache.texture("no-such-sprite", 100, 100), nullptr);
  EXPECT_FALSE(cache.exists("no-such-sprite"));
  EXPECT_TRUE(cache.exists("Heart"));
  // Rounding up would turn 0.2 into 1 pixel, so such a sliver has to be turned away before the
  // rounding.
  EXPECT_EQ(cache.texture("Heart", 0.2f, 100), nullptr);  // a card edge-on in a flip
  EXPECT_EQ(cache.rasterizations(), 0u);
}

TEST_F(SpriteCacheTest, OpaqueRastersAreCopiedAndTheRestBlended) {
  SpriteCache cache(mRenderer, ASSETS / "art");
  struct Case {
    const char* sprite;
    float width, height;
    SDL_BlendMode mode;
  };
  // Plain copying ignores alpha, so it suits only a raster whose every pixel is opaque. The
  // backdrop shows that filling the rectangle is not enough.
  const Case cases[] = {
      {"table-felt", 480, 270, SDL_BLENDMODE_NONE},      // fills its whole rectangle
      {"dialog-backdrop", 480, 270, SDL_BLENDMODE_BLEND}, // even, but see-through
      {"card-face", 125, 175, SDL_BLENDMODE_BLEND},       // rounded corners
      {"Heart", 40, 40, SDL_BLENDMODE_BLEND},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    SDL_Texture* tex = cache.texture(c.sprite, c.width, c.height);
    ASSERT_NE(tex, nullptr);
    // Starts at a value no case expects, so a failed query cannot pass.
    SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
    SDL_GetTextureBlendMode(tex, &mode);
    EXPECT_EQ(mode, c.mode);
  }
}

TEST_F(SpriteCacheTest, DropUnusedKeepsOnlyWhatWasAskedForSinceTheTally) {
  SpriteCache cache(mRenderer, ASSETS / "art");
  SDL_Texture* felt = cache.texture("table-felt", 480, 270);
  cache.texture("title-background", 480, 270);
  cache.texture("card-back", 125, 175);
  // From here each texture asked for is marked as used. The felt and the 250 x 350 card back get
  // marked; the title background and the 125 x 175 card back do not, so two of the four textures
  // survive the drop.
  cache.startTally();
  EXPECT_EQ(cache.texture("table-felt", 480, 270), felt);
  cache.texture("card-back", 250, 350);  // a new size is asked for too
  const std::size_t clears = cache.clears();
  cache.dropUnused();
  EXPECT_EQ(cache.cachedTextures(), 2u);
  // Whoever keeps a raw texture pointer cannot tell by its address that it went stale, so the
  // count of clears must rise on a partial drop too.
  EXPECT_GT(cache.clears(), clears) << "what was dropped may come back at the same address";
  EXPECT_EQ(cache.texture("table-felt", 480, 270), felt);
  const std::size_t before = cache.rasterizations();
  cache.texture("title-background", 480, 270);
  EXPECT_EQ(cache.rasterizations(), before + 1) << "a dropped sprite is rasterized again";
  // Dropping does not restart the tally: the felt, the large card back and the title background
  // all still count as used, so all three stay.
  cache.dropUnused();  // every texture was asked for since the tally was last started
  EXPECT_EQ(cache.cachedTextures(), 3u);
}

TEST_F(SpriteCacheTest, RastersMadeAheadAreTakenInsteadOfRasterizing) {
  // The sizes a new cache makes: a sprite asked twice at one size once, its first sizes exact.
  const auto plan = SpriteCache::firstRasters({{"card-back", 99.6f, 139.2f},
                                               {"card-back", 99.9f, 139.9f},
                                               {"table-felt", 481, 271},
                                               {"no-such-sprite", 10, 10},
                                               {"unmute", 0.2f, 40}});
  // Five requests become three: both card backs round up to 100 x 140 and merge, and the 0.2 wide
  // sprite is left out. The missing sprite stays in the plan, since firstRasters is given no
  // folder to look in.
  ASSERT_EQ(plan.size(), 3u);
  EXPECT_EQ(plan[0].mName, "card-back");
  EXPECT_EQ(plan[0].mWidth, 100);
  EXPECT_EQ(plan[0].mHeight, 140);
  EXPECT_EQ(plan[1].mWidth, 481);
  SpriteCache cache(mRenderer, ASSETS / "art");
  SpriteCache fresh(mRenderer, ASSETS / "art");
  cache.adoptPrefetch(std::make_unique<SpritePrefetch>(ASSETS / "art", plan));
  SDL_Texture* back = cache.texture("card-back", 99.6f, 139.2f);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(cache.prefetched(), 1u);
  EXPECT_EQ(cache.texture("no-such-sprite", 10, 10), nullptr) << "a missing sprite stays missing";
  cache.texture("card-back", 50, 70);  // not made ahead: rasterized as ever
  EXPECT_EQ(cache.prefetched(), 1u);
  cache.finishPrefetch();  // the felt was never asked for: let go unused
  EXPECT_EQ(cache.prefetched(), 1u);
  // With the prefetch finished, the felt is rasterized on the spot, so the prefetched count stays
  // at 1.
  EXPECT_NE(cache.texture("table-felt", 481, 271), nullptr);
  EXPECT_EQ(cache.prefetched(), 1u);
  // The same pixels as rasterizing on the spot.
  auto pixels = [&](SDL_Texture* t) {
    // A null target sends drawing to mSurface. Clearing to opaque black first gives both textures
    // the same background, and each is scaled to fill the surface.
    SDL_SetRenderTarget(mRenderer, nullptr);
    SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
    SDL_RenderClear(mRenderer);
    SDL_RenderCopy(mRenderer, t, nullptr, nullptr);
    const auto* p = static_cast<const std::uint32_t*>(mSurface->pixels);
    // A row is 64 x 4 = 256 bytes with no padding, so the pixels can be read as one run. The copy
    // matters because the next call draws over the same surface.
    return std::vector<std::uint32_t>(p, p + mSurface->w * mSurface->h);
  };
  EXPECT_EQ(pixels(back), pixels(fresh.texture("card-back", 99.6f, 139.2f)));
}

TEST(SpriteCacheBucket, NeverSmallerAndAtMostAnEighthLarger) {
  for (float px : {1.0f, 7.3f, 16.0f, 17.0f, 100.0f, 245.0f, 250.0f, 999.0f, 1920.0f, 3840.0f}) {
    const int b = SpriteCache::bucket(px);
    EXPECT_GE(b, px) << px;
    // The extra pixel leaves room for rounding at small sizes: 7.3 may become 8 or 9, as the limit
    // is about 9.2.
    EXPECT_LE(b, px * 1.125f + 1) << px;
  }
  EXPECT_EQ(SpriteCache::bucket(245), SpriteCache::bucket(250)) << "nearby sizes share a raster";
  // Sizes are capped at 4096, so the rule of never being smaller holds only up to there.
  EXPECT_EQ(SpriteCache::bucket(100000), 4096);
}

TEST_F(TextRendererTest, MeasuresWithTheRealFont) {
  TextRenderer text(mRenderer, ASSETS / "fonts");
  ASSERT_TRUE(text.isReady());
  const TextSize one = text.measure("1", 40, false);
  const TextSize ten = text.measure("10", 40, false);
  const TextSize tenBold = text.measure("10", 40, true);
  const TextSize twoLines = text.measure("Your Hand\nScore", 40, false);
  const TextSize big = text.measure("10", 80, false);
  EXPECT_GT(one.width, 10);
  EXPECT_GT(ten.width, one.width * 1.8f);
  EXPECT_GT(tenBold.width, ten.width);
  EXPECT_NEAR(ten.height, 40 * 1.16f, 4) << "DejaVu's line is about 1.16 em";
  EXPECT_GT(twoLines.height, ten.height * 1.8f);
  // A text of several lines is as wide as its widest line, not as all of them together.
  EXPECT_LT(twoLines.width, text.measure("Your Hand Score", 40, false).width);
  EXPECT_NEAR(big.width, ten.width * 2, 3);
  EXPECT_EQ(text.measure("", 40, false).width, 0);
}

TEST_F(TextRendererTest, RendersOncePerTextAndSize) {
  TextRenderer text(mRenderer, ASSETS / "fonts");
  const auto a = text.render("PAIR", 30, true);
  ASSERT_NE(a.mTexture, nullptr);
  // Layout relies on measure and drawing on render, so the two must agree to within a pixel.
  EXPECT_NEAR(a.mWidth, text.measure("PAIR", 30, true).width, 1);
  EXPECT_EQ(text.render("PAIR", 30, true).mTexture, a.mTexture);
  EXPECT_NE(text.render("PAIR", 60, true).mTexture, a.mTexture);
  EXPECT_EQ(text.render("", 30, true).mTexture, nullptr);
  // Only the two sizes of PAIR are held; measuring and the empty text add no entry.
  EXPECT_EQ(text.cachedTextures(), 2u);
}

TEST_F(TextRendererTest, EachColourHasItsOwnTextureAndAlphaPlaysNoPart) {
  TextRenderer text(mRenderer, ASSETS / "fonts");
  const auto red = text.render("GO", 30, true, SDL_Color{201, 0, 15, 255});
  ASSERT_NE(red.mTexture, nullptr);
  EXPECT_EQ(text.render("GO", 30, true, SDL_Color{201, 0, 15, 40}).mTexture, red.mTexture);
  EXPECT_NE(text.render("GO", 30, true, SDL_Color{201, 0, 16, 255}).mTexture, red.mTexture);
  EXPECT_NE(text.render("GO", 30, true).mTexture, red.mTexture) << "white";
  // Drawn untinted: the colour is in the pixels.
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetTextureColorMod(red.mTexture, &r, &g, &b);
  // Each channel is at most 255, so this sum is reached only when all three are 255, meaning no
  // tint.
  EXPECT_EQ(r + g + b, 3 * 255);
}

TEST_F(TextRendererTest, DropUndrawnKeepsTheCurrentFramesTexts) {
  TextRenderer text(mRenderer, ASSETS / "fonts");
  text.render("PLAY", 30, true);
  text.render("TUTORIAL", 30, true);
  // Ending the frame makes PLAY and TUTORIAL texts of an earlier frame. GO is rendered after it
  // and so is the only one kept.
  text.endFrame();
  const auto go = text.render("GO", 30, true);
  text.dropUndrawn();
  EXPECT_EQ(text.cachedTextures(), 1u);
  EXPECT_EQ(text.render("GO", 30, true).mTexture, go.mTexture);
}

TEST_F(TextRendererTest, WithoutFontsMeasuresZeroAndDrawsNothing) {
  TextRenderer text(mRenderer, "/nonexistent");
  EXPECT_FALSE(text.isReady());
  EXPECT_EQ(text.measure("10", 40, false).width, 0);
  EXPECT_EQ(text.render("10", 40, false).mTexture, nullptr);
}

TEST(MixerAudio, TakesTheNineClipsAndIgnoresUnknownSlots) {
  // CTest runs this with the dummy audio driver, which opens like a real device.
  MixerAudio audio;
  if (!audio.isOpen()) GTEST_SKIP() << "no audio driver at all";
  audio.setClips(synthesizeAllClips());
  EXPECT_EQ(audio.clipCount(), 9u);
  audio.playSlot(0);
  audio.playSlot(8);
  audio.playSlot(-1);
  audio.playSlot(9);
  // Slots -1 and 9 lie just outside the valid range 0 to 8 and are not counted.
  EXPECT_EQ(audio.playCount(), 2u);
  // Players name their clips; names that are not synthesized stay silent.
  const int channel = audio.openChannel();
  audio.play(channel, "victory");
  audio.play(channel, "no-such-clip");
  EXPECT_EQ(audio.playCount(), 3u);
  audio.stop(channel);
}

TEST(MixerAudio, AClipMakerIsAskedOnceASlotAtItsFirstPlay) {
  MixerAudio audio;
  if (!audio.isOpen()) GTEST_SKIP() << "no audio driver at all";
  std::vector<int> asked;
  audio.setClipMaker(SYNTH_SLOT_COUNT, [&](int slot) {
    asked.push_back(slot);
    return slot == 2 ? PcmClip{} : synthesizeClip(slot);  // slot 2 comes out empty
  });
  // The count covers the slots the maker can fill, before any clip exists.
  EXPECT_EQ(audio.clipCount(), 9u);
  EXPECT_TRUE(asked.empty()) << "nothing is made before it plays";
  for (int slot : {8, 8, 2, 2, 6, -1, 9, 8}) audio.playSlot(slot);
  // The empty result for slot 2 is remembered as well, so its second play does not ask the maker
  // again.
  EXPECT_EQ(asked, (std::vector<int>{8, 2, 6}));
  EXPECT_EQ(audio.playCount(), 4u) << "three plays of 8 and one of 6; the empty clip is silent";
  audio.setClips(synthesizeAllClips());  // clips given outright replace the maker
  audio.playSlot(5);
  EXPECT_EQ(asked.size(), 3u);
  EXPECT_EQ(audio.playCount(), 5u);
}

TEST(MixerAudio, APlayedClipReachesTheDevice) {
  // SDL's disk driver writes the mix to a file: the clip must arrive there, not silence.
  const auto file = std::filesystem::temp_directory_path() / ("ft-mix-" + std::to_string(::getpid()) + ".raw");
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // The text is copied because setenv may invalidate the pointer from getenv. Later, before only
  // tells whether the variable was set at all.
  const std::string saved = before ? before : "";
  // SDL reads these variables when audio starts, so they must be set before the MixerAudio is
  // made.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  {
    // The inner block ends the MixerAudio before the environment is put back and the file is read.
    MixerAudio audio;
    ASSERT_TRUE(audio.isOpen());
    audio.setClips(synthesizeAllClips());
    audio.play(audio.openChannel(), "point-score");
    SDL_Delay(250);  // the disk driver mixes in real time
  }
  if (before) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");
  std::ifstream in(file, std::ios::binary);
  // The extra parentheses keep this from being parsed as a function declaration.
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(file);
  ASSERT_GT(bytes.size(), 4000u);
  int loudest = 0;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    // Joins two bytes into a signed sample, low byte first. The low byte goes through unsigned
    // char so that its sign cannot overwrite the high byte: F0 D8 gives -10000, whose loudness is
    // 10000.
    const int v = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) | (bytes[i + 1] << 8));
    loudest = std::max(loudest, std::abs(v));
  }
  EXPECT_GT(loudest, 10000) << "the chime's peak reached the device";
}

TEST(AssetPaths, TheProgramFindsTheSourceAssets) {
  const auto found = findProgramAssets();
  ASSERT_FALSE(found.empty());
  EXPECT_TRUE(std::filesystem::exists(found / "art" / "card-back.svg"));
  EXPECT_EQ(layoutsDir(), found / "layouts") << "layouts come from the same folder as the art";
}

}  // namespace
}  // namespace ft
