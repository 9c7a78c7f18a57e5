// What the page does for the program: the functions of bridge.js. Colours are 0xRRGGBB.
#pragma once

#include <cstdint>

extern "C" {

/// From now on the page calls the entry points in web_page.cpp, handing `page` back to them.
void page_run(void* page);
void page_end();
double page_now();
int page_width(bool in_device_pixels);
int page_height(bool in_device_pixels);
void page_open(const char* address);

/// Null when there is no such text, or with `failed` set when storage is denied. The caller frees.
char* storage_read(const char* name, bool* failed);
bool storage_write(const char* name, const char* text);

void music_play(const char* name);
void music_pause();
void music_resume();
bool music_has_ended();
void sound_play(const char* name);

double text_advance(char32_t character);
void picture_fetch(const char* name);

void paint_begin(int width, int height, int top, int scale, bool offscreen, int background);
void paint_glow(const char* picture, const std::uint8_t* levels, int columns, int rows, int pitch,
                int one_particle);
void paint_box(double x0, double y0, double x1, double y1, double radius, int top, int bottom,
               double opacity, bool inset);
void paint_text(const char* text, double x, double baseline, int size, int color, double opacity);
void paint_picture(const char* name, int frame, int frames, double x0, double y0, double x1,
                   double y1, int tint, double opacity);
}
