/*
 * Runs the app, hands its status to gameEnded, then returns it.
 */
#include "app/App.h"
#include "app/MainLoop.h"

int main(int argc, char** argv) {
    const int status = pk::runApp(argc, argv);
    pk::gameEnded(status);
    return status;
}
