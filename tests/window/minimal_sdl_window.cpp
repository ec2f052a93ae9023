// minimal_sdl_window: the least an SDL2 program does to show a picture, for
// scripts/measure_window_startup.sh to measure the game's window against. It opens a
// window named like the game's, at the game's default size, with the same software
// renderer, fills it with the title frame's brown and waits to be closed.
#include <SDL.h>

int main(int, char**)
{
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Nalle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 720, 0);
    if (!window) return 1;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return 1;
    for (bool open = true; open;) {
        SDL_SetRenderDrawColor(renderer, 0xAA, 0x55, 0x00, 0xFF);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        SDL_Event event;
        if (SDL_WaitEvent(&event) && event.type == SDL_QUIT) open = false;
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
