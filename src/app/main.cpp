/*
 * Passes the command line to runApp, whose result becomes the exit code.
 */
#include "app/App.h"

int main(int argc, char** argv) {
    return pk::runApp(argc, argv);
}
