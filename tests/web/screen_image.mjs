// Pictures of the game screen as 320x200 RGB bytes, whatever size they were taken at: each
// game pixel is read at the centre of the area it covers. PNGs are decoded in a browser page.
export const kWidth = 320;
export const kHeight = 200;

// Decodes a PNG in the given (blank) page and reduces it; returns { width, height, rgb, colours }
// where colours is the number of distinct colours in the whole PNG.
export async function reducePng(page, png) {
  const result = await page.evaluate(async ({ base64, width, height }) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + base64;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const data = context.getImageData(0, 0, image.width, image.height).data;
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
