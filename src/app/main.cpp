// The game's entry. SDL_main.h renames it where SDL starts the program itself:
// on Android, SDL's activity loads libmain.so and calls SDL_main. On the desktop
// it is the program's own main.
#include "app/App.h"
#include "app/MainLoop.h"

#include <SDL_main.h>

int main(int argc, char** argv) {
    const int status = pk::runApp(argc, argv);
    pk::gameEnded(status);
    return status;
}
