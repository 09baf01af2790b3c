// Zentally, a desktop calculator.
#include "app/startup.h"

int main(int argc, char** argv) { return RunCalculator(argc, argv); }
