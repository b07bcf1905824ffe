/* The yardstick of `./bench frames`: a bare SDL loop at the game's window size
 * (1280 x 720) that clears and presents 600 frames as fast as it can, writing
 * the game's --frame-log lines ("time update draw present", update always 0).
 *   bare-frames FILE    Built by ./bench with the C compiler. */
#include <SDL.h>
#include <stdio.h>

static double ms(Uint64 a, Uint64 b) {
    return (double)(b - a) * 1000.0 / (double)SDL_GetPerformanceFrequency();
}

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    FILE* out = fopen(argv[1], "w");
    if (!out) return 2;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     1280, 720, 0);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, 0) : NULL;
    if (!r) return 1;
    fputs("# time_s update_ms draw_ms present_ms\n", out);
    Uint64 start = SDL_GetPerformanceCounter();
    for (int frame = 0; frame < 600; ++frame) {
        Uint64 t0 = SDL_GetPerformanceCounter();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(r, 253, 243, 225, 255);
        SDL_RenderClear(r);
        Uint64 t1 = SDL_GetPerformanceCounter();
        SDL_RenderPresent(r);
        Uint64 t2 = SDL_GetPerformanceCounter();
        fprintf(out, "%.4f 0.000 %.3f %.3f\n", ms(start, t0) / 1000, ms(t0, t1), ms(t1, t2));
    }
    fclose(out);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
