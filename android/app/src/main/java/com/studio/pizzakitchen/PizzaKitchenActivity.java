package com.studio.pizzakitchen;

import org.libsdl.app.SDLActivity;

/**
 * The game's activity: SDL's, loading SDL itself and the game's library "main"
 * (libmain.so, whose SDL_main is the game). SDL_image, SDL_ttf, SDL_mixer and
 * SQLite are linked into libmain.so, so they are not loaded on their own.
 */
public class PizzaKitchenActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "main"};
    }

    @Override
    protected String getMainSharedObject() {
        return "libmain.so";
    }
}
