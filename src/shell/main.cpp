/*
 * Runs the client inside the desktop runtime, whose result becomes the exit code.
 */
#include "runtime/host/Desktop.h"
#include "shell/StartClient.h"

int main(int argc, char** argv) {
  return rt::runDesktop(argc, argv, [] { kesra::startClient(); });
}
