// ---- Layout: upright, the side bar above the picture and the keyboard below; on its
// side, the side bar beside the picture with the keyboard either under both or in the
// side column, whichever leaves the larger picture (with the how-to in the side column
// when there is room). The picture as large as fits, 4:3 (the game's pixels are 6:5,
// taller than wide), on whole device pixels.
// The layout's fixed lengths in CSS pixels (index.html's style): the page's padding and
// gaps, the side column beside the picture (narrow, roomy, or holding the keyboard) and
// the height of the keyboard's three rows below the picture.
const kPadding = 6;
const kGap = 6;
const kSideNarrow = 150;
const kSideRoomy = 300;
const kSideKeys = 300;
const kKeysBelow = 3 * 36 + 2 * 4;

// The stage's box as fitLayout last placed the picture in it. A ResizeObserver calls
// back once at the first frame whatever the size; a layout forced there would hold back
// the frame, which may be the one showing the first picture.
let placedIn = '';
const boxText = (box) => `${box.left} ${box.top} ${box.width} ${box.height}`;

function fitLayoutIfStageChanged() {
  if (boxText(stage.getBoundingClientRect()) !== placedIn) fitLayout();
}

function fitLayout() {
  const width = window.innerWidth;
  const height = window.innerHeight;
  const wide = width > height;
  const keys = !keyboard.hidden;
  const roomyRoom = width >= 1000 && height >= 560;
  // On its side with the keyboard: the picture's width with the keys under it or beside it.
  const below = Math.min(width - 2 * kPadding - kGap - (roomyRoom ? kSideRoomy : kSideNarrow),
    ((height - 2 * kPadding - kGap - kKeysBelow) * 4) / 3);
  const beside = Math.min(width - 2 * kPadding - kGap - Math.max(kSideKeys, width * 0.4),
    ((height - 2 * kPadding) * 4) / 3);
  const keysBeside = wide && keys && beside > below;
  const roomy = wide && roomyRoom && !keysBeside;
  app.classList.toggle('wide', wide);
  app.classList.toggle('bare', !keys);  // no row for the keyboard, nor a gap before it
  app.classList.toggle('beside', keysBeside);
  app.classList.toggle('roomy', roomy);
  app.classList.toggle('side-shown', sideDue || !wide || keysBeside);
  // The how-to beside the picture comes with the picture's full size, a frame after the
  // first picture: laying out its text would only hold that picture back.
  help.hidden = !(roomy && fullSize) && helpButton.getAttribute('aria-expanded') !== 'true';
  const ratio = window.devicePixelRatio || 1;
  const box = stage.getBoundingClientRect();
  placedIn = boxText(box);
  const { cssWidth, cssHeight } = pictureSize(box.width, box.height, ratio);
  const deviceWidth = Math.round(cssWidth * ratio);
  const deviceHeight = Math.round(cssHeight * ratio);
  const step = devicePixelStep(ratio);
  const left = placed(box.left, box.width, cssWidth, step);
  const top = placed(box.top, box.height, cssHeight, step);
  for (const element of [canvas, status]) {
    element.style.left = left + 'px';
    element.style.top = top + 'px';
    element.style.width = cssWidth + 'px';
    element.style.height = cssHeight + 'px';
  }
  stage.classList.add('placed');
  if (fullSize && (canvas.width !== deviceWidth || canvas.height !== deviceHeight)) {
    canvas.width = deviceWidth;
    canvas.height = deviceHeight;
    // After the program has ended the screen stays dark (a canvas is cleared by a new size).
    if (game && !nallePage.stopped) game._nalle_display_size(deviceWidth, deviceHeight);
  }
}

// The fewest whole CSS pixels that are whole device pixels too (1 at a whole pixel ratio,
// 8 at 2.625).
function devicePixelStep(ratio) {
  for (let step = 1; step <= 64; ++step) if (Math.abs(step * ratio - Math.round(step * ratio)) < 1e-6) return step;
  return 1;
}

// Where the picture starts in the stage, centred as near as can be on a whole CSS pixel
// and a whole device pixel from the viewport's corner, wherever the stage's corner falls:
// between device pixels the browser would resample the canvas.
function placed(start, room, size, step) {
  const centred = start + (room - size) / 2;
  let at = Math.round(centred / step) * step;
  if (at < start) at += step;
  if (at + size > start + room) at -= step;
  if (at < start) at = Math.round(centred);
  return at - start;
}

// The picture's size in CSS pixels in a stage of this size: 4:3, as large as fits, in
// whole CSS pixels that are whole device pixels too where the pixel ratio allows, so the
// browser shows the canvas's pixels as they are, neither stretched nor shifted.
function pictureSize(stageWidth, stageHeight, ratio) {
  const largest = Math.max(4, Math.floor(Math.min(stageWidth, (stageHeight * 4) / 3) / 4) * 4);
  const whole = (css) => Math.abs(css * ratio - Math.round(css * ratio)) < 1e-6;
  for (let cssWidth = largest; cssWidth > Math.max(4, largest - 64); cssWidth -= 4) {
    if (whole(cssWidth) && whole((cssWidth * 3) / 4)) return { cssWidth, cssHeight: (cssWidth * 3) / 4 };
  }
  return { cssWidth: largest, cssHeight: (largest * 3) / 4 };
}
