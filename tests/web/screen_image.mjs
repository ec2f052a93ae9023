// The canvas as seen on the screen against the runner's 320x200 picture scaled sharp to the
// same size: each canvas pixel must be the runner's pixels it covers, each in the part it
// covers (the window's scaling rule).
import { cut, decodePng, encodePng } from './png.mjs';

export const kWidth = 320;
export const kHeight = 200;

// The largest difference of one colour channel the scaler's rounding may leave.
const kRounding = 3;

// Puts the PNG decoder into the page (again after it navigated): nalleDecodePng(base64)
// gives { width, height, data }, data as RGBA bytes.
async function withDecoder(page) {
  await page.evaluate(() => {
    if (window.nalleDecodePng) return;
    window.nalleDecodePng = async (base64) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + base64;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return { width: image.width, height: image.height,
        data: context.getImageData(0, 0, image.width, image.height).data };
    };
  });
}

// Compares a screenshot of the canvas with the runner's picture (PNGs); returns
// { width, height, runnerWidth, runnerHeight, count, first, worst } where count is the number
// of canvas pixels off by more than rounding, first the first of them as [x, y], worst the
// largest difference of a channel.
export function compareWithRunner(shotPng, runnerPng) {
  return compareDecoded(decodePng(shotPng), decodePng(runnerPng));
}

// The same for decoded pictures ({ width, height, data } as RGBA).
export function compareDecoded(seen, wanted) {
  // For each output pixel along an axis: the first source pixel it covers and the part of
  // the output pixel that the first covers (the rest is the next source pixel's).
  function taps(outputSize, sourceSize) {
    const step = sourceSize / outputSize;
    const result = [];
    for (let i = 0; i < outputSize; ++i) {
      const from = i * step;
      const first = Math.min(Math.floor(from), sourceSize - 1);
      const part = first + 1 < sourceSize && from + step > first + 1 ? (first + 1 - from) / step : 1;
      result.push([first, part]);
    }
    return result;
  }
  const columns = taps(seen.width, wanted.width);
  const rows = taps(seen.height, wanted.height);
  let count = 0;
  let first = null;
  let worst = 0;
  for (let y = 0; y < seen.height; ++y) {
    const [row, rowPart] = rows[y];
    for (let x = 0; x < seen.width; ++x) {
      const [column, columnPart] = columns[x];
      for (let channel = 0; channel < 3; ++channel) {
        const at = (r, c) => wanted.data[(Math.min(r, wanted.height - 1) * wanted.width +
          Math.min(c, wanted.width - 1)) * 4 + channel];
        const upper = at(row, column) * columnPart + at(row, column + 1) * (1 - columnPart);
        const lower = at(row + 1, column) * columnPart + at(row + 1, column + 1) * (1 - columnPart);
        const expected = upper * rowPart + lower * (1 - rowPart);
        const difference = Math.abs(seen.data[(y * seen.width + x) * 4 + channel] - expected);
        worst = Math.max(worst, difference);
        if (difference > kRounding) {
          if (count === 0) first = [x, y];
          ++count;
          break;
        }
      }
    }
  }
  return { width: seen.width, height: seen.height, runnerWidth: wanted.width, runnerHeight: wanted.height,
    count, first, worst: Math.round(worst) };
}

// What a screenshot of the whole viewport (viewportWidth CSS pixels wide) shows of the box
// { left, top, width, height } in CSS pixels, as a PNG in device pixels.
export function cutScreenshot(shotPng, box, viewportWidth) {
  const shot = decodePng(shotPng);
  const ratio = shot.width / viewportWidth;
  return encodePng(cut(shot, [Math.round(box.left * ratio), Math.round(box.top * ratio), Math.round(box.width * ratio),
    Math.round(box.height * ratio)]));
}

// Whether every pixel of a PNG is black.
export function isDark(png) {
  const { data } = decodePng(png);
  for (let i = 0; i < data.length; i += 4) if (data[i] || data[i + 1] || data[i + 2]) return false;
  return true;
}

// Decodes a PNG in the given (blank) page and reads each game pixel at the centre of the
// area it covers (right wherever a game pixel covers two screen pixels or more each way);
// returns { width, height, rgb, colours } where colours is the number of distinct colours
// in the whole PNG.
export async function reducePng(page, png) {
  await withDecoder(page);
  const result = await page.evaluate(async ({ base64, width, height }) => {
    const image = await window.nalleDecodePng(base64);
    const { data } = image;
    const colours = new Set();
    for (let i = 0; i < data.length; i += 4) colours.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
    let rgb = '';
    for (let y = 0; y < height; ++y) {
      const sourceY = Math.floor(((y + 0.5) * image.height) / height);
      for (let x = 0; x < width; ++x) {
        const sourceX = Math.floor(((x + 0.5) * image.width) / width);
        const at = (sourceY * image.width + sourceX) * 4;
        rgb += String.fromCharCode(data[at], data[at + 1], data[at + 2]);
      }
    }
    return { width: image.width, height: image.height, rgb: btoa(rgb), colours: colours.size };
  }, { base64: png.toString('base64'), width: kWidth, height: kHeight });
  return { ...result, rgb: Buffer.from(result.rgb, 'base64') };
}

// The pixels in which two reduced pictures differ, as { count, first: [x, y] }.
export function differences(a, b) {
  let count = 0;
  let first = null;
  for (let i = 0; i < kWidth * kHeight; ++i) {
    const at = i * 3;
    if (a[at] === b[at] && a[at + 1] === b[at + 1] && a[at + 2] === b[at + 2]) continue;
    if (count++ === 0) first = [i % kWidth, Math.floor(i / kWidth)];
  }
  return { count, first };
}
