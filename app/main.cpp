#include "app/startup.h"

int main(int argc, char* argv[]) { return helixia::RunHelixia(argc, argv); }
