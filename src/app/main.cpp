#include <cstdio>

#include "platform/log.h"

int main(int, char**) {
  platform::Log("atelier: starting");
  return 0;
}
