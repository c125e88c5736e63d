#pragma once
// The browser's side of the web front end: functions of tripeaks_library.js (linked with
// --js-library), called from C++. Lengths are pixels unless named otherwise; texts are
// UTF-8 and only read during the call.

#include <cstdint>

extern "C" {

// Rasters: offscreen canvases, by id. While a raster is begun, the painting calls draw on it.
/// An opaque raster (one whose painting covers all of it) has no alpha channel, so drawing it
/// replaces pixels without blending.
int tp_raster_begin(int width, int height, int opaque);
void tp_raster_end();
void tp_raster_free(int id);

// Painting on the begun raster: a path, then a paint, then fill, stroke or clip.
void tp_move_to(float x, float y);
void tp_line_to(float x, float y);
void tp_curve_to(float x1, float y1, float x2, float y2, float x, float y);
void tp_arc(float cx, float cy, float radius, float fromRadians, float toRadians,
            int counterClockwise);
void tp_close_path();
void tp_rect(float x, float y, float w, float h);
void tp_paint_solid(float r, float g, float b, float a);
void tp_paint_linear(float x0, float y0, float x1, float y1);
void tp_paint_radial(float cx, float cy, float radius);
void tp_paint_stop(float offset, float r, float g, float b, float a);
void tp_fill();
void tp_stroke(float width);
void tp_clip();
void tp_save();
void tp_restore();
void tp_translate(float dx, float dy);
void tp_rotate(float radiansClockwise);
void tp_scale(float sx, float sy);
/// One line of text in the current paint, its ink's left edge, centre or right edge
/// (align 0, 1, 2) at x.
void tp_text(const char* utf8, float x, float baseline, float size, int align, int bold);
/// Writes the ink width of the line and the font's ascent and line height at `size` to
/// out[0..2].
void tp_text_metrics(const char* utf8, float size, int bold, float* out);

// The screen: the page's canvas, which keeps its pixels from frame to frame.
int tp_canvas_width();
int tp_canvas_height();
/// Begins a frame that paints the pixel rectangle (x, y, w, h) again, over black: until the
/// next frame every drawing is cut to it.
void tp_frame_begin(int x, int y, int w, int h);
/// Draws raster `id` stretched over the rectangle (x, y, w, h) of the space that the
/// transform (a, b, c, d, e, f) maps to pixels (canvas order), at `alpha`, darkened to
/// `brightness` (1: as painted). Returns 1 when something stood in for the copy at that
/// size that later frames draw (see tp_frame_begin: paint it again then).
int tp_draw_raster(int id, float a, float b, float c, float d, float e, float f, float x, float y,
                    float w, float h, float alpha, float brightness);
/// Fills the same kind of rectangle with a plain colour.
void tp_fill_quad(float a, float b, float c, float d, float e, float f, float x, float y, float w,
                  float h, float r, float g, float bl, float alpha);
/// Limits drawing to a pixel rectangle until the next clip call; tp_clip_none lifts it.
void tp_clip_rect(float x, float y, float w, float h);
void tp_clip_none();

// Sound through Web Audio: buffers by id, numbered sources.
int tp_audio_rate();
int tp_audio_buffer(const std::int16_t* samples, int count, int rate);
void tp_audio_play(int source, int buffer, int loop);
void tp_audio_one_shot(int source, int buffer);
void tp_audio_stop(int source);
void tp_audio_pause(int source);
void tp_audio_resume(int source);
void tp_audio_gain(int source, float gain);
int tp_audio_playing(int source);

// The frame loop: the game's tp_animation_frame runs at the next animation frame after
// `seconds` (0: the next one; infinity: none until asked again). One wake-up waits at a time:
// each call replaces a timer still waiting, never an animation frame already asked for.
void tp_wake_in(double seconds);

// The page and the device.
double tp_now_seconds();
void tp_mark(const char* name);
void tp_sync_storage();
/// Asks the browser to lock the screen in portrait (1) or landscape (0).
void tp_request_orientation(int portrait);
/// The lock: 0 none (refused, lost or never asked for), 1 asked for, 2 held.
int tp_orientation_lock();
int tp_online();
// Today in the browser's time zone, as year * 10000 + month * 100 + day.
int tp_local_date();
void tp_open_url(const char* url);
void tp_ended();

// The accessible layer over the canvas (page/index.html): the live region's latest text,
// and the targets as buttons, a JSON object {"revision": n, "targets": [[label, left,
// bottom, width, height]...]} in canvas pixels from the bottom-left corner.
void tp_announce(const char* utf8);
void tp_access_targets(const char* json);
}
