// Start-up, message loop and shutdown (placeholder until the application shell lands).
#include "platform/app.h"

int main(int argc, char** argv) {
  plat::InitWindowSystem(argc, argv);
  return 0;
}
