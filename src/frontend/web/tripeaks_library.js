// The browser's side of the web front end (see Js.h): canvases, Web Audio, the page.
// Linked into the game's JS with --js-library; `TP` holds the state the calls share.

mergeInto(LibraryManager.library, {
  $TP: {
    rasters: [null],  // by id; 0 is never used
    freeIds: [],
    ctx: null,        // the context the painting calls draw on
    paint: 'white',
    gradient: null,
    screen: null,     // the page's canvas context
    // Shrinking a raster as it is drawn (with mipmaps, at high quality) costs a phone that
    // draws the canvas on its CPU most of a frame, and so does a brightness filter. A raster
    // drawn at the same pixel size in two frames running gets a copy shrunk (and darkened)
    // once, drawn at its own size thereafter; one whose size changes from frame to frame (a
    // panel scaling in, a card's flip) is drawn plainly filtered meanwhile, as it moves.
    copies: [null],   // by raster id: [{key, canvas}], the most recently made first
    asked: [null],    // by raster id: the copy its last draw asked for
    copiesLeft: 0,    // copies still to be made in this frame
    copiesPerFrame: 6,
    copiesPerRaster: 4,
    // The copy of raster `id` at `width` x `height` and `brightness`; when there is none yet,
    // one made now if it was asked for in the frame before and this frame may still make
    // one, or `always`.
    copyOf: function (id, raster, width, height, brightness, always) {
      var key = width + 'x' + height + ':' + brightness;
      var copies = TP.copies[id] || (TP.copies[id] = []);
      for (var i = 0; i < copies.length; i++) {
        if (copies[i].key === key) return copies[i].canvas;
      }
      if (!always) {
        var steady = TP.asked[id] === key;
        TP.asked[id] = key;
        if (!steady || TP.copiesLeft <= 0) return null;
        TP.copiesLeft--;
      }
      var canvas = copies.length >= TP.copiesPerRaster ? copies.pop().canvas : document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
      var ctx = canvas.getContext('2d', { alpha: !raster.opaque });
      ctx.imageSmoothingEnabled = true;
      ctx.imageSmoothingQuality = 'high';
      if (brightness < 1) ctx.filter = 'brightness(' + brightness + ')';
      ctx.drawImage(raster, 0, 0, width, height);
      copies.unshift({ key: key, canvas: canvas });
      return canvas;
    },
    fontOf: function (size, bold) {
      return (bold ? 'bold ' : '') + size + 'px "DejaVu Sans", Verdana, Roboto, "Segoe UI", Helvetica, Arial, sans-serif';
    },
    colour: function (r, g, b, a) {
      var byte = function (v) { return Math.round(Math.min(1, Math.max(0, v)) * 255); };
      return 'rgba(' + byte(r) + ',' + byte(g) + ',' + byte(b) + ',' + Math.min(1, Math.max(0, a)) + ')';
    },
    audio: null,      // {context, sources: {id: {gain, node, buffer, loop, startedAt, offset, playing}}}
    buffers: [null],
    audioContext: function () {
      if (TP.audio) return TP.audio;
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return null;
      TP.audio = { context: new Context(), sources: {} };
      // Browsers start audio only after a gesture; the first touch or key lets it play.
      var unlock = function () { if (TP.audio.context.state !== 'running') TP.audio.context.resume(); };
      ['pointerdown', 'keydown', 'touchend'].forEach(function (name) {
        window.addEventListener(name, unlock, { capture: true });
      });
      return TP.audio;
    },
    source: function (id) {
      var audio = TP.audioContext();
      if (!audio) return null;
      var s = audio.sources[id];
      if (!s) {
        var gain = audio.context.createGain();
        gain.connect(audio.context.destination);
        s = audio.sources[id] = { gain: gain, node: null, buffer: null, loop: false,
          startedAt: 0, offset: 0, playing: false, volume: 1, muted: false };
      }
      return s;
    },
    startNode: function (s, offset) {
      var context = TP.audio.context;
      var node = context.createBufferSource();
      node.buffer = s.buffer;
      node.loop = s.loop;
      node.connect(s.gain);
      node.onended = function () { if (s.node === node) { s.node = null; s.playing = false; } };
      node.start(0, offset);
      s.node = node;
      s.startedAt = context.currentTime - offset;
      s.playing = true;
    },
    stopNode: function (s) {
      if (!s.node) return;
      var node = s.node;
      s.node = null;
      try { node.stop(); } catch (e) { /* never started */ }
    },
    wake: { frame: 0, timer: 0 },  // the frame loop's wake-up asked for (see tp_wake_in)
  },

  tp_raster_begin__deps: ['$TP'],
  tp_raster_begin: function (width, height, opaque) {
    var canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    var ctx = canvas.getContext('2d', { alpha: !opaque });
    ctx.lineJoin = 'round';
    ctx.lineCap = 'round';
    ctx.beginPath();
    canvas.opaque = !!opaque;
    TP.ctx = ctx;
    var id = TP.freeIds.length ? TP.freeIds.pop() : TP.rasters.length;
    TP.rasters[id] = canvas;
    return id;
  },
  tp_raster_end__deps: ['$TP'],
  tp_raster_end: function () { TP.ctx = null; },
  tp_raster_free__deps: ['$TP'],
  tp_raster_free: function (id) {
    if (!TP.rasters[id]) return;
    // Let the browser drop the pixels at once rather than when the element is collected.
    TP.rasters[id].width = 0;
    TP.rasters[id] = null;
    (TP.copies[id] || []).forEach(function (copy) { copy.canvas.width = 0; });
    TP.copies[id] = null;
    TP.asked[id] = null;
    TP.freeIds.push(id);
  },

  tp_move_to__deps: ['$TP'],
  tp_move_to: function (x, y) { TP.ctx.moveTo(x, y); },
  tp_line_to__deps: ['$TP'],
  tp_line_to: function (x, y) { TP.ctx.lineTo(x, y); },
  tp_curve_to__deps: ['$TP'],
  tp_curve_to: function (x1, y1, x2, y2, x, y) { TP.ctx.bezierCurveTo(x1, y1, x2, y2, x, y); },
  tp_arc__deps: ['$TP'],
  tp_arc: function (cx, cy, r, from, to, ccw) { TP.ctx.arc(cx, cy, r, from, to, !!ccw); },
  tp_close_path__deps: ['$TP'],
  tp_close_path: function () { TP.ctx.closePath(); },
  tp_rect__deps: ['$TP'],
  tp_rect: function (x, y, w, h) { TP.ctx.rect(x, y, w, h); },
  tp_paint_solid__deps: ['$TP'],
  tp_paint_solid: function (r, g, b, a) { TP.paint = TP.colour(r, g, b, a); },
  tp_paint_linear__deps: ['$TP'],
  tp_paint_linear: function (x0, y0, x1, y1) {
    TP.paint = TP.ctx.createLinearGradient(x0, y0, x1, y1);
  },
  tp_paint_radial__deps: ['$TP'],
  tp_paint_radial: function (cx, cy, r) {
    TP.paint = TP.ctx.createRadialGradient(cx, cy, 0, cx, cy, Math.max(r, 1e-3));
  },
  tp_paint_stop__deps: ['$TP'],
  tp_paint_stop: function (offset, r, g, b, a) {
    TP.paint.addColorStop(Math.min(1, Math.max(0, offset)), TP.colour(r, g, b, a));
  },
  tp_fill__deps: ['$TP'],
  tp_fill: function () {
    TP.ctx.fillStyle = TP.paint;
    TP.ctx.fill();
    TP.ctx.beginPath();  // a path is used up by its fill, as the painter promises
  },
  tp_stroke__deps: ['$TP'],
  tp_stroke: function (width) {
    TP.ctx.strokeStyle = TP.paint;
    TP.ctx.lineWidth = width;
    TP.ctx.stroke();
    TP.ctx.beginPath();
  },
  tp_clip__deps: ['$TP'],
  tp_clip: function () { TP.ctx.clip(); TP.ctx.beginPath(); },
  tp_save__deps: ['$TP'],
  tp_save: function () { TP.ctx.save(); },
  tp_restore__deps: ['$TP'],
  tp_restore: function () { TP.ctx.restore(); },
  tp_translate__deps: ['$TP'],
  tp_translate: function (dx, dy) { TP.ctx.translate(dx, dy); },
  tp_rotate__deps: ['$TP'],
  tp_rotate: function (radians) { TP.ctx.rotate(radians); },
  tp_scale__deps: ['$TP'],
  tp_scale: function (sx, sy) { TP.ctx.scale(sx, sy); },
  tp_text__deps: ['$TP'],
  tp_text: function (utf8, x, baseline, size, align, bold) {
    var ctx = TP.ctx;
    var text = UTF8ToString(utf8);
    ctx.beginPath();  // text never joins a path under construction
    ctx.font = TP.fontOf(size, bold);
    ctx.textAlign = 'left';
    ctx.textBaseline = 'alphabetic';
    // Aligned on the ink, not the advance, so a centred "1" sits in the middle.
    var m = ctx.measureText(text);
    var ink = m.actualBoundingBoxLeft + m.actualBoundingBoxRight;
    var left = x + m.actualBoundingBoxLeft - (align === 1 ? ink / 2 : align === 2 ? ink : 0);
    ctx.fillStyle = TP.paint;
    ctx.fillText(text, left, baseline);
  },
  tp_text_metrics__deps: ['$TP'],
  tp_text_metrics: function (utf8, size, bold, out) {
    if (!TP.measure) TP.measure = document.createElement('canvas').getContext('2d');
    var ctx = TP.measure;
    ctx.font = TP.fontOf(size, bold);
    var m = ctx.measureText(UTF8ToString(utf8));
    var ascent = m.fontBoundingBoxAscent || size * 0.93;
    var descent = m.fontBoundingBoxDescent || size * 0.24;
    HEAPF32[(out >> 2) + 0] = m.actualBoundingBoxLeft + m.actualBoundingBoxRight;
    HEAPF32[(out >> 2) + 1] = ascent;
    HEAPF32[(out >> 2) + 2] = ascent + descent;
  },

  tp_canvas_width: function () { return Module.canvas.width; },
  tp_canvas_height: function () { return Module.canvas.height; },
  tp_frame_begin__deps: ['$TP'],
  tp_frame_begin: function (x, y, w, h) {
    if (!TP.screen) TP.screen = Module.canvas.getContext('2d', { alpha: false });
    var ctx = TP.screen;
    if (TP.framed) ctx.restore();  // the last frame's rectangle
    ctx.save();
    TP.framed = true;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.filter = 'none';
    ctx.imageSmoothingEnabled = true;
    ctx.imageSmoothingQuality = 'low';
    TP.copiesLeft = TP.copiesPerFrame;
    ctx.beginPath();
    ctx.rect(x, y, w, h);
    ctx.clip();
    ctx.fillStyle = '#000';
    ctx.fillRect(x, y, w, h);
  },
  tp_draw_raster__deps: ['$TP'],
  tp_draw_raster: function (id, a, b, c, d, e, f, x, y, w, h, alpha, brightness) {
    var raster = TP.rasters[id];
    if (!raster || !raster.width) return;
    var ctx = TP.screen;
    ctx.setTransform(a, b, c, d, e, f);
    ctx.globalAlpha = Math.min(1, Math.max(0, alpha));
    // The pixels the rectangle takes on the screen along its sides, at most the raster's own:
    // a magnified raster (a soft picture made small) needs no mipmaps, only filtering.
    var width = Math.min(raster.width, Math.round(Math.sqrt(a * a + b * b) * Math.abs(w)));
    var height = Math.min(raster.height, Math.round(Math.sqrt(c * c + d * d) * Math.abs(h)));
    var shade = Math.min(1, Math.max(0, brightness));
    var source = raster;
    var standIn = 0;
    if (width >= 1 && height >= 1 && (shade < 1 || width !== raster.width || height !== raster.height)) {
      // A darkened raster at its own size, cheap to make, stands in until the copy comes.
      source = TP.copyOf(id, raster, width, height, shade, false);
      if (!source) {
        standIn = 1;
        source = shade < 1 ? TP.copyOf(id, raster, raster.width, raster.height, shade, true) : raster;
      }
    }
    ctx.drawImage(source, x, y, w, h);
    return standIn;
  },
  tp_fill_quad__deps: ['$TP'],
  tp_fill_quad: function (a, b, c, d, e, f, x, y, w, h, r, g, bl, alpha) {
    var ctx = TP.screen;
    ctx.setTransform(a, b, c, d, e, f);
    ctx.globalAlpha = 1;
    ctx.fillStyle = TP.colour(r, g, bl, alpha);
    ctx.fillRect(x, y, w, h);
  },
  tp_clip_rect__deps: ['$TP'],
  tp_clip_rect: function (x, y, w, h) {
    var ctx = TP.screen;
    if (TP.clipped) ctx.restore();
    ctx.save();
    TP.clipped = true;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.beginPath();
    ctx.rect(x, y, w, h);
    ctx.clip();
  },
  tp_clip_none__deps: ['$TP'],
  tp_clip_none: function () {
    if (TP.clipped) TP.screen.restore();
    TP.clipped = false;
  },

  tp_audio_rate__deps: ['$TP'],
  tp_audio_rate: function () {
    var audio = TP.audioContext();
    return audio ? audio.context.sampleRate : 0;
  },
  tp_audio_buffer__deps: ['$TP'],
  tp_audio_buffer: function (samples, count, rate) {
    var audio = TP.audioContext();
    if (!audio || count <= 0) return 0;
    var buffer = audio.context.createBuffer(1, count, rate);
    var data = buffer.getChannelData(0);
    var start = samples >> 1;
    for (var i = 0; i < count; i++) data[i] = HEAP16[start + i] / 32768;
    TP.buffers.push(buffer);
    return TP.buffers.length - 1;
  },
  tp_audio_play__deps: ['$TP'],
  tp_audio_play: function (id, buffer, loop) {
    var s = TP.source(id);
    if (!s || !TP.buffers[buffer]) return;
    TP.stopNode(s);
    s.buffer = TP.buffers[buffer];
    s.loop = !!loop;
    TP.startNode(s, 0);
  },
  tp_audio_one_shot__deps: ['$TP'],
  tp_audio_one_shot: function (id, buffer) {
    var s = TP.source(id);
    if (!s || !TP.buffers[buffer]) return;
    var node = TP.audio.context.createBufferSource();
    node.buffer = TP.buffers[buffer];
    node.connect(s.gain);
    node.start();
  },
  tp_audio_stop__deps: ['$TP'],
  tp_audio_stop: function (id) {
    var s = TP.source(id);
    if (!s) return;
    TP.stopNode(s);
    s.playing = false;
    s.offset = 0;
  },
  tp_audio_pause__deps: ['$TP'],
  tp_audio_pause: function (id) {
    var s = TP.source(id);
    if (!s || !s.node) return;
    var played = TP.audio.context.currentTime - s.startedAt;
    s.offset = s.loop ? played % s.buffer.duration : Math.min(played, s.buffer.duration);
    TP.stopNode(s);
    s.playing = false;
    s.paused = true;
  },
  tp_audio_resume__deps: ['$TP'],
  tp_audio_resume: function (id) {
    var s = TP.source(id);
    if (!s || !s.paused || !s.buffer) return;
    s.paused = false;
    TP.startNode(s, s.offset);
  },
  tp_audio_gain__deps: ['$TP'],
  tp_audio_gain: function (id, gain) {
    var s = TP.source(id);
    if (s) s.gain.gain.value = gain;
  },
  tp_audio_playing__deps: ['$TP'],
  tp_audio_playing: function (id) {
    var s = TP.audio && TP.audio.sources[id];
    return s && s.playing ? 1 : 0;
  },

  // The frame loop: one animation frame or one timer asked for at a time. A timer asks for an
  // animation frame when it fires, so the game draws on the display's frames only; a page
  // the browser has hidden gets none until it is shown again.
  tp_wake_in__deps: ['$TP'],
  tp_wake_in: function (seconds) {
    var wake = TP.wake;
    if (wake.timer) clearTimeout(wake.timer);
    wake.timer = 0;
    if (wake.frame) return;
    if (seconds <= 0) {
      wake.frame = requestAnimationFrame(function () {
        wake.frame = 0;
        Module['_tp_animation_frame']();
      });
    } else if (seconds < Infinity) {
      // Whole milliseconds, at most a day ahead (a browser keeps a timer's delay in 32 bits).
      wake.timer = setTimeout(function () { wake.timer = 0; _tp_wake_in(0); },
        Math.ceil(Math.min(seconds, 86400) * 1000));
    }
  },
  tp_now_seconds: function () { return performance.now() / 1000; },
  tp_mark: function (name) {
    var text = UTF8ToString(name);
    performance.mark(text);
    if (Module.onMark) Module.onMark(text);
  },
  tp_sync_storage: function () { Module.tripeaksSync(); },
  // The orientation lock: 0 none, 1 asked for, 2 held. Granted only where the browser allows
  // it (an installed app, full screen); elsewhere the game follows the screen's shape.
  tp_request_orientation__deps: ['$TP'],
  tp_request_orientation: function (portrait) {
    if (!screen.orientation || !screen.orientation.lock) return;
    if (!TP.lockWatched) {
      TP.lockWatched = true;
      // Leaving full screen lets the lock go.
      document.addEventListener('fullscreenchange', function () {
        if (!document.fullscreenElement && TP.lock === 2) TP.lock = 0;
      });
    }
    var asked = TP.lockAsked = (TP.lockAsked || 0) + 1;
    TP.lock = 1;
    var refused = function () {
      if (asked !== TP.lockAsked || TP.lock !== 1) return;
      TP.lock = 0;
      // The game looks at the screen's shape again, now that it is not held.
      if (Module.calledRun) Module['_tp_resized']();
    };
    screen.orientation.lock(portrait ? 'portrait' : 'landscape').then(function () {
      if (asked === TP.lockAsked) TP.lock = 2;
    }, refused);
    // A browser that never answers is one that does not lock.
    setTimeout(refused, 2000);
  },
  tp_orientation_lock__deps: ['$TP'],
  tp_orientation_lock: function () { return TP.lock || 0; },
  tp_online: function () { return navigator.onLine ? 1 : 0; },
  tp_local_date: function () {
    var now = new Date();
    return now.getFullYear() * 10000 + (now.getMonth() + 1) * 100 + now.getDate();
  },
  tp_open_url: function (url) {
    var address = UTF8ToString(url);
    try {
      var parsed = new URL(address);
      if (parsed.protocol === 'https:' || parsed.protocol === 'http:') {
        window.open(parsed.href, '_blank', 'noopener');
        return;
      }
    } catch (e) { /* not an address */ }
    console.warn('tripeaks: not opening "' + address + '": not a web address');
  },
  tp_ended: function () { Module.tripeaksEnded(); },
  tp_announce: function (text) { Module.tripeaksAnnounce(UTF8ToString(text)); },
  tp_access_targets: function (json) { Module.tripeaksTargets(JSON.parse(UTF8ToString(json))); },
});
