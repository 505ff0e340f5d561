/* The bare SDL window the game's start-up, memory and idle CPU are measured against.
 *
 *   bare-window [--size WxH] [--libraries] [--texture] [--stay | --vsync-loop]
 *
 * Opens a window like the game's (resizable, high density allowed, centred), a renderer
 * like the game's (accelerated with vsync, else software), clears it to the felt's green
 * and presents one frame, saying "first frame" on stderr. Then, by default, closes everything and exits: the start-up
 * anchor. --libraries also starts what the game starts besides: the audio device through
 * SDL_mixer at the game's format and SDL_ttf with a font (BARE_WINDOW_FONT names it), with
 * SDL_image loaded. --stay then waits
 * for SIGTERM or the window's close, sleeping in SDL_WaitEvent (memory); --vsync-loop
 * presents a frame at every vertical blank until then (the CPU of a loop that never sleeps).
 * --texture draws one opaque window-sized texture in each frame besides: the floor of any
 * program that shows a full-screen picture through the same renderer. */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { STAY_NONE = 0, STAY_IDLE = 1, STAY_VSYNC = 2 };

static SDL_Texture* picture = NULL;

static void present(SDL_Renderer* renderer) {
  SDL_SetRenderDrawColor(renderer, 13, 59, 32, 255);
  SDL_RenderClear(renderer);
  if (picture) SDL_RenderCopy(renderer, picture, NULL, NULL);
  SDL_RenderPresent(renderer);
}

/* A window-sized gradient, made the way the game makes its sprites: a surface, then a texture. */
static SDL_Texture* makePicture(SDL_Renderer* renderer) {
  int w = 0;
  int h = 0;
  int x;
  int y;
  SDL_Surface* s;
  SDL_Texture* t;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return NULL;
  for (y = 0; y < h; ++y) {
    Uint32* row = (Uint32*)((Uint8*)s->pixels + y * s->pitch);
    for (x = 0; x < w; ++x) row[x] = SDL_MapRGBA(s->format, 13, (Uint8)(40 + 60 * y / h), (Uint8)(20 + 40 * x / w), 255);
  }
  t = SDL_CreateTextureFromSurface(renderer, s);
  SDL_FreeSurface(s);
  return t;
}

int main(int argc, char** argv) {
  int width = 1280;
  int height = 720;
  int libraries = 0;
  int texture = 0;
  int stay = STAY_NONE;
  int i;
  SDL_Window* window;
  SDL_Renderer* renderer;
  TTF_Font* font = NULL;
  int audio = 0;
  for (i = 1; i < argc; ++i) {
    if (strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
      if (sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width < 1 || height < 1) {
        fputs("bare-window: --size takes WIDTHxHEIGHT\n", stderr);
        return 2;
      }
    } else if (strcmp(argv[i], "--libraries") == 0) {
      libraries = 1;
    } else if (strcmp(argv[i], "--texture") == 0) {
      texture = 1;
    } else if (strcmp(argv[i], "--stay") == 0) {
      stay = STAY_IDLE;
    } else if (strcmp(argv[i], "--vsync-loop") == 0) {
      stay = STAY_VSYNC;
    } else {
      fputs("usage: bare-window [--size WxH] [--libraries] [--texture] [--stay | --vsync-loop]\n", stderr);
      return 2;
    }
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    fprintf(stderr, "bare-window: %s\n", SDL_GetError());
    return 1;
  }
  window = SDL_CreateWindow("bare-window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    fprintf(stderr, "bare-window: %s\n", SDL_GetError());
    return 1;
  }
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    fprintf(stderr, "bare-window: %s\n", SDL_GetError());
    return 1;
  }
  if (libraries) {
    const char* fonts = getenv("BARE_WINDOW_FONT");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, NULL, 0) == 0) {
      Mix_AllocateChannels(1);
      audio = 1;
    }
    if (TTF_Init() == 0 && fonts) font = TTF_OpenFont(fonts, 32);
    if (IMG_Linked_Version() == NULL) return 1;
  }
  if (texture) picture = makePicture(renderer);
  present(renderer);
  fputs("first frame\n", stderr);
  fflush(stderr);
  if (stay != STAY_NONE) {
    int quit = 0;
    while (!quit) {
      SDL_Event e;
      if (stay == STAY_IDLE) {
        if (!SDL_WaitEvent(&e)) break;
        if (e.type == SDL_QUIT) quit = 1;
      } else {
        while (SDL_PollEvent(&e)) {
          if (e.type == SDL_QUIT) quit = 1;
        }
        present(renderer);
      }
    }
  }
  if (picture) SDL_DestroyTexture(picture);
  if (font) TTF_CloseFont(font);
  if (libraries) TTF_Quit();
  if (audio) Mix_CloseAudio();
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
