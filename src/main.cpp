// Entry point of the fifteen-two command.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::puts("usage: fifteen-two [--help]");
    return 0;
  }
  std::fputs("fifteen-two: the game window is not built yet\n", stderr);
  return 1;
}
