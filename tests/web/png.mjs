// PNG pictures decoded in node, for the tests that drive a browser other than Chromium:
// 8-bit greyscale, RGB, palette, grey with alpha and RGBA, not interlaced (what browsers'
// screenshots and the runner's --screen are).
import zlib from 'node:zlib';

const kSignature = '89504e470d0a1a0a';
const kChannels = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 };

// { width, height, data }: data as RGBA bytes.
export function decodePng(png) {
  if (png.subarray(0, 8).toString('hex') !== kSignature) throw new Error('not a PNG');
  let header = null;
  let palette = null;
  const compressed = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      header = { width: body.readUInt32BE(0), height: body.readUInt32BE(4), depth: body[8], colour: body[9],
        interlace: body[12] };
    } else if (type === 'PLTE') {
      palette = body;
    } else if (type === 'IDAT') {
      compressed.push(body);
    }
    at += 12 + length;
  }
  const { width, height, depth, colour, interlace } = header;
  const channels = kChannels[colour];
  if (depth !== 8 || interlace !== 0 || channels === undefined) {
    throw new Error(`PNG of depth ${depth}, colour type ${colour}, interlace ${interlace} not read here`);
  }
  const raw = zlib.inflateSync(Buffer.concat(compressed));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = rows.subarray(y * stride, (y + 1) * stride);
    const above = y > 0 ? rows.subarray((y - 1) * stride, y * stride) : null;
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? out[i - channels] : 0;
      const b = above ? above[i] : 0;
      const c = above && i >= channels ? above[i - channels] : 0;
      let predicted = 0;
      if (filter === 1) predicted = a;
      else if (filter === 2) predicted = b;
      else if (filter === 3) predicted = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c;
        const pa = Math.abs(p - a);
        const pb = Math.abs(p - b);
        const pc = Math.abs(p - c);
        predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      out[i] = (line[i] + predicted) & 0xff;
    }
  }
  const data = new Uint8ClampedArray(width * height * 4);
  for (let i = 0; i < width * height; ++i) {
    const pixel = rows.subarray(i * channels, (i + 1) * channels);
    let rgba;
    if (colour === 0) rgba = [pixel[0], pixel[0], pixel[0], 255];
    else if (colour === 2) rgba = [pixel[0], pixel[1], pixel[2], 255];
    else if (colour === 3) rgba = [palette[pixel[0] * 3], palette[pixel[0] * 3 + 1], palette[pixel[0] * 3 + 2], 255];
    else if (colour === 4) rgba = [pixel[0], pixel[0], pixel[0], pixel[1]];
    else rgba = [pixel[0], pixel[1], pixel[2], pixel[3]];
    data.set(rgba, i * 4);
  }
  return { width, height, data };
}

// The part of a decoded picture in the box [left, top, width, height] (whole pixels).
export function cut(picture, [left, top, width, height]) {
  const data = new Uint8ClampedArray(width * height * 4);
  for (let y = 0; y < height; ++y) {
    const from = ((top + y) * picture.width + left) * 4;
    data.set(picture.data.subarray(from, from + width * 4), y * width * 4);
  }
  return { width, height, data };
}

// A decoded picture as an RGBA PNG.
export function encodePng({ width, height, data }) {
  const chunk = (type, body) => {
    const length = Buffer.alloc(4);
    length.writeUInt32BE(body.length);
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(zlib.crc32(Buffer.concat([Buffer.from(type, 'latin1'), body])));
    return Buffer.concat([length, Buffer.from(type, 'latin1'), body, crc]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 6, 0, 0, 0], 8);
  const raw = Buffer.alloc(height * (width * 4 + 1));
  for (let y = 0; y < height; ++y) raw.set(data.subarray(y * width * 4, (y + 1) * width * 4), y * (width * 4 + 1) + 1);
  return Buffer.concat([Buffer.from(kSignature, 'hex'), chunk('IHDR', header), chunk('IDAT', zlib.deflateSync(raw)),
    chunk('IEND', Buffer.alloc(0))]);
}
