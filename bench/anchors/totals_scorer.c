/* A tight scorer of show totals, the anchor that `count --batch` is timed against.
 *
 *   totals-scorer [--crib] < hands.txt     one total per line of five cards ("error" for a bad line)
 *   totals-scorer --deal N SEED            N lines of five distinct random cards
 *   totals-scorer --all                    every four-card hand with each of its 48 starters
 *
 * Same notation and output as the game's batch count, with nothing but the arithmetic; lines are
 * read up to 255 bytes, which every hand in the notation fits. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { PACK = 52, HAND = 4, FIVE = 5, LINE_MAX_BYTES = 256 };

static const char* const RANK_NAMES[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
static const char SUIT_NAMES[4] = {'C', 'D', 'H', 'S'};

/* rank 1..13 and suit 0..3 packed as rank * 4 + suit; -1 for a bad word */
static int parse_card(const char* word, size_t len) {
  int rank;
  int suit;
  char s;
  char r;
  if (len < 2 || len > 3) return -1;
  s = word[len - 1] & (char)~0x20;
  switch (s) {
    case 'C': suit = 0; break;
    case 'D': suit = 1; break;
    case 'H': suit = 2; break;
    case 'S': suit = 3; break;
    default: return -1;
  }
  if (len == 3) {
    if (word[0] != '1' || word[1] != '0') return -1;
    return 10 * 4 + suit;
  }
  r = word[0];
  if (r >= '2' && r <= '9') {
    rank = r - '0';
  } else {
    switch (r & (char)~0x20) {
      case 'A': rank = 1; break;
      case 'T': rank = 10; break;
      case 'J': rank = 11; break;
      case 'Q': rank = 12; break;
      case 'K': rank = 13; break;
      default: return -1;
    }
  }
  return rank * 4 + suit;
}

static int total(const int* cards, int crib) {
  uint64_t ways = 1; /* nibble s: the groups adding up to s, never more than 10 */
  int of_rank[15] = {0};
  int points = 0;
  int i;
  int rank;
  int length = 0;
  int copies = 1;
  int suit;
  for (i = 0; i < FIVE; ++i) {
    const int r = cards[i] >> 2;
    const int v = r > 10 ? 10 : r;
    ways += ways << (4 * v);
    points += 2 * of_rank[r];
    ++of_rank[r];
  }
  points += 2 * (int)((ways >> 60) & 15);
  for (rank = 1; rank <= 14; ++rank) {
    if (of_rank[rank] > 0) {
      ++length;
      copies *= of_rank[rank];
    } else if (length >= 3) {
      points += length * copies;
      break;
    } else {
      length = 0;
      copies = 1;
    }
  }
  suit = cards[0] & 3;
  if ((cards[1] & 3) == suit && (cards[2] & 3) == suit && (cards[3] & 3) == suit) {
    if ((cards[4] & 3) == suit) {
      points += 5;
    } else if (!crib) {
      points += 4;
    }
  }
  for (i = 0; i < HAND; ++i) {
    if (cards[i] >> 2 == 11 && (cards[i] & 3) == (cards[4] & 3)) {
      ++points;
      break;
    }
  }
  return points;
}

/* one line into five cards; 0 for a bad line */
static int read_line(const char* line, int* cards) {
  int count = 0;
  const char* p = line;
  while (*p) {
    const char* start;
    int card;
    int j;
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
    if (!*p) break;
    start = p;
    while (*p && *p != ' ' && *p != '\t' && *p != '\r' && *p != '\n') ++p;
    card = parse_card(start, (size_t)(p - start));
    if (card < 0 || count == FIVE) return 0;
    for (j = 0; j < count; ++j) {
      if (cards[j] == card) return 0;
    }
    cards[count++] = card;
  }
  return count == FIVE;
}

static void print_card(int index, FILE* out) {
  fputs(RANK_NAMES[index % 13], out);
  fputc(SUIT_NAMES[index / 13], out);
}

static void print_hand(const int* hand, int starter, FILE* out) {
  int i;
  for (i = 0; i < HAND; ++i) {
    print_card(hand[i], out);
    fputc(' ', out);
  }
  print_card(starter, out);
  fputc('\n', out);
}

/* xorshift64*: a fixed stream for a seed on every machine */
static uint64_t next_random(uint64_t* state) {
  *state ^= *state >> 12;
  *state ^= *state << 25;
  *state ^= *state >> 27;
  return *state * 2685821657736338717ULL;
}

static int deal(long long lines, uint64_t seed) {
  uint64_t state = seed * 0x9E3779B97F4A7C15ULL + 1;
  long long n;
  for (n = 0; n < lines; ++n) {
    int pack[PACK];
    int i;
    for (i = 0; i < PACK; ++i) pack[i] = i;
    for (i = 0; i < FIVE; ++i) {
      const int j = i + (int)(next_random(&state) % (uint64_t)(PACK - i));
      const int t = pack[i];
      pack[i] = pack[j];
      pack[j] = t;
    }
    print_hand(pack, pack[HAND], stdout);
  }
  return 0;
}

static int all_hands(void) {
  int h[HAND];
  int s;
  for (h[0] = 0; h[0] < PACK; ++h[0]) {
    for (h[1] = h[0] + 1; h[1] < PACK; ++h[1]) {
      for (h[2] = h[1] + 1; h[2] < PACK; ++h[2]) {
        for (h[3] = h[2] + 1; h[3] < PACK; ++h[3]) {
          for (s = 0; s < PACK; ++s) {
            if (s != h[0] && s != h[1] && s != h[2] && s != h[3]) print_hand(h, s, stdout);
          }
        }
      }
    }
  }
  return 0;
}

static int score(int crib) {
  static char out[1 << 16];
  char line[LINE_MAX_BYTES];
  size_t used = 0;
  int status = 0;
  while (fgets(line, sizeof line, stdin)) {
    int cards[FIVE];
    if (used > sizeof out - 16) {
      fwrite(out, 1, used, stdout);
      used = 0;
    }
    if (read_line(line, cards)) {
      const int points = total(cards, crib);
      if (points >= 10) out[used++] = (char)('0' + points / 10);
      out[used++] = (char)('0' + points % 10);
      out[used++] = '\n';
    } else {
      memcpy(out + used, "error\n", 6);
      used += 6;
      status = 2;
    }
  }
  fwrite(out, 1, used, stdout);
  return status;
}

int main(int argc, char** argv) {
  if (argc == 4 && strcmp(argv[1], "--deal") == 0) return deal(atoll(argv[2]), strtoull(argv[3], NULL, 10));
  if (argc == 2 && strcmp(argv[1], "--all") == 0) return all_hands();
  if (argc == 1) return score(0);
  if (argc == 2 && strcmp(argv[1], "--crib") == 0) return score(1);
  fputs("usage: totals-scorer [--crib] < hands.txt | --deal N SEED | --all\n", stderr);
  return 2;
}
