/* The yardstick of `./bench startup`: the least an SDL program does to show a
 * frame (a window, a renderer, one cleared frame presented), made the way the
 * game makes its own. With --idle it keeps presenting at the display's rate,
 * the yardstick of the game's idle CPU. Built by ./bench with the C compiler. */
#include <SDL.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char** argv) {
    int idle = argc > 1 && strcmp(argv[1], "--idle") == 0;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     1280, 720, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_PRESENTVSYNC) : NULL;
    if (!r) return 1;
    for (int running = 1, frames = 0; running; ++frames) {
        Uint32 start = SDL_GetTicks();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) running = 0;
        SDL_SetRenderDrawColor(r, 253, 243, 225, 255);
        SDL_RenderClear(r);
        SDL_RenderPresent(r);
        if (frames == 0) fputs("first frame presented\n", stderr);
        if (!idle) break;
        Uint32 spent = SDL_GetTicks() - start;
        if (spent < 16) SDL_Delay(16 - spent);
    }
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
